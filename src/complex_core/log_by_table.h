// The logarithm of an extended number that is not close to 1.
#pragma once

#include "complex_core/extended_math_tables.h"
#include "complex_core/series.h"

namespace mthvm::ext {

// ln(2^k * m) = k ln 2 - ln r + ln(1 + u), where r is close to 1/m and u = m r - 1. The product of r and the
// high part of m is exact.
inline Extended logByTable(int k, uint64_t fraction, Parts m) {
  constexpr Extended ln2 = 0x1.62e42fefa39ef358p-1L;
  static constexpr Extended fromSquare[] = {-0x1.0000000000000082p-1L, 0x1.55555555555557d4p-2L,
                                            -0x1.ffffffffdfcdca5cp-3L, 0x1.9999999968f2c292p-3L,
                                            -0x1.5555f7bcd787bdbap-3L, 0x1.2492fd977e254448p-3L};
  const int j = fraction >> 55;
  const Extended r = toExtended(LogRecipTable[j]);
  const Parts minusLogR = partsOf(LogHiLoTable[j]);
  const Extended uHigh = m.high * r - 1, uLow = m.low * r;
  const Extended u = uHigh + uLow, u2 = u * u;
  return k * ln2 + (((uHigh + minusLogR.high) + (uLow + minusLogR.low)) + u2 * twoChains(u, u2, fromSquare));
}

// ln(2^doublings * x).
inline Extended logByTable(Extended x, int doublings = 0) {
  const Binade binade(x);
  return logByTable(binade.exponent + doublings, binade.fraction, splitAtPlace<31>(binade.scaled(x)));
}

// ln(x.high + x.low).
inline Extended logByTable(Parts x) {
  const Binade binade(x.high + x.low);
  return logByTable(binade.exponent, binade.fraction, {binade.scaled(x.high), binade.scaled(x.low)});
}

}  // namespace mthvm::ext
