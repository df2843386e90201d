// sqrt(x^2 + y^2) on doubles at A53, with the sum of the squares in two parts.

#include <algorithm>

#include "kernel/skeletons.h"
#include "powroot/hypot.h"

namespace mthvm {
namespace {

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

Status KERNEL ownsHypot_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 4, hypotA53, ownHypotSpecial_64f>(src1, src2, dst,
                                                                                         len);
}

}  // namespace mthvm
