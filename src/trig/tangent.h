// The two vector methods for the tangent.
#pragma once

#include "kernel/angle_reduction.h"
#include "kernel/packs.h"
#include "kernel/polynomial.h"

namespace mthvm {

// ---- As a quotient ----------------------------------------------------------------------------------
// With r = |x| - k pi/2 and tan r = P/Q, tan |x| is P/Q for even k and -Q/P for odd k.
//
// A `Level` is a struct with the vector type V, the end `lastFast` of the range, `halfPi` in parts, the
// function `numerator`, the coefficients of the `denominator`, and a way to `divide`; it may start its
// range at `firstFast`.

struct ExactDivision {
  static auto divide(auto a, auto b) { return a / b; }
};

template <class Level, class V = typename Level::V>
inline Checked<V> tanByQuotient(V x) {
  const auto quotient = [](auto a, auto k) {
    const auto r = minusMultiple(a, k, Level::halfPi), z = r * r;
    const auto p = Level::numerator(r, z), q = horner(z, Level::denominator);
    const auto odd = signIfOdd(k);
    return Level::divide(select(odd, q, p), select(odd, p, q));
  };
  const V a = abs(x), k = roundToNearest(a * (2 * InvPi<Scalar<V>>));
  return {flipSign(inPrecisionOf(Level::halfPi, quotient, a, k), signIfOdd(k) ^ signBit(x)),
          outsideRange<Level>(a)};
}

// ---- From a table -----------------------------------------------------------------------------------
// tan(a + r) = p/(c - r) + t + s r + q2 r^2 + ..., where c = pi/2 - a, and p is 1 near the pole, else 0.

enum TanColumn {
  DistanceHigh,
  DistanceLow,
  HasPole,
  ValueHigh,
  ValueLow,
  SlopeHigh,
  SlopeLow,
  Q2,
  Q3,
  Q4,
  Q5,
  Q6,
  Q7
};

inline F64x2 reciprocalEstimate(F64x2 x) { return widenLow(reciprocalEstimate(narrow(x))); }

// The polynomial without t and the high part of s.
template <class V>
inline V minorTerms(const Rows<Scalar<V>>& row, V r) {
  const V z = r * r;
  const V lower = (row[Q4] * r + row[Q3]) * z + (row[Q2] * r + row[SlopeLow]);
  if constexpr (std::is_same_v<V, F32x4>) {
    return r * lower;
  } else {
    return r * (((row[Q6] * r + row[Q5]) + row[Q7] * z) * (z * z) + lower);
  }
}

// With every rounding error of the major terms carried along. Only doubles make use of r.low.
template <class V>
inline V compensatedTangent(const Rows<Scalar<V>>& row, Pair<V> r) {
  constexpr bool single = std::is_same_v<V, F32x4>;
  constexpr int lowBits = Turn<Scalar<V>>::lowBits;

  const V distance = row[DistanceHigh] - r.high;
  V distanceError = (row[DistanceHigh] - distance) - r.high;
  if constexpr (!single) distanceError -= r.low;
  const auto [dHigh, dRest] = splitBits<lowBits>(distance);
  const V dLow = distanceError + (dRest + row[DistanceLow]);

  // 1/d = seed + y (e - u + u^2), where y is 1/dHigh. The seed is short enough for e to be exact.
  const V seed = single ? clearLowBits<lowBits>(reciprocalEstimate(dHigh)) : reciprocalEstimate(dHigh);
  const V e = 1 - dHigh * seed;
  const V y = (seed * e + seed) * (e * e + 1), u = dLow * y;
  const V poleLow = ((u * u - (u - e)) * y) * row[HasPole];

  const Pair<V> linear = fastTwoSum(row[ValueHigh], row[SlopeHigh] * r.high);
  const Pair<V> head = fastTwoSum(row[HasPole] * seed, linear.high);
  V low = (linear.low + poleLow) + head.low;
  if constexpr (!single) low += (row[SlopeHigh] + row[SlopeLow]) * r.low;
  return head.high + (minorTerms(row, r.high) + (row[ValueLow] + low));
}

}  // namespace mthvm
