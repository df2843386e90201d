// The special-case routine of Log10, on floats and doubles.
#pragma once

#include "explog/logarithm.h"

namespace mthvm {

// What is left of the domain is a subnormal x, which 2^shift makes normal. With r = unit * (m c - 1),
// log10 x = e log10 2 - log10 c + r + r * slope(r).
template <class Constants, class T>
inline Status log10Special(const T& x, T& result) {
  if (!hasFiniteLog(x)) return nonFiniteLog(x, result);
  constexpr Constants k;
  const NearestRow<T> row(x * powerOfTwo<T>(k.shift), k.table);
  const T e = row.e - k.shift;
  const T high = e * k.ofTwoHigh + row.high, low = e * k.ofTwoLow + row.low;
  const auto r = row.remainder(k.splitter, k.table[0][0]);
  const T slope = horner(r.high + r.low, k.slope);
  result = (high + r.high) + (r.high * slope + ((low + slope * r.low) + r.low));
  return StatusNoError;
}

}  // namespace mthvm
