// What erf on floats and on doubles share.
//
// erf is odd. With x0 the grid point nearest to |x| and r = |x| - x0,
//
//   erf(x0 + r) = erf(x0) + 2/sqrt(pi) * e^(-x0^2) * r * F(u, w),   u = x0 * r,  w = r^2,
//   F(u, w) = the integral of e^(-2us - ws^2) for s from 0 to 1 = 1 - u + 2/3 u^2 - w/3 + ...
//
// A table gives the two values at x0, and a short polynomial stands for F. No argument is special.
#pragma once

#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "special/erf_tables.h"
#include "special/grid.h"

namespace mthvm::errorFunction {
// Internal to each unit that includes it, which inlines these as it would functions of its own.
namespace {

// The last grid point: from here on erf rounds to 1.
template <class T>
inline constexpr T cut = std::is_same_v<T, float> ? 3.9296875 : 5.9921875;

template <class V>
struct Reduced {
  V r, u, w;
  Bits<V> index;
};

// The grid starts with a wide step, to `FirstRow`, if its table does. Up to `negligible`, w is taken as 0
// so that it cannot underflow. A NaN is reduced as if it were the cut.
template <int PerUnit, int FirstRow = 1, class V>
Reduced<V> reduce(V x, Scalar<V> negligible) {
  constexpr Scalar<V> halfwayToFirstRow = (FirstRow - 0.5) / PerUnit;
  const V a = min(abs(x), splat(cut<Scalar<V>>));
  auto [x0, index] = nearestGridPoint<PerUnit>(a);
  if constexpr (FirstRow > 1) x0 = zeroWhere(less(a, halfwayToFirstRow), x0);
  const V r = a - x0;
  const V kept = keepWhere(greater(a, negligible), r);
  return {r, x0 * r, kept * kept, index};
}

// `small`, which is at most |x|; but a NaN if x is one.
template <class V>
V orNan(V small, V x) {
  return min(small, abs(x));
}

// At full accuracy erf(x0) has a correction below its last bit. The factor 2/sqrt(pi) is in the series, so
// that the first term of the rise is exact at x0 = 0, and the small terms are scaled up so that none of them
// underflows.
//
// `series` is 2/sqrt(pi) * F - 1. The row's exponential is scaled by 2^ScaleExponent, and so is the
// correction when it is read as the last bits of a number next to 1.
template <int ScaleExponent, int CorrectionShift, class V>
V erfFromPackedRow(V x, V r, V series, std::array<Bits<V>, 2> row) {
  using T = Scalar<V>;
  constexpr T unpack = powerOfTwo<T>(Format<T>::bias - 7), unscale = powerOfTwo<T>(-ScaleExponent);
  const auto [word, exponential] = row;
  const V value = orNan(fromBits(word & PackedWord<V>::numberField), x) * unpack;
  const V correction = fromBits((word >> CorrectionShift) | bits(T(1))) * value - value;
  const V rise = fromBits(exponential) * r;
  return copySign(((series * rise + correction) + rise) * unscale + value, x);
}

}  // namespace
}  // namespace mthvm::errorFunction
