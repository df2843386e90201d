// What x^(3/2) on floats and on doubles share: the table method of centres.h, and the special cases.
#pragma once

#include "kernel/packs.h"
#include "powroot/centres.h"
#include "powroot/square_roots.h"

namespace mthvm {

// For a positive x whose power is normal, with a binade or two to spare.
template <class V>
inline NearCentre<V> nearCentreInHalves(const Scalar<V> (&table)[64][2], V x) {
  constexpr Word<V> unit = bits(Format<V>::smallestNormal), one = bits(Scalar<V>(1));
  const Bits<V> rebiased = bits(x) - unit;  // with an even bias, the last bit of the exponent is r
  const Bits<V> row = (rebiased >> bitsBelowCentre<V>)&63, even = rebiased & -(2 * unit);
  const V scale = fromBits(even + (even >> 1) + (one - (one - unit) / 2 * 3));
  return nearCentreAt(table, row, scale, x);
}

template <Real T>
struct Pow3o2Range {
  T firstNonzero;   // below, the result underflows altogether
  T firstUnscaled;  // below, the terms that correct the head can be subnormal
  T endOfUnscaled;  // from here on the scale, or its product with the head, can overflow
  T firstOverflowing;
};

// `byTable` is the power of a number within the unscaled range.
template <class T, Pow3o2Range<T> range, auto byTable>
Status pow3o2Special(const T& x, T& result) {
  if (x < 0) return rootOfNegative(result);
  if (isNan(x)) {
    storeAs(&result, bits(x));
  } else if (x < range.firstNonzero || x >= range.firstOverflowing) {
    result = x * x;
  } else if (x < range.firstUnscaled) {
    result = oneLane(byTable, x * T(0x1p60)) * T(0x1p-90);
  } else if (x >= range.endOfUnscaled) {
    result = oneLane(byTable, x * T(0x1p-60)) * T(0x1p90);
  } else {
    result = oneLane(byTable, x);
  }
  return StatusNoError;
}

}  // namespace mthvm
