// What ln(1 + x) has in common on floats and doubles. 1 + x is carried as high + low, so that a tiny x is
// not lost: the high part is reduced as for any logarithm, and the low part joins the remainder.
#pragma once

#include "explog/logarithm.h"

namespace mthvm {

// From |x| = shortFrom on, the high part gives its last `Cleared` bits to the low part, to make room for an
// exact product with a whole reciprocal. Below, that reciprocal is a power of two.
template <int Cleared = 0, class V>
inline Pair<V> onePlus(V x, Scalar<V> shortFrom = 0) {
  const V larger = max(spread<V>(1), x), smaller = min(spread<V>(1), x);

  // A directed rounding would turn an x below half an ulp of 1 into a whole one, and lose it in the low part.
  constexpr auto halfUlp = powerOfTwo<Scalar<V>>(-Format<V>::fractionBits - 1);
  V high = larger + zeroWhere(less(abs(x), halfUlp), smaller);
  if constexpr (Cleared > 0) {
    high = fromBits(bits(high) & (less(abs(x), shortFrom) | ~Word<V>(0) << Cleared));
  }
  return {high, (larger - high) + smaller};
}

// ln(1 + x) has the sign of x. When rounding down the terms give -0 for +0, and for x = 2^-149 on floats at
// A11 and A21: mended, the sign is set from x. In the other modes y is negative only where x is, and an
// OR sets the sign.
template <bool mended, class V>
inline V signOfArgument(V y, V x) {
  if constexpr (mended) {
    return copySign(y, x);
  } else {
    return withSignOf(y, x);
  }
}

template <class V>
inline Mask<V> beyondLog1pRange(V x, Scalar<V> lastFast) {
  return lessEqual(x, -1) | notLessEqual(x, lastFast);
}

// With a whole number R near 2^K/m, ln m = ln(2^K/R) + ln(1 + r), where r = m R/2^K - 1.
template <int K, class V>
struct ByWholeReciprocal {
  V reciprocal;  // R
  V rHigh, rLow;

  explicit ByWholeReciprocal(Pair<V> sum) {
    constexpr auto scaleBase = bits(powerOfTwo<Scalar<V>>(Format<V>::bias - K));
    const V q = significand(sum.high, powerOfTwo<Scalar<V>>(-K));
    const V scale = fromBits(scaleBase - (bits(sum.high) & Format<V>::exponentField));  // q / sum.high
    reciprocal = wholeReciprocal(q);
    rHigh = q * reciprocal - 1;
    rLow = sum.low * (reciprocal * scale);
  }
};

// An x beyond the fast range that has a finite result is so large that 1 + x rounds to x.
template <auto& table, auto& curvature, class T>
inline Status log1pSpecial(const T& x, T& result) {
  if (!hasFiniteLog(x)) return nonFiniteLog(x + 1, result);
  const NearestRow<T> row(x, table);
  const auto parts = row.remainder(std::is_same_v<T, float> ? 0x1p13 : 0x1p21, 1);
  const T high = (row.e * Ln2<T>::high + row.high) + parts.high;
  const T low = (row.e * Ln2<T>::low + row.low) + parts.low;
  const T r = parts.high + parts.low;
  result = high + (horner(r, curvature) * r * r + low);
  return StatusNoError;
}

}  // namespace mthvm
