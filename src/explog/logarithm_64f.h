// The two methods that Ln and Log10 share on doubles. Each takes its numbers from a struct of constants,
// in which `ofTwo` and the like are logarithms to the family's base.
#pragma once

#include "explog/logarithm.h"
#include "kernel/extended.h"

namespace mthvm {

// ---- A53 --------------------------------------------------------------------------------------------
// log x = e log 2 - log c + log(m c), where c is a short reciprocal of m from a table of 513. The table
// holds c times `unit`, which is near log e, so that r = unit * (m c - 1) is most of the last term:
// log(m c) = r + rest(r). e is 0 from `firstOfOctave` on, and m without its `lowBits` times c is exact.

template <class Constants>
inline Pair<F64x2> logInTwoParts(F64x2 x) {
  constexpr Constants k;
  const U64x2 j = ((bits(x) & Format<double>::fractionField) + (uint64_t(1) << 42)) >> 43;
  const F64x2 e = toReal(U64x2(I32x4(highWords(x) - highWord(k.firstOfOctave)) >> 20));
  const auto row = lookUp(k.table, j);
  const auto m = splitBits<k.lowBits>(significand(x));

  const F64x2 c = row[0];
  const F64x2 rHigh = m.high * c - k.unit, rLow = m.low * c;  // the first is exact
  const F64x2 high = rHigh + (e * k.ofTwoHigh + row[1]), low = e * k.ofTwoLow + row[2];

  // Next to 1 the result is little more than r, whose parts must meet before anything is rounded.
  const auto nextToOne = equal(low, 0.0);
  return {high + keepWhere(nextToOne, rLow), (k.rest(rLow + rHigh) + low) + zeroWhere(nextToOne, rLow)};
}

template <class Constants, bool mended = true>
inline Checked<F64x2> logA53(F64x2 x) {
  const auto [high, low] = logInTwoParts<Constants>(x);
  return {zeroAtOne<mended>(x, low + high), notPositiveNormal(x)};
}

template <class Constants>
inline Status logScalarA53(const double& x, double& result) {
  if (isNan(x)) {
    storeAs(&result, loadAs<uint64_t>(&x));  // a signalling NaN stays one
  } else if (!hasFiniteLog(x)) {
    return nonFiniteLog(x, result);
  } else if (isZeroOrSubnormal(x)) {
    const auto [high, low] = logInTwoParts<Constants>(splat(x * 0x1p52));
    result = (low[0] - Constants::ofTwoTo52) + high[0];
  } else {
    result = oneLane(logA53<Constants>, x);
  }
  return StatusNoError;
}

// ---- A26 --------------------------------------------------------------------------------------------
// log x = e log 2 + log c + log(1 + u), where c = 1 + j/256 is nearest m and u = (m - c)/c. The first two
// terms are multiples of 2^-39, so that their sum is exact, and zero on both sides of 1.

template <class Constants, bool mended = true>
inline Checked<F64x2> logA26(F64x2 x) {
  constexpr Constants k;
  const U64x2 j = ((bits(x) & Format<double>::fractionField) + (uint64_t(1) << 43)) >> 44;
  const auto [logOfCentre, reciprocal] = gather(k.table, j);
  const F64x2 u = (significand(x) - fromBits(bits(1.0) + (j << 44))) * reciprocal;
  const F64x2 e = toReal(exponentBits(x) - Format<double>::bias);
  return {zeroAtOne<mended>(x, k.ofOnePlus(u) + (e * k.ofTwo + logOfCentre)), notPositiveNormal(x)};
}

template <class Constants>
inline Status logScalarA26(const double& x, double& result) {
  if (!laneBits(notPositiveNormal(splat(x)))) {
    result = oneLane(logA26<Constants>, x);
    return StatusNoError;
  }
  storeRounded(result, x87ScaledLog2(Constants::ofTwoExtended, toExtended(x)));
  return x87LogStatus(x);
}

}  // namespace mthvm
