// sqrt(x^2 + y^2) on doubles.

#include <algorithm>

#include "kernel/skeletons.h"
#include "powroot/hypot.h"

namespace mthvm {
namespace {

// ---- A26 and A50 ------------------------------------------------------------------------------------

// The sum of the squares times its inverse root, whose seed is the estimate in single precision.
// Worst errors 2^18.5 ulp with degree 2, and 2.0 ulp with degree 4.
template <int Degree>
Checked<F64x2> hypotBySeries(F64x2 x, F64x2 y) {
  const F64x2 sum = y * y + x * x;
  const F64x2 seed = widenLow(rsqrtEstimate(narrow(sum)));
  return {sum * seed + (rsqrtCorrection<Degree>((seed * seed) * sum - 1.0) * seed) * sum,
          wordOutside(sum, highWord(0x1p-67), highWord(0x1p66))};
}

constexpr auto ownHypotScaled_64f = hypotScaled<double>;

template <int Degree>
Status seriesKernel(const double* src1, const double* src2, double* dst, int len) {
  return alignedKernel<8, hypotBySeries<Degree>, ownHypotScaled_64f>(src1, src2, dst, len);
}

// ---- A53 --------------------------------------------------------------------------------------------

// The sum is kept in two parts. Within the range no term that matters is subnormal, and none has overflowed
// to the largest double under a directed rounding. Worst error 0.76 ulp.
Checked<F64x2> hypotA53(F64x2 x, F64x2 y) {
  const Legs legs = splitLegs<7, 6>(x, y);
  const auto [a, b, aHead, bHead] = legs;
  const F64x2 high = legs.headSquares();
  const F64x2 low = ((a - aHead) * (a + aHead) + (b - bHead) * b) + (b - bHead) * bHead;
  const F64x2 sum = low + high;
  return {sqrtFromSeed(sum, {high, low}, rsqrtSeed(sum)), notBetween(sum, 0x1p-900, 0x1p1020)};
}

// For the lanes beyond that range: the longer leg is scaled to about 1.
Status ownHypotSpecial_64f(const double& x, const double& y, double& result) {
  if (!isFinite(x) || !isFinite(y)) {
    hypotOfNonFinite(y, x, result);
  } else if (x == 0 || y == 0) {
    result = abs(x == 0 ? y : x);
  } else {
    const int exponent = int(std::max(highWord(abs(x)), highWord(abs(y))) >> 20) - 1023;
    const int k = std::clamp(exponent, -1022, 1022);
    const double down = powerOfTwo<double>(-k);
    result = oneLane(hypotA53, x * down, y * down) * powerOfTwo<double>(k);
    if (result == Format<double>::infinity &&
        hypotFitsLargest(std::max(abs(x), abs(y)), std::min(abs(x), abs(y)))) {
      result = Format<double>::largest;
    }
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsHypot_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return seriesKernel<2>(src1, src2, dst, len);
}

Status KERNEL ownsHypot_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return seriesKernel<4>(src1, src2, dst, len);
}

Status KERNEL ownsHypot_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 4, hypotA53, ownHypotSpecial_64f>(src1, src2, dst,
                                                                                         len);
}

}  // namespace mthvm
