// Sums and products with their rounding errors, on scalars, vectors or extended numbers.
// They are exact when rounding to nearest, while nothing overflows or underflows.
#pragma once

#include "kernel/lanes.h"

namespace mthvm {

// The unevaluated sum high + low.
template <class V>
struct Pair {
  V high, low;
};

// a + b, for |a| >= |b| (Dekker).
template <class V>
inline Pair<V> fastTwoSum(V a, V b) {
  const V sum = a + b;
  return {sum, (a - sum) + b};
}

// a + b, in either order (Knuth).
template <class V>
inline Pair<V> twoSum(V a, V b) {
  const V sum = a + b;
  const V fromB = sum - a;
  return {sum, (a - (sum - fromB)) + (b - fromB)};
}

// x with the lowest `Count` bits of its significand cleared.
template <int Count, class V>
inline V clearLowBits(V x) {
  return fromBits(bits(x) & (~Word<V>(0) << Count));
}

// x cut in two above its lowest `Count` bits. Exact in every rounding mode.
template <int Count, class V>
inline Pair<V> splitBits(V x) {
  const V high = clearLowBits<Count>(x);
  return {high, x - high};
}

// x cut in two by a multiplication with `splitter` = 2^s + 1: the high part is x rounded to s bits fewer
// (Veltkamp).
template <class V, class T>
inline Pair<V> splitRounded(V x, T splitter) {
  const V scaled = x * splitter;
  const V high = scaled - (scaled - x);
  return {high, x - high};
}

// A double as high + low, with high rounded to 26 bits, so that the product of two high parts is exact.
template <class V>
inline Pair<V> withShortHead(V x) {
  return splitRounded(x, 0x1p27 + 1);
}

// The same of a pair: its low part joins the rest of the high one.
template <class V>
inline Pair<V> withShortHead(Pair<V> x) {
  const auto [head, rest] = withShortHead(x.high);
  return {head, rest + x.low};
}

}  // namespace mthvm
