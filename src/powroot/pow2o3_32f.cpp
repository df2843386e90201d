// |x|^(2/3) on floats.

#include "kernel/skeletons.h"
#include "powroot/cube_roots_32f.h"

namespace mthvm {
namespace {

// ---- A11 and A21: as the cube root ------------------------------------------------------------------

// Worst error 2554 ulp.
Checked<F32x4> pow2o3A11(F32x4 x) {
  // The power is even in x, so the root is taken of |x|. Squaring it roughly doubles its relative
  // error.
  const auto [root, special] = cbrtA11(abs(x));
  return {root * root, special};
}

// Worst error 2.7 ulp.
Checked<F32x4> pow2o3A21(F32x4 x) {
  constexpr float powerOfOnePlus[] = {0x1.07e984p-10f, -0x1.5f1cdap-8f, 0x1.cc6c82p-7f, -0x1.b80f0ap-6f,
                                      0x1.9114dap-5f,  -0x1.c6ec12p-4f, 0x1.555514p-1f, 1.0f};
  const ExponentInThirds exponent(exponentFieldOf(x));
  const F32x4 power = horner(mantissaOf(x) - 1.0f, powerOfOnePlus);
  // For an exponent 3q + r the power of two is 2^(2q) * 2^(2r/3): the squared scale gives the
  // first factor, the remainder table the second.
  return {(power * exponent.factors(Pow2o3RemTable4f)) * (exponent.scale * exponent.scale), notNormal(x)};
}

// Takes x with its sign, which the square drops: -8 has the root -2 and gives 4. The root of a
// finite nonzero x lies between about 2^-50 and 2^43, so its square neither overflows nor
// underflows.
F32x4 squaredCbrt(F32x4 x) {
  const F32x4 root = ownCbrtSpecialVec_32f(x);
  return root * root;
}

template <auto formula>
Status cbrtLikeKernel(const float* src, float* dst, int len) {
  return wideBlockKernel<FpEnvStandard, X87MaskAll, 8, formula, squaredCbrt>(src, dst, len);
}

// ---- A24: by the table method of centres.h ----------------------------------------------------------

// Worst error 0.53 ulp.
Checked<F32x4> pow2o3A24(F32x4 x) {
  constexpr float polynomial[] = {0x1.949ec6p-5f, -0x1.c72292p-4f, 0x1.555556p-1f};
  return {nearCentreInThirds<2>(Pow2o3HiLoTable96f, x).withTail(polynomial), notNormal(x)};
}

// For the lanes that are not normal.
Status ownPow2o3Special_32f(const float& x, float& result) {
  constexpr float binomial[] = {-0x1.d7f792p-6f, 0x1.948b1p-5f, -0x1.c71c72p-4f, 0x1.555556p-1f};
  if (x == 0 || !isFinite(x)) {
    // The square already has the right limit: +0 for either zero, +infinity for either infinity,
    // NaN for a NaN.
    result = x * x;
  } else {
    // As 99 is a multiple of 3, the lift comes off as an exact power of two: 2^-147 becomes 2^-48,
    // whose power 2^-32 returns as 2^-98.
    const F32x4 lifted = splat(x * 0x1p99f);
    NearCentre point = nearCentreInThirds<2>(Pow2o3HiLoTable96f, lifted);
    // The rest of the point stays, but rho must be replaced before the polynomial reads it.
    point.rho = -distanceToCentre(lifted) *
                gather(Pow2o3RcpPosTable32f, (bits(lifted) >> bitsBelowCentre<float>) % 32);
    result = point.polynomialFirst(binomial)[0] * 0x1p-66f;
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsPow2o3_32f_A11(const float* src, float* dst, int len) {
  return cbrtLikeKernel<pow2o3A11>(src, dst, len);
}

Status KERNEL ownsPow2o3_32f_A21(const float* src, float* dst, int len) {
  return cbrtLikeKernel<pow2o3A21>(src, dst, len);
}

Status KERNEL ownsPow2o3_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<16, pow2o3A24, ownPow2o3Special_32f>(src, dst, len);
}

}  // namespace mthvm
