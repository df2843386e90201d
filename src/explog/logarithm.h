// What the logarithms share: their domain, and the ways in which they take x = 2^e * m apart.
#pragma once

#include "explog/logarithm_tables.h"
#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {

// ln 2. Each high part is short enough for its product with any exponent to be exact.
template <class T>
struct Ln2;

template <>
struct Ln2<float> {
  static constexpr float whole = 0x1.62e43p-1f, high = 0x1.62e4p-1f, low = 0x1.7f7d1cp-20f;
};

template <>
struct Ln2<double> {
  static constexpr double whole = 0x1.62e42fefa39efp-1, high = 0x1.62e42fefa38p-1, low = 0x1.ef35793c7673p-45;
};

// (ln(1 + r) - r)/r^2, for r of about 1/128 or less.
constexpr double LnCurvature65d[] = {-0x1.000b405a2836dp-3,
                                     0x1.249c02481059dp-3,
                                     -0x1.555555228b38fp-3,
                                     0x1.9999997b36c81p-3,
                                     -0x1.0000000000262p-2,
                                     0x1.5555555555613p-2,
                                     -0.5};

// ---- The domain -------------------------------------------------------------------------------------

// To this test and the next function, a subnormal x is zero under denormals-are-zero.
template <Real T>
inline bool hasFiniteLog(const T& x) {
  return x > 0 && isFinite(x);
}

// The logarithm, to any base, of an x that has no finite one.
template <Real T>
inline Status nonFiniteLog(const T& x, T& result) {
  if (x == 0) {
    result = -Format<T>::infinity;
    return StatusSingularity;
  }
  if (x < 0) {
    result = Format<T>::defaultNan;
    return StatusDomain;
  }
  result = x * x;
  return StatusNoError;
}

// The warning for a logarithm that the x87 unit has taken, to which a subnormal x is never zero.
template <Real T>
inline Status x87LogStatus(const T& x) {
  if (isZero(x)) return StatusSingularity;
  return hasSignBit(x) && !isNan(x) ? StatusDomain : StatusNoError;
}

// log 1 = +0 in every rounding mode. Rounding down, the terms of the formulas cancel to -0 there; in the
// other modes they give +0 unmended.
template <bool mended, class V>
inline V zeroAtOne(V x, V y) {
  if constexpr (mended) {
    return zeroWhere(equal(x, 1), y);
  } else {
    return y;
  }
}

// ---- Reductions, of a positive normal x -------------------------------------------------------------

// m * power, where m is the significand of x in [1, 2).
template <class V>
inline V significand(V x, Scalar<V> power = 1) {
  return fromBits((bits(x) & Format<V>::fractionField) | bits(power));
}

template <class V>
inline Bits<V> exponentBits(V x) {
  return bits(x) >> Format<V>::fractionBits;
}

// x = 2^e * (1 + r), with 1 + r in [first, 2 first). All of it is exact.
struct AroundOne {
  U32x4 e;
  F32x4 r;
};

constexpr float TwoThirds = 0x1.555556p-1f;

inline AroundOne reduceAroundOne(F32x4 x, float first = TwoThirds) {
  const U32x4 offset = bits(x) - bits(first);
  return {U32x4(I32x4(offset) >> 23), fromBits((offset & Format<float>::fractionField) + bits(first)) - 1.0f};
}

// ln(1 + r), from the coefficients of (ln(1 + r) - r)/r^2.
template <size_t Count>
inline F32x4 lnOnePlus(F32x4 r, const float (&curvature)[Count]) {
  return (horner(r, curvature) * r) * r + r;
}

// The whole number nearest the processor's estimate of 1/q, for q = 2^-k * m and k <= 10. The estimate is
// off by 3/8 at most. So the result is in [2^(k-1), 2^k], and it is one of the ends when m is next to 2 or 1:
// an x next to 1 gets the exact table entry that it needs, on any processor and in any rounding mode.
// Where R first leaves an end the worst errors arise, and they depend on the processor's estimate.
inline F32x4 wholeReciprocal(F32x4 q) { return roundToNearest(reciprocalEstimate(q)); }
inline F64x2 wholeReciprocal(F64x2 q) { return widenLow(wholeReciprocal(narrow(q))); }

// The row of a table that starts at R = First.
template <int First>
inline U64x2 rowOf(F64x2 whole) {
  return bits(whole + (0x1.8p52 - First));
}

// e for a folded table, in which a significand beyond sqrt 2 (R <= 724) counts as half of itself.
inline F64x2 foldedExponent(F64x2 x, F64x2 reciprocal) {
  return toReal(exponentBits(x) - 1022 + greater(reciprocal, 724.0));  // a mask is -1
}

// For the special-case routines: the row {c, high, low} of a table of 65 whose c is nearest 1/m.
template <class T>
struct NearestRow {
  T e, m, c, high, low;

  NearestRow(T x, const T (&table)[65][3]) : e(int(exponentBits(x)) - Format<T>::bias), m(significand(x)) {
    const auto& row = table[int(roundToNearest((m - 1) * 64))];
    c = row[0], high = row[1], low = row[2];
  }

  // m * c - unit in two parts. `splitter` rounds m to so few bits that the first part is exact.
  Pair<T> remainder(T splitter, T unit) const {
    const T mHigh = (m + splitter) - splitter;
    return {mHigh * c - unit, c * (m - mHigh)};
  }
};

}  // namespace mthvm
