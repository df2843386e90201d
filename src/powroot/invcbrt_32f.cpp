// 1/cbrt(x) on floats: the cube root of the negated exponent, times a polynomial for m^(-1/3).

#include "kernel/skeletons.h"
#include "powroot/cube_roots_32f.h"

namespace mthvm {
namespace {

ExponentInThirds negatedExponent(F32x4 x) { return ExponentInThirds((254 << 23) - exponentFieldOf(x)); }

// For |x|.
F32x4 invCbrtSeed(F32x4 x) {
  constexpr float invCbrtOfM[] = {0x1.d73a6ap-6f, -0x1.c7a4eap-3f, 0x1.65c24p-1f, -0x1.2d3228p0f,
                                  0x1.abe756p0f};
  const ExponentInThirds exponent = negatedExponent(x);
  return horner(mantissaOf(x), invCbrtOfM) * (exponent.factors() * exponent.scale);
}

// Worst error 687 ulp.
Checked<F32x4> invCbrtA11(F32x4 x) { return {withSignOf(invCbrtSeed(x), x), notNormal(x)}; }

// One Newton step on that. Worst error 1.4 ulp.
Checked<F32x4> invCbrtA21(F32x4 x) {
  constexpr float third = 1.0f / 3;
  const F32x4 y = invCbrtSeed(x), e = ((y * y) * abs(x)) * y - 1.0f;
  return {withSignOf(y - e * (y * third), x), notNormal(x)};
}

// Worst error 0.88 ulp.
Checked<F32x4> invCbrtA24(F32x4 x) {
  constexpr double invCbrtOfM[] = {0x1.0a2ab3c7b388fp-8, -0x1.c3bf3ea4a9829p-5, 0x1.5365a036decd4p-2,
                                   -0x1.28ba6ac8d2726p0, 0x1.4da6802f9b5a3p1,   -0x1.f77bd2a84c7a9p1,
                                   0x1.02f6503f2b5c3p2,  -0x1.72244182a44c4p1,  0x1.06875c4b4938fp1};
  const ExponentInThirds exponent = negatedExponent(x);
  return {exponent.factorsTimes(invCbrtOfM, mantissaOf(x)) * exponent.scaleWithSignOf(x), notNormal(x)};
}

// For the lanes that are not normal. The zeros are special.
template <auto formula, bool quietsNans>
Checked<F32x4> ownInvCbrtSpecialVec_32f(F32x4 x) {
  const U32x4 zero = equal(x, 0.0f);
  F32x4 result = formula(x * 0x1p126f).value * 0x1p42f;
  result = select(zero, splat(Format<float>::infinity), zeroWhere(notFinite(x), result));
  return {select(unordered(x, x), quietsNans ? x + x : x, copySign(result, x)), zero};
}

// The warning of a special lane, whose result is in place.
Status atThePole(const float&, float&) { return StatusSingularity; }

template <auto formula, bool quietsNans>
Status invCbrtKernel(const float* src, float* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 8, formula, ownInvCbrtSpecialVec_32f<formula, quietsNans>,
                        atThePole, Options{.name = ownErrorInvCbrt_32f}>(src, dst, len);
}

}  // namespace

Status KERNEL ownsInvCbrt_32f_A11(const float* src, float* dst, int len) {
  return invCbrtKernel<invCbrtA11, false>(src, dst, len);
}

Status KERNEL ownsInvCbrt_32f_A21(const float* src, float* dst, int len) {
  return invCbrtKernel<invCbrtA21, false>(src, dst, len);
}

Status KERNEL ownsInvCbrt_32f_A24(const float* src, float* dst, int len) {
  return invCbrtKernel<invCbrtA24, true>(src, dst, len);
}

}  // namespace mthvm
