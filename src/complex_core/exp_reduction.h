// e^x = 2^m * 2^(j/256) * e^r, with 256 m + j = n = round(x * 256/ln 2), -128 <= j < 128, and |r| <= ln
// 2/512. The exponential and the hyperbolic functions of extended numbers start from this.
#pragma once

#include "complex_core/extended_math_tables.h"
#include "complex_core/series.h"

namespace mthvm::ext {

struct ExpReduction {
  int m, j;
  Parts r;
};

// For |x| < 2^14. `shorten` chooses the high part of r.
template <class Shorten>
inline ExpReduction reduceByLn2(Extended x, Shorten shorten) {
  constexpr Extended stepsPerUnit = 0x1.71547652b82fep8L;
  constexpr Extended stepHigh = 0x1.62e42ffp-9L;  // 29 bits, so n * stepHigh is exact
  constexpr Extended stepLow = -0x1.718432a1b0e26p-43L;
  const Extended n = nearestInteger(x * stepsPerUnit);
  const int steps = int(n), j = int8_t(steps);
  const Extended a = x - n * stepHigh, correction = n * stepLow;
  const Extended high = shorten(a - correction);
  return {(steps - j) / 256, j, {high, (a - high) - correction}};
}

// The product of r.high and the high part of a table row is then exact.
inline ExpReduction reduceByLn2(Extended x) {
  return reduceByLn2(x, [](Extended r) { return splitAtPlace<31>(r).high; });
}

inline Parts twoToThe256th(int j) { return partsOf(Exp2HiLoTable[128 + j]); }

// e^r = 1 + r + r^2 * (these).
constexpr Extended ExpFromSquare[] = {0.5L, 0x1.555555555540527cp-3L, 0x1.555555555541d22p-5L,
                                      0x1.111116887cd7b904p-7L, 0x1.6c16c87372663782p-10L};

// e^r - 1 - r.high.
inline Extended expBeyondLinear(Parts r) {
  const Extended sum = r.low + r.high, z = sum * sum;
  const auto& c = ExpFromSquare;
  return r.low + z * ((sum * ascending<1, 2>(z, c) + ascending<2, 2>(z, c) * z) + c[0]);
}

// x * 2^m, where that power need not be a normal number.
inline Extended timesPowerOfTwo(Extended x, int m) {
  if (m > -16000 && m < 16000) [[likely]]
    return x * extendedPowerOfTwo(m);
  return m > 0 ? x * extendedPowerOfTwo(m - 8192) * 0x1p8192L : x * extendedPowerOfTwo(m + 8192) * 0x1p-8192L;
}

}  // namespace mthvm::ext
