// acosh x = ln(x + sqrt(x^2 - 1)) on floats.

#include "hyperbolic/acosh.h"
#include "hyperbolic/logarithm.h"
#include "hyperbolic/piecewise.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// ---- Floats, A11 ------------------------------------------------------------------------------------

// ln(2^Doublings y).
template <int Doublings>
F32x4 roughLn(F32x4 y) {
  constexpr float series[] = {-0x1.2da294p-4f, 0x1.033644p-2f, -0x1.f1cf8p-2f, 0x1.ffcaf8p-1f};
  const auto [e, m] = factor(y);
  const F32x4 f = m - 1.0f;
  // The doublings go into e because 2y itself would overflow for y from 2^127 on.
  return f * horner(f, series) + (Doublings ? e + float(Doublings) : e) * ln2<F32x4>;
}

// Below 1.5, acosh(1 + u) = sqrt(u) series(u). One root serves both forms. Worst error 2103 ulp.
Checked<F32x4> acoshA11(F32x4 x) {
  constexpr float series[] = {0x1.61a53ap-6f, -0x1.df2bd8p-4f, 0x1.6a0862p0f};
  const U32x4 nearOne = less(x, 1.5f);
  // x = 1.25 gives u = 0.25; x = 2 gives u = 3, whose root 1.732 leads to ln 3.732 = 1.317.
  const F32x4 u = select(nearOne, x, x * x) - 1.0f;
  const F32x4 estimate = rsqrtEstimate(u), guess = u * estimate;
  // One Newton step, guess (3 - u estimate^2)/2, refines the estimate into sqrt(u).
  const F32x4 root = (-0.5f * guess) * (estimate * guess - 3.0f);
  // 1 is left out since u = 0 has an infinite estimate, and 0 times infinity is a NaN.
  return {select(nearOne, root * horner(u, series), roughLn<0>(root + x)),
          wordOutside(x, bits(1.0f) + 1, bits(0x1p64f) - 1)};
}

// Where the square would overflow, acosh x = ln 2x.
Checked<F32x4> acoshHugeA11(F32x4 x) {
  return {roughLn<1>(x), wordOutside(x, bits(0x1p64f), bits(Format<float>::largest))};
}

Status ownAcoshSpecial_32f_A11(const float& x, float& result) {
  if (!isNan(x)) return acoshAtEdge(x, Format<float>::defaultNan, result);
  // The addition quiets a NaN with the sign bit set; others are copied as they stand.
  result = hasSignBit(x) ? x + x : x;
  return StatusNoError;
}

// ---- Floats, A21 and A24 ----------------------------------------------------------------------------

// Worst error 0.92 ulp.
Checked<F32x4> acoshA24(F32x4 x) {
  // Near 1, x^2 - 1 cancels leading bits; a double holds the square of a float exactly.
  return {piecewise<lnOfRootSumInDouble<-1>, lnOfRootSum<-1>>(less(x, 4.0f), x),
          wordOutside(x, bits(1.0f) + 1, bits(Format<float>::largest))};
}

Status ownAcoshSpecial_32f(const float& x, float& result) {
  if (!isNan(x)) return acoshAtEdge(x, fullNan<float>, result);
  result = x;
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsAcosh_32f_A11(const float* src, float* dst, int len) {
  // The ranges meet at 2^64 without a gap: a finite x above 1 must not reach the special function,
  // which would return x itself.
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 8, acoshA11, acoshHugeA11, ownAcoshSpecial_32f_A11,
                        Options{.name = ownErrorAcosh_32f}>(src, dst, len);
}

Status KERNEL ownsAcosh_32f_A24(const float* src, float* dst, int len) {
  // One range takes in the finite x above 1, so no second formula is needed.
  return laneKernel<FpEnvStandard, X87MaskAll, 8, acoshA24, ownAcoshSpecial_32f,
                    Options{.name = ownErrorAcosh_32f}>(src, dst, len);
}

}  // namespace mthvm
