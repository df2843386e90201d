// The uniform grids on which Erf and CdfNorm are tabulated.
#pragma once

#include "kernel/lanes.h"

namespace mthvm {

template <class V>
struct GridPoint {
  V x0;
  Bits<V> index;
};

// The multiple of 1/PerUnit that is nearest to a. PerUnit is a power of two, so a - x0 is exact.
template <int PerUnit, class V>
inline GridPoint<V> nearestGridPoint(V a) {
  constexpr Scalar<V> perUnit = PerUnit, step = 1 / perUnit;
  const V n = roundToNearest(a * perUnit);
  return {n * step, toInt(n)};
}

// The full-accuracy tables squeeze a correction into a word beside a number that needs only the lowest
// three bits of its exponent field.
template <class V>
struct PackedWord {
  static constexpr int numberBits = Format<V>::fractionBits + 3;
  static constexpr Word<V> numberField = (Word<V>(1) << numberBits) - 1;
};

}  // namespace mthvm
