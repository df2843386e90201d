// The table method for a fixed power p = n/d. With |x| = 2^(d k + r) * m, and c the centre of the 32nd part
// of [1, 2) that holds m,
//
//   |x|^p = 2^(n k) * (2^r c)^p * (1 + rho)^p,   rho = m/c - 1,   |rho| <= 1/65.
//
// The second factor comes from a table, and the third is 1 + rho * P(rho) for a polynomial P.
#pragma once

#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "powroot/centres_tables.h"

namespace mthvm {

// The lanes that are zero, subnormal, infinite or NaN.
template <class V>
inline Mask<V> notNormal(V x) {
  return std::is_same_v<V, F32x4> ? wordOutside(abs(x), 0x00800000, 0x7F7FFFFF)
                                  : wordOutside(abs(x), 0x00100000, 0x7FEFFFFF);
}

// The bits of a number below those that choose its centre.
template <class V>
constexpr int bitsBelowCentre = Format<V>::fractionBits - 5;

// c - m, which is exact. Neither the exponent nor the leading bits of the fraction have any effect on it.
template <class V>
inline V distanceToCentre(V x) {
  constexpr Word<V> lowBits = (Word<V>(1) << bitsBelowCentre<V>)-1;
  return Scalar<V>(1 + 1.0 / 64) - fromBits((bits(x) & lowBits) | bits(Scalar<V>(1)));
}

// -1/c for the rows of a table of powers. Reducing the row numbers saves taking a second index apart.
inline F32x4 centreReciprocals(U32x4 row) {
  const auto [a, b, c, d] = rowNumbers(row);
  const auto& table = Pow2o3RcpTable32f;
  return F32x4{table[a % 32], table[b % 32], table[c % 32], table[d % 32]};
}
inline F64x2 centreReciprocals(U64x2 row) {
  const auto [a, b] = rowNumbers(row);
  return F64x2{CbrtRcpTable32d[a % 32], CbrtRcpTable32d[b % 32]};
}

// The power at the centre, scaled, as head + tail; and the ways from there to the power of x.
template <class V>
struct NearCentre {
  V rho, head, tail;

  V withoutTail(const auto& polynomial) const { return horner(rho, polynomial) * (head * rho) + head; }
  V withTail(const auto& polynomial) const { return (horner(rho, polynomial) * (head * rho) + tail) + head; }
  // The order of the special-case routines.
  V polynomialFirst(const auto& polynomial) const {
    return head + (tail + (rho * horner(rho, polynomial)) * head);
  }
};

template <class V>
inline NearCentre<V> nearCentreAt(const auto& table, Bits<V> row, V scale, V x) {
  const auto [head, tail] = gather(table, row);
  return {distanceToCentre(x) * centreReciprocals(row), head * scale, tail * scale};
}

// For the power Thirds/3 of a normal x. An odd power has the sign of x.
template <int Thirds, class V>
inline NearCentre<V> nearCentreInThirds(const Scalar<V> (&table)[96][2], V x) {
  using F = Format<V>;
  constexpr Word<V> oneThird = 0x1556;  // times 2^14: good for quotients of up to 11 bits
  // With a bias that 3 divides, the remainder is r.
  const Bits<V> rebiased = (bits(x) - (Word<V>(F::bias % 3) << F::fractionBits)) & ~F::signBit;
  const Bits<V> quotient = multiplyLowHalves(rebiased >> F::fractionBits, splat(oneThird)) >> 14;
  const Bits<V> row = (rebiased >> bitsBelowCentre<V>)-96 * quotient;

  const Bits<V> exponent = Word<V>(Thirds) * quotient + Word<V>(F::bias - Thirds * (F::bias / 3));
  const V scale = fromBits(exponent << F::fractionBits | (Thirds % 2 ? signBit(x) : Bits<V>{}));
  return nearCentreAt(table, row, scale, x);
}

}  // namespace mthvm
