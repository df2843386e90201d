// The arc tangent on doubles. The method is described in atan.h.

#include "invtrig/atan.h"

namespace mthvm {
namespace {

// -1/x comes from the estimate in single precision, with a correction of the second order, so x must be
// within the range of floats. Worst error 2^24.4 ulp.
// Rounding to nearest on gradual underflow, the result is 0 only at 0, where it is x: the guard against
// flushing is needed only in the other states.
template <bool guarded>
Checked<F64x2> atanA26(F64x2 x) {
  const U64x2 large = greater(abs(x), 1.0);
  const F64x2 r = widenLow(reciprocalEstimate(narrow(x))), e = 1.0 - x * r;
  const F64x2 t = select(large, -((e * e + e) * r + r), x);
  const F64x2 base = flipSign(keepWhere(large, splat(HalfPi<double>.high)), signBit(x));
  const F64x2 y = atanSeries(t, AtanSeriesA26) + base;
  return {guarded ? unflushed(x, y) : y, greater(abs(x), Format<float>::largest)};
}

Status ownAtanSpecial_64f(const double& x, double& result) {
  result = copySign(HalfPi<double>.high + HalfPi<double>.low, x);
  return StatusNoError;
}

// The sum is -0 for a zero when rounding down, hence copySign. Worst error 0.85 ulp.
F64x2 atanA53(F64x2 x) {
  constexpr double series[] = {-0x1.0a0140b247b6ep-6, 0x1.2ad8f0c29b3cbp-5, -0x1.9785816ac714dp-5,
                               0x1.ddd7216b6a1b8p-5,  -0x1.10d58403897ap-4, 0x1.3b0f1459b9fd4p-4,
                               -0x1.745cdae90549p-4,  0x1.c71c6fd40e52p-4,  -0x1.2492491fdfc9cp-3,
                               0x1.999999998e492p-3,  -0x1.5555555555509p-2};
  const BreakPoint point = breakPointOf(abs(x), splat(1.0));
  const F64x2 t = point.reduce(abs(x));
  return copySign(((atanMinusArgument(t, series) + point.angle.low) + t) + point.angle.high, x);
}

}  // namespace

Status KERNEL ownsAtan_64f_A26(const double* src, double* dst, int len) {
  using Plain = Blocks<atanA26<false>, SpecialLanes<atanA26<false>, ownAtanSpecial_64f>>;
  using Unflushed = Blocks<atanA26<true>, SpecialLanes<atanA26<true>, ownAtanSpecial_64f>>;
  return byStateKernel<FpEnvStandard, X87Untouched, 8, Plain, Unflushed, Options{.aligned = true}>(src, dst,
                                                                                                   len);
}

Status KERNEL ownsAtan_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, atanA53>(src, dst, len);
}

}  // namespace mthvm
