// The square root of floats and doubles.

#include "kernel/skeletons.h"
#include "powroot/square_roots.h"

namespace mthvm {
namespace {

// Correctly rounded.
template <class V>
Checked<V> sqrtInHardware(V x) {
  return {sqrt(x), notPositiveNormal(x)};
}

// sqrt(x) = x * y, with y the estimate of 1/sqrt(x). Zeros stay on this path: their y is made 0.
// Worst error 4157 ulp.
Checked<F32x4> sqrtA11(F32x4 x) {
  const U32x4 nonzero = notEqual(x, 0.0f);
  return {x * keepWhere(nonzero, rsqrtEstimate(x)), notPositiveNormal(x) & nonzero};
}

// One Newton step on that. Worst error 3.3 ulp.
Checked<F32x4> sqrtA21(F32x4 x) {
  const U32x4 nonzero = notEqual(x, 0.0f);
  const F32x4 y = keepWhere(nonzero, rsqrtEstimate(x)), root = x * y;
  return {(y * root - 3.0f) * (root * -0.5f), notPositiveNormal(x) & nonzero};
}

// `lift` is a power of two whose square takes the subnormal numbers into the range of the formula.
template <class T, auto formula, int lift = 1>
Status sqrtSpecial(const T& x, T& result) {
  if (x < 0) return rootOfNegative(result);
  if (x == 0 || !isFinite(x)) {
    result = x * T(1);
  } else if (lift > 1 && isZeroOrSubnormal(x)) {
    result = oneLane(formula, x * (lift * lift)) * (T(1) / lift);
  } else {
    result = oneLane(formula, x);
  }
  return StatusNoError;
}

template <auto formula, int lift = 1>
constexpr auto ownSqrtSpecial_32f = sqrtSpecial<float, formula, lift>;
constexpr auto ownSqrtSpecial_64f = sqrtSpecial<double, sqrtInHardware<F64x2>>;

// A block with a special lane goes to the routine element by element. Since the formula and the routine
// give a positive normal number the same result, the elements after the last block take the formula a
// vector at a time, and only their special lanes the routine: a short call costs no more than its vectors.
template <int Width, auto formula, int lift = 1>
Status sqrtKernel(const float* src, float* dst, int len) {
  constexpr auto special = ownSqrtSpecial_32f<formula, lift>;
  return runKernel<FpEnvStandard, X87MaskAll, Width, formula, EveryElement<special>,
                   SpecialLanes<formula, special>, Options{.name = ownErrorSqrt_32f}>(src, dst, len);
}

}  // namespace

Status KERNEL ownsSqrt_32f_A11(const float* src, float* dst, int len) {
  return sqrtKernel<8, sqrtA11, 1 << 13>(src, dst, len);
}

Status KERNEL ownsSqrt_32f_A21(const float* src, float* dst, int len) {
  return sqrtKernel<16, sqrtA21, 1 << 13>(src, dst, len);
}

Status KERNEL ownsSqrt_32f_A24(const float* src, float* dst, int len) {
  return sqrtKernel<4, sqrtInHardware<F32x4>>(src, dst, len);
}

Status KERNEL ownsSqrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 2, sqrtInHardware<F64x2>, ownSqrtSpecial_64f,
                     Options{.name = ownErrorSqrt_64f}>(src, dst, len);
}

}  // namespace mthvm
