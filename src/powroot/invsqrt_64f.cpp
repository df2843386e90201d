// 1/sqrt(x) on doubles: y * (1 + e)^(-1/2), with a seed y and e = x * y^2 - 1.

#include "kernel/skeletons.h"
#include "powroot/square_roots.h"

namespace mthvm {
namespace {

// Beyond these the low word of x, or the square of the seed, can be subnormal and fall to flush-to-zero.
constexpr double firstFast = 0x1p-970, endOfFast = 0x1p1020;

// Worst error 1.0 ulp.
Checked<F64x2> invSqrtA50(F64x2 x) {
  const F64x2 y = rsqrtSeed(x);
  return {rsqrtCorrection<4>(x * (y * y) - 1.0) * y + y, notBetween(x, firstFast, endOfFast)};
}

// Worst error 0.50 ulp.
Checked<F64x2> invSqrtA53(F64x2 x) {
  const F64x2 y = rsqrtSeed(x);
  return {rsqrtCorrection<5>(rsqrtResidual(splitBits<32>(x), y)) * y + y,
          notBetween(x, firstFast, endOfFast)};
}

template <auto formula>
Status ownInvSqrtSpecial_64f(const double& x, double& result) {
  if (x < 0) return rootOfNegative(result);
  if (x == 0) {
    result = copySign(Format<double>::infinity, x);
    return StatusSingularity;
  }
  if (!isFinite(x)) {
    result = isNan(x) ? x * 1.0 : 0.0;
  } else if (x < firstFast) {
    result = oneLane(formula, x * 0x1p54) * 0x1p27;
  } else if (x >= endOfFast) {
    result = oneLane(formula, x * 0x1p-54) * 0x1p-27;
  } else {
    result = oneLane(formula, x);
  }
  return StatusNoError;
}

template <auto formula>
Status invSqrtKernel(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 4, formula, ownInvSqrtSpecial_64f<formula>,
                     Options{.name = ownErrorInvSqrt_64f}>(src, dst, len);
}

}  // namespace

Status KERNEL ownsInvSqrt_64f_A50(const double* src, double* dst, int len) {
  return invSqrtKernel<invSqrtA50>(src, dst, len);
}

Status KERNEL ownsInvSqrt_64f_A53(const double* src, double* dst, int len) {
  return invSqrtKernel<invSqrtA53>(src, dst, len);
}

}  // namespace mthvm
