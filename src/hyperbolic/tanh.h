// What tanh on floats and on doubles share: a polynomial in double precision for each interval of a = |x|,
// its coefficients found in a table by the bits of a.
#pragma once

#include "hyperbolic/tanh_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"

namespace mthvm::hyperbolic {

// From here on the result is 1.
template <class V>
inline constexpr Scalar<V> saturation = std::is_same_v<V, F32x4> ? 10 : 20;

// The row of a table that cuts each binade into 2^IntervalBits intervals. Its last row starts at the
// saturation, and its first reaches down to zero. A NaN gets the first.
template <int IntervalBits, size_t Length, size_t Columns, class V>
inline Bits<V> rowOf(const double (&)[Length][Columns], V a) {
  constexpr int shift = Format<V>::fractionBits - IntervalBits;
  constexpr Word<V> first = (bits(saturation<V>) >> shift) - (Length - 1);
  return (bits(min(max(a, splat(fromBits(first << shift))), splat(saturation<V>))) >> shift) - first;
}

}  // namespace mthvm::hyperbolic
