// Sine and cosine of moderate arguments from one odd polynomial on [-pi/2, pi/2]:
//
//   sin x = (-1)^k sin(x - k pi)        cos x = (-1)^k sin(x - (k - 1/2) pi)
//
// A `Level` is a struct with the vector type V, the end `lastFast` of the range, `pi` in parts, and the
// polynomial `sine`. A level may also start its range at `firstFast`: a fast loop then leaves the tiny
// arguments to a detour whose level has the guard that only they need.
#pragma once

#include "kernel/angle_reduction.h"
#include "kernel/packs.h"
#include "kernel/polynomial.h"

namespace mthvm {

// r + r^3 * series(r^2).
template <class V>
inline V oddSeries(V r, const auto& series) {
  const V z = r * r;
  return (horner(z, series) * z) * r + r;
}

// Within 2^-27.3 of the sine, relatively.
inline F64x2 sineOfDegree9(F64x2 r) {
  constexpr double series[] = {0x1.5dbdf0e4c7deep-19, -0x1.9f6ffeea73463p-13, 0x1.110ed3804ca96p-7,
                               -0x1.55554bc836587p-3};
  return oddSeries(r, series);
}

// sin(x - k pi).
template <class Level, class V>
inline V sineOfRemainder(V x, V k) {
  const auto sine = [](auto x, auto k) { return Level::sine(minusMultiple(x, k, Level::pi)); };
  return inPrecisionOf(Level::pi, sine, x, k);
}

template <class Level, class V = typename Level::V>
inline Checked<V> sinByHalfTurns(V x) {
  const V a = abs(x), k = roundToNearest(a * InvPi<Scalar<V>>);
  return {flipSign(sineOfRemainder<Level>(a, k), signIfOdd(k) ^ signBit(x)), outsideRange<Level>(a)};
}

template <class Level, class V = typename Level::V>
inline Checked<V> cosByHalfTurns(V x) {
  const V shifted = x + HalfPi<Scalar<V>>, k = roundToNearest(shifted * InvPi<Scalar<V>>);
  // The range is one of x for floats, and one of k for doubles.
  const V size = abs(std::is_same_v<V, F32x4> ? x : shifted);
  return {flipSign(sineOfRemainder<Level>(x, k - 0.5f), signIfOdd(k)), outsideRange<Level>(size)};
}

// One quotient serves both: with r = |x| - k pi, cos r is -sin(r - pi/2) for r >= 0, else sin(r + pi/2).
// That remainder is taken afresh from |x|, so that it is accurate where the cosine is small. Its first step
// needs no product of its own: with p1 the first part of pi, |x| - k p1 is exact, so |x| - (k +- 1/2) p1 and
// (|x| - k p1) -+ p1/2 are one sum, rounded once, and equal in every rounding mode.
template <class Level, class V = typename Level::V>
inline Checked<Both<V>> sinCosByHalfTurns(V x) {
  using T = Scalar<V>;
  const V a = abs(x), k = roundToNearest(a * InvPi<T>);
  const V first = minusParts<0, 1>(a, k, Level::pi);
  const V rough = minusParts<1, 2>(first, k, Level::pi);
  const V r = minusParts<2, std::size(Level::pi)>(rough, k, Level::pi);
  const Bits<V> below = signBit(rough);
  const V halfStep = fromBits(bits(spread<V>(T(0.5))) | below);
  const V halfFirst = fromBits(bits(spread<V>(Level::pi[0] / 2)) | below);
  const V shifted = minusParts<1, std::size(Level::pi)>(first - halfFirst, k + halfStep, Level::pi);
  const Bits<V> odd = signIfOdd(k), above = below ^ Format<V>::signBit;
  return {{flipSign(Level::sine(r), odd ^ signBit(x)), Level::sine(flipSign(shifted, odd ^ above))},
          outsideRange<Level>(a)};
}

}  // namespace mthvm
