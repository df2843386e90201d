// What ErfInv, ErfcInv and CdfNormInv share.
//
// Each is an odd factor f times R(y) = erfinv(1 - y)/(1 - y), where y = 1 - |f| is the distance from the
// nearer pole. R rises slowly from sqrt(pi)/2 as y falls from 1, and is fitted on a fixed number of intervals
// to each binade of y: the exponent and the leading bits of y choose the row, and the other bits are the
// position in it.
#pragma once

#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "mthvm.h"
#include "special/inverse_tables.h"

namespace mthvm::inverse {

// A number known to more than its precision: `rounded`, and exactly high + low, where high has half the bits.
template <class V>
struct Factor {
  V rounded, high, low;
};

// The product of two leading halves is exact.
inline F32x4 leadingHalf(F32x4 x) { return clearLowBits<12>(x); }
inline F64x2 leadingHalf(F64x2 x) { return clearLowBits<27>(x); }

// About the leading 17 bits of x.
inline double leadingThird(double x) { return x * (0x1.8p36 + 1) - x * 0x1.8p36; }

template <class V>
struct Position {
  Bits<V> row;
  V u;  // (y - the midpoint of its interval)/2^(the exponent of y)
};

// In a table that has PerBinade rows to a binade, from y = 1 down. The lanes of `outside` get row 0.
template <unsigned PerBinade, class V>
inline Position<V> locate(V y, Mask<V> outside) {
  using T = Scalar<V>;
  constexpr int shift = Format<T>::fractionBits - std::countr_zero(PerBinade);
  constexpr Word<T> one = bits(T(1)), positionField = (Word<T>(1) << shift) - 1;
  constexpr T midpoint = 1 + T(0.5) / PerBinade;
  return {~outside & (((one >> shift) - 1) - (bits(y) >> shift)),
          fromBits((bits(y) & positionField) | one) - midpoint};
}

// R as a pair with a short high part, from the rows of an A24 and of an A53 table. `corrected` is u with the
// rounding error of y put back.
inline Pair<F32x4> compensatedRatio(Rows<float> row, F32x4 u, F32x4 corrected) {
  const auto [c4, c5, c0High, c1High] = row.columns<4, 4>();
  const auto [c0Low, c1Low, c2, c3] = row.columns<0, 4>();
  const F32x4 uHigh = leadingHalf(u);
  const F32x4 small = horner(corrected, c5, c4, c3, c2, c1Low, c0Low) + c1High * (corrected - uHigh);
  const F32x4 linear = c1High * uHigh;
  const F32x4 high = leadingHalf((small + linear) + c0High);
  return {high, ((c0High - high) + linear) + small};
}

inline Pair<F64x2> compensatedRatio(Rows<double> row, F64x2 u, F64x2 corrected) {
  const F64x2 small = hornerOver<14, 0>(corrected, row);
  const auto [c0High, c1High] = row.columns<15, 2>();
  const F64x2 uHigh = leadingHalf(u);
  const F64x2 linear = c1High * uHigh;
  const F64x2 high = leadingHalf(c0High + linear);
  return {high, (((c0High - high) + linear) + c1High * (corrected - uHigh)) + small};
}

// The two ways to compute f * R(y). `yError` is what y lacks, if it was rounded; that can only happen in the
// binade below 1.

template <const auto& table, unsigned PerBinade>
struct Plain {
  template <class V>
  static V evaluate(Factor<V> f, V y, Mask<V> outside, auto... /*yError*/) {
    constexpr int degree = std::size(table[0]) - 1;
    const auto [index, u] = locate<PerBinade>(y, outside);
    if constexpr (std::is_same_v<V, F32x4>) {
      return f.rounded * hornerOver<degree, 0>(u, gather(table, index));
    } else {
      return f.rounded * hornerOver<degree, 0>(u, lookUp(table, index));
    }
  }
};

template <const auto& table, unsigned PerBinade>
struct Compensated {
  template <class V>
  static V evaluate(Factor<V> f, V y, Mask<V> outside, auto... yError) {
    const auto [index, u] = locate<PerBinade>(y, outside);
    const auto [high, low] = compensatedRatio(lookUp(table, index), u, (u + ... + (yError + yError)));
    return f.high * high + (high * f.low + low * f.rounded);
  }
};

// The results that are no numbers come from arithmetic, and so raise their exceptions.

template <Real T>
inline Status atPole(bool negative, T& result) {
  result = (negative ? T(-1) : T(1)) / T(0);
  return StatusSingularity;
}

template <Real T>
inline Status outsideDomain(T& result) {
  result = Format<T>::infinity * T(0);
  return StatusDomain;
}

}  // namespace mthvm::inverse
