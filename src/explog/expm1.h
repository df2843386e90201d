// What e^x - 1 has in common on floats and doubles.
//
// With T = 2^m * 2^(j/N), e^x - 1 = (T - 1) + T * (e^r - 1). The first term is exactly zero when n is, so
// small arguments need no path of their own.
#pragma once

#include "explog/exp_64f_tables.h"
#include "explog/exp_steps.h"
#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {

// The sign of x is that of the result; setting it keeps -0. Mended, it also turns the -0 that the terms
// give for +0 when rounding down; in the other modes y is negative only where x is.
template <bool mended, class V>
inline Checked<V> expm1Result(V x, V y, Scalar<V> lastFast) {
  return {mended ? copySign(y, x) : withSignOf(y, x), notLessEqual(abs(x), lastFast)};
}

// The accurate formula. `Constants` gives N/ln 2, ln 2/N in two parts of which the first makes n * stepHigh
// exact, the table, and (e^r - 1 - r)/r^2.
//
// The high parts of the table and of r have half a significand each, so that their product is exact. The
// two large terms are then added with their rounding errors kept.
template <class Constants, class V, bool mended>
inline Checked<V> expm1InTwoParts(V x) {
  constexpr Constants k;
  const V n = roundToNearest(x * k.stepsPerUnit);
  const V coarse = x - n * k.stepHigh, fine = n * k.stepLow;
  const V r = coarse - fine;
  const V rHigh = select(equal(coarse, x), coarse, clearLowBits<Format<V>::fractionBits / 2 + 1>(coarse));
  const V rest = k.curvature(r) * (r * r) + ((coarse - rHigh) - fine);  // e^r - 1 - rHigh

  const auto [j, scale] = splitSteps<std::size(k.table)>(n);
  const auto [tableHigh, tableLow] = gather(k.table, j);
  const V high = tableHigh * scale, low = tableLow * scale;

  const V minusOne = spread<V>(-1);
  const auto belowOne = lessEqual(high, 1);
  const auto lessOne = fastTwoSum(select(belowOne, minusOne, high), select(belowOne, high, minusOne));
  const auto sum = fastTwoSum(lessOne.high, high * rHigh);
  const V y = sum.high + ((high * rest + sum.low) + (low * (rest + rHigh) + (lessOne.low + low)));
  return expm1Result<mended>(x, y, k.lastFast);
}

// Beyond the fast range e^x - 1 rounds to -1, or to the same number as e^x, which is computed in double.
template <class T>
inline Status expm1Special(const T& x, T& result) {
  constexpr double stepsPerUnit = 0x1.71547652b82fep6;  // 64/ln 2
  constexpr double stepHigh = 0x1.62e42fefap-7, stepLow = 0x1.cf79abc9e3b3ap-46;
  constexpr double c[] = {0x1.6c16a1c2a3ffdp-10, 0x1.111123aaf20d3p-7, 0x1.5555555558fccp-5,
                          0x1.55555555548f8p-3, 0.5};
  if (x < 0) {
    result = -1;
  } else if (!isFinite(x)) {
    result = x * x;
  } else if (x > LastFiniteExp<T>) {
    result = Format<T>::largest * Format<T>::largest;
    return StatusOverflow;
  } else {
    const double n = roundToNearest(x * stepsPerUnit);
    const double r = (x - n * stepHigh) - n * stepLow;
    const double p = horner(r, c) * r * r + r;
    const auto [high, low] = Exp2RelTable64d[int(n) & 63];
    result = T(scaleUp((p + low) * high + high, int(n) >> 6));
  }
  return StatusNoError;
}

}  // namespace mthvm
