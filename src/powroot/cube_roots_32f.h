// What the cube roots of floats share. With x = 2^(3k + r) * m and m in [1, 2),
//
//   cbrt(x) = 2^k * 2^(r/3) * cbrt(m),
//
// where the last factor is a polynomial, and one table row holds the second for all lanes.
#pragma once

#include "kernel/packs.h"
#include "powroot/centres.h"
#include "powroot/cube_roots_32f_tables.h"

namespace mthvm {

struct ExponentInThirds {
  F32x4 scale;   // 2^k
  uint32_t row;  // the biased exponents modulo 3, as digits in base 4

  // `field` holds biased exponents in their place, and nothing in the fraction.
  explicit ExponentInThirds(U32x4 field) {
    // A third of the exponent, with 8 bits after the point. Bits 4 and 5 of those are the remainder.
    const U32x4 third = multiplyHighHalves(field, splat(0xAAAB0000u));
    scale = fromBits(((third >> 1) + 0x2A600000) & Format<float>::exponentField);
    // The multiplication brings the four digits together in the top byte.
    row = (laneBytes<2>(third) >> 4 & 0x03030303) * 0x01041040 >> 24;
  }

  F32x4 factors(const float (&table)[171][4] = CbrtRemTable4f) const { return loadPack(table[row]); }

  // The polynomial in m times 2^(r/3), in double precision and rounded once.
  F32x4 factorsTimes(const auto& polynomial, F32x4 m) const {
    return narrow(horner(widenLow(m), polynomial) * loadPack(CbrtRemTable2d[row & 15]),
                  horner(widenHigh(m), polynomial) * loadPack(CbrtRemTable2d[row >> 4]));
  }

  F32x4 scaleWithSignOf(F32x4 x) const { return withSignOf(scale, x); }
};

inline U32x4 exponentFieldOf(F32x4 x) { return bits(x) & Format<float>::exponentField; }
inline F32x4 mantissaOf(F32x4 x) { return fromBits((bits(x) & Format<float>::fractionField) | bits(1.0f)); }

// Worst error 1299 ulp.
inline Checked<F32x4> cbrtA11(F32x4 x) {
  constexpr float cbrtOfM[] = {0x1.7c2498p-6f, -0x1.4edfdp-3f, 0x1.2d1762p-1f, 0x1.1ac61p-1f};
  const ExponentInThirds exponent(exponentFieldOf(x));
  return {(horner(mantissaOf(x), cbrtOfM) * exponent.factors()) * exponent.scaleWithSignOf(x), notNormal(x)};
}

// Worst error 0.91 ulp.
inline Checked<F32x4> cbrtA24(F32x4 x) {
  constexpr double cbrtOfM[] = {0x1.a10607d4457d4p-10, -0x1.3ed90f77a7b1ep-6, 0x1.abd8e9d19e871p-4,
                                -0x1.4b881fc1aeeb2p-2, 0x1.4a3f9820694dcp-1,  -0x1.c7734539d8f25p-1,
                                0x1.0e47e0eae9fa1p0,   0x1.b42648692af71p-2};
  const ExponentInThirds exponent(exponentFieldOf(x));
  return {exponent.factorsTimes(cbrtOfM, mantissaOf(x)) * exponent.scaleWithSignOf(x), notNormal(x)};
}

// The cube root of any float, as accurate as A24.
inline F32x4 ownCbrtSpecialVec_32f(F32x4 x) {
  const U32x4 small = less(abs(x), Format<float>::smallestNormal);
  const F32x4 root = cbrtA24(select(small, x * 0x1p126f, x)).value;
  return select(equal(x, 0.0f) | notFinite(x), x + x, select(small, root * 0x1p-42f, root));
}

}  // namespace mthvm
