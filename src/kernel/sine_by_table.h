// Sine and cosine from the nearest angle a of a table:
//
//   sin(a + r) = sin a + r cos a + (sin r - r) cos a + (cos r - 1) sin a
//
// The cosine is the sine a quarter of the table further on.
#pragma once

#include "kernel/angle_reduction.h"
#include "kernel/packs.h"
#include "kernel/polynomial.h"
#include "kernel/sine_tables.h"

namespace mthvm {

// The terms of that sum, on vectors or scalars. The five after `head` are small beside it.
template <class V>
struct SineTerms {
  V head;                     // sin a + r cos a, rounded in two additions
  V firstError, secondError;  // of those additions
  V odd, even;                // the terms in sin r - r and in cos r - 1
  V low;                      // from the low parts of sin a and r
};

template <class V>
inline SineTerms<V> sineTerms(const auto& row, Pair<V> r, V sinMinusR, V cosMinusOne) {
  const auto [sinHigh, sinLow, cosHigh, cosLow] = row;
  const Pair<V> first = fastTwoSum(sinHigh, r.high * cosHigh);  // cosHigh is a power of two
  const Pair<V> second = fastTwoSum(first.high, r.high * cosLow);
  const V cosine = cosLow + cosHigh, slope = cosine - r.high * sinHigh;
  const V odd = sinMinusR * (std::is_same_v<V, F32x4> ? slope : cosine);
  return {second.high, first.low, second.low, odd, cosMinusOne * sinHigh, r.low * slope + sinLow};
}

// Whether a kernel computes one function or both. The two add up the terms in different orders.
enum class Outputs { One, Two };

// Worst error about 0.6 ulp.
template <Outputs outputs>
inline F32x4 sineAt(U32x4 step, Pair<F32x4> r) {
  constexpr float sinSeries[] = {0x1.1110b8p-7f, -0x1.555556p-3f}, cosSeries[] = {0x1.5554f8p-5f, -0.5f};
  const F32x4 z = r.high * r.high;
  const SineTerms t = sineTerms(gather(TrigTable256f, step & 255), r, (horner(z, sinSeries) * z) * r.high,
                                horner(z, cosSeries) * z);
  const F32x4 errors = t.secondError + t.firstError;
  if constexpr (outputs == Outputs::One) return t.head + ((t.even + t.low) + (t.odd + errors));
  return t.head + ((t.odd + (t.even + t.low)) + errors);
}

// Worst error 0.51 ulp.
template <Outputs outputs>
inline F64x2 sineAt(U64x2 step, Pair<F64x2> r) {
  constexpr double sinSeries[] = {0x1.1110fabb3551cp-7, -0x1.5555555554448p-3};
  constexpr double cosSeries[] = {-0x1.6c16ab163b2d7p-10, 0x1.5555555554ccfp-5, -0.5};
  const F64x2 z = r.high * r.high;
  const SineTerms t = sineTerms(gather(TrigTable512d, step & 511), r, (horner(z, sinSeries) * z) * r.high,
                                horner(z, cosSeries) * z);
  if constexpr (outputs == Outputs::One) {
    return t.head + ((t.even + (t.odd + (t.secondError + t.firstError))) + t.low);
  }
  return t.head + ((t.even + ((t.odd + t.low) + t.secondError)) + t.firstError);
}

template <class V, Angle<V> reduce(V) = reduceLarge<V>>
inline Checked<V> sinByTable(V x) {
  const auto [step, r, beyond] = reduce(abs(x));
  return {flipSign(sineAt<Outputs::One>(step, r), signBit(x)), beyond};
}

template <class V, Angle<V> reduce(V) = reduceLarge<V>>
inline Checked<V> cosByTable(V x) {
  const auto [step, r, beyond] = reduce(x);
  return {sineAt<Outputs::One>(step + StepsPerTurn<V> / 4, r), beyond};
}

template <class V, Angle<V> reduce(V) = reduceLarge<V>>
inline Checked<Both<V>> sinCosByTable(V x) {
  const auto [step, r, beyond] = reduce(abs(x));
  return {{flipSign(sineAt<Outputs::Two>(step, r), signBit(x)),
           sineAt<Outputs::Two>(step + StepsPerTurn<V> / 4, r)},
          beyond};
}

}  // namespace mthvm
