// sqrt(x^2 + y^2) on floats.

#include "kernel/skeletons.h"
#include "powroot/hypot.h"

namespace mthvm {
namespace {

// The sum of the squares times the estimate of its inverse root, whatever its size.
// Worst error 4157 ulp.
F32x4 hypotA11(F32x4 x, F32x4 y) {
  const F32x4 sum = y * y + x * x;
  return sum * keepWhere(notEqual(sum, 0.0f), rsqrtEstimate(sum));
}

// A Goldschmidt step and a Newton step on that. Worst error 1.4 ulp.
Checked<F32x4> hypotA21(F32x4 x, F32x4 y) {
  const F32x4 sum = y * y + x * x;
  const auto [root, halfInverse] = coupledRoots(sum);
  return {root - halfInverse * (root * root - sum), wordOutside(sum, bits(0x1.6p-67f), bits(0x1.4p66f))};
}

constexpr auto ownHypotScaled_32f = hypotScaled<float>;

// The same with the sum in two parts and an exact residual. Within the range no term that matters is
// subnormal, and none has overflowed to the largest float under a directed rounding.
// Worst error 0.58 ulp.
Checked<F32x4> hypotA24(F32x4 x, F32x4 y) {
  const Legs legs = splitLegs<5, 4>(x, y);
  const auto [a, b, aHead, bHead] = legs;
  const F32x4 high = legs.headSquares(), low = (a - aHead) * (a + aHead) + (b - bHead) * (bHead + b);
  const F32x4 sum = low + high;

  const auto [root, halfInverse] = coupledRoots(sum);
  const auto [rootHigh, rootLow] = splitBits<13>(root);
  const F32x4 excess = (((rootHigh * rootHigh - high) + rootHigh * rootLow) - low) + rootLow * root;
  return {root - excess * halfInverse, notBetween(sum, 0x1p-80f, 0x1p126f)};
}

// For the lanes beyond that range. Squares of floats are exact in double.
Status ownHypotSpecial_32f(const float& x, const float& y, float& result) {
  if (isFinite(x) && isFinite(y)) {
    result = float(sqrt(double(x) * x + double(y) * y));
  } else {
    hypotOfNonFinite(abs(y), abs(x), result);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsHypot_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return alignedKernel<8, hypotA11>(src1, src2, dst, len);
}

Status KERNEL ownsHypot_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return alignedKernel<8, hypotA21, ownHypotScaled_32f>(src1, src2, dst, len);
}

Status KERNEL ownsHypot_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, hypotA24, ownHypotSpecial_32f>(src1, src2, dst, len);
}

}  // namespace mthvm
