// What the distribution function of the standard normal distribution on floats and on doubles share.
//
// It is the upper tail Q(|x|) for a negative x, and 1 - Q(|x|) otherwise. With x0 the grid point nearest to
// |x| and r = |x| - x0,
//
//   Q(x0 + r) = Q(x0) - density(x0) * r * G(u, w),   u = x0 * r,  w = r^2,
//   G(u, w) = the integral of e^(-us - ws^2/2) for s from 0 to 1 = 1 - u/2 + u^2/6 - w/6 + ...
//
// A table gives the two values at x0, scaled up so that nothing is subnormal before the last
// multiplication, and a polynomial stands for G.

#pragma once

#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "special/cdf_norm_special.h"
#include "special/cdf_norm_tables.h"
#include "special/grid.h"

namespace mthvm::cdfNorm {
// Internal to each unit that includes it, which inlines these as it would functions of its own.
namespace {

template <class V>
struct Reduced {
  V r, u;
  Bits<V> index;
};

// |x| is clamped to the last row of the table, and raised to `floor` so that no power of r underflows.
template <int PerUnit, class V, class Table>
Reduced<V> reduce(V x, const Table& table, Scalar<V> floor) {
  const V a = min(abs(x), splat(Scalar<V>(std::size(table) - 1) / PerUnit));
  const auto [x0, index] = nearestGridPoint<PerUnit>(a);
  const V r = max(a, splat(floor)) - x0;
  return {r, x0 * r, index};
}

// The lowest argument whose result is normal: -12.9499521 or -37.509853963340928.
template <class T>
constexpr T firstNormalResult = std::is_same_v<T, float> ? -0x1.9e6602p3f : -0x1.2c27b05bf1a0ap5;

// From Q(|x|) * 2^ScaleExponent to the result. A true result just above the smallest normal number can come
// out a little below it, and flush-to-zero would make that 0 (denormals-are-zero reads it so); it is the
// smallest normal number then. Without them such a result is subnormal, never 0, and stands.
template <int ScaleExponent, class V>
Checked<V> finish(V x, V tail) {
  using T = Scalar<V>;
  constexpr T scale = powerOfTwo<T>(ScaleExponent), unscale = powerOfTwo<T>(-ScaleExponent);
  const V y = abs(tail - zeroWhere(signMask(x), splat(scale))) * unscale;
  // Above -12 or -37 every result is far above the smallest normal number, and no lane is special. A pack
  // with no lower argument, nor NaN, needs one test of its arguments.
  const Mask<V> low = notGreater(x, std::is_same_v<T, float> ? T(-12) : T(-37));
  if (laneBits(low) == 0) [[likely]] {
    return {y, low};
  }
  const Mask<V> flushed = equal(y, 0) & greaterEqual(x, firstNormalResult<T>);
  return {select(flushed, splat(Format<T>::smallestNormal), y), notGreater(x, CdfNormLastNonzero<T>)};
}

// ---- A24 and A53 ------------------------------------------------------------------------------------

// Q(x0 + r) from a packed row, given r * (G - 1) as its terms in u alone and those with w. Q(x0) has a
// correction below its last bit, in units of the density. The leading bits of density * r are subtracted
// first, and the error of that joins the small terms.
template <int DensityLowBits, class V>
V tailFromPackedRow(std::array<Bits<V>, 2> row, V r, V termsInU, V termsWithW) {
  using T = Scalar<V>;
  using Packed = PackedWord<V>;
  constexpr T correctionBase = powerOfTwo<T>(Packed::numberBits - 8 * int(sizeof(T)));
  const auto [tail, word] = row;
  const V density = fromBits((word & Packed::numberField) + (tail & Format<T>::exponentField) -
                             bits(Format<T>::smallestNormal));
  const V correction = fromBits((word >> Packed::numberBits) | bits(correctionBase)) - correctionBase;

  const auto [densityHigh, densityLow] = splitBits<DensityLowBits>(density);
  const V fall = densityHigh * r;
  const V head = fromBits(tail) - fall;
  const V lost = fall - (fromBits(tail) - head);
  return head - (((termsInU + (termsWithW - correction)) * density + r * densityLow) + lost);
}

}  // namespace
}  // namespace mthvm::cdfNorm
