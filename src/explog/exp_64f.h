// What e^x on doubles at every level shares: it is 2^m * w with w = 2^(j/N) * e^r and |r| <= ln 2/2N. The
// scale comes last, so that no intermediate value is subnormal when the result is not.

#pragma once

#include "explog/exp_steps.h"
#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {
// Internal to each unit that includes it, which inlines these as it would functions of its own.
namespace {

constexpr struct {
  uint32_t lastFastWord = 0x4086232A;         // |x| < 708.39599609375
  double firstNormal = -0x1.6232bdd7abcd2p9;  // -708.39641853226408
  double lastZero = -0x1.74910d52d3052p9;     // -745.13321910194122: e^x < 2^-1075
  double log2e = 0x1.71547652b82fep0;
} k;

// A level gives its N, its result for a NaN, and w from x, n and j.

// Worst error 3.7 ulp.
struct A50 {
  static constexpr int steps = 128;

  static void ofNan(const double& x, double& result) { result = x + x; }

  static F64x2 reduce(F64x2 x, F64x2 n) {
    constexpr double high = 0x1.62e42feep-8, low = 0x1.a39ef35793c76p-40;  // ln 2/128; n * high is exact
    return (x - n * high) - n * low;
  }

  // 2^(j/128) * (1 + p)
  static F64x2 timesPower(F64x2 p, U64x2 j) {
    const F64x2 power = fromBits(gather(Exp2MantTable128d, j) | bits(1.0));
    return power * p + power;
  }

  static F64x2 unscaled(F64x2 x, F64x2 n, U64x2 j) {
    constexpr double c[] = {0x1.55555c2a9c0fap-5, 0x1.55555b7bae976p-3, 0x1.ffffffffffebp-2};
    const F64x2 r = reduce(x, n);
    return timesPower((horner(r, c) * r) * r + r, j);
  }
};

template <class Level>
F64x2 stepsIn(F64x2 x) {
  return roundToNearest(x * (Level::steps * k.log2e));
}

template <class Level>
Checked<F64x2> expFast(F64x2 x) {
  const F64x2 n = stepsIn<Level>(x);
  const auto [j, scale] = splitSteps<Level::steps>(n);
  return {Level::unscaled(x, n, j) * scale, magnitudeAbove(x, k.lastFastWord)};
}

template <class Level, auto inTopOctave>
Status ownExpFinish_64f(const double& x, double& result) {
  if (isNan(x)) {
    Level::ofNan(x, result);
    return StatusNoError;
  }
  if (x <= k.lastZero) {
    result = 0.0;
    return isInfinite(x) ? StatusNoError : StatusUnderflow;
  }
  if (x > LastFiniteExp<double>) {
    if (isInfinite(x)) {
      result = x;
      return StatusNoError;
    }
    result = Format<double>::largest * 2.0;  // the overflow of the caller's rounding mode
    return StatusOverflow;
  }

  const F64x2 n = stepsIn<Level>(splat(x));
  const U64x2 j = splitSteps<Level::steps>(n).j;
  const int m = int(n[0]) >> std::countr_zero<unsigned>(Level::steps);
  if (m == 1024) {
    result = scaleUp(inTopOctave(splat(x), n, j)[0], m);
    return StatusNoError;
  }
  const double w = Level::unscaled(splat(x), n, j)[0];
  if (x < k.firstNormal) {
    result = (w * powerOfTwo<double>(m + 1022)) * 0x1p-1022;  // only the last product rounds
    return StatusUnderflow;
  }
  result = w * powerOfTwo<double>(m);
  return StatusNoError;
}

template <class Level, auto inTopOctave = Level::unscaled>
Status expKernel(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 4, expFast<Level>, ownExpFinish_64f<Level, inTopOctave>,
                     Options{.name = ownErrorExp_64f}>(src, dst, len);
}

}  // namespace
}  // namespace mthvm
