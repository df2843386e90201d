// e^x of an extended number.

#include "complex_core/exp_reduction.h"

namespace mthvm {

using namespace ext;

namespace {

// With t = 2^(j/256), the result is 2^m * t * (1 + r.high + q), so q has to stand for e^r - 1 -
// r.high.
Extended expByTable(Extended x) {
  const auto [m, j, r] = reduceByLn2(x);
  const Extended q = expBeyondLinear(r);
  const Parts t = twoToThe256th(j);
  const Extended high = t.high + t.high * r.high;
  // The small terms are summed among themselves first, so that their rounding errors stay far
  // below the last bit of high.
  return timesPowerOfTwo(high + (t.low + (t.low * (r.high + q) + t.high * q)), m);
}

}  // namespace

// Without the range tests of ownExpExt: ownCexp calls it for 2^-5 <= |x| < 2^13 = 8192, well short
// of the 11356 where the result overflows.
Extended ownExpOfModerateExt(Extended x) { return expByTable(x); }

Extended ownExpExt(Extended x) {
  constexpr Extended firstInfinite = 0x1.62e42fefa39ef358p13L;  // 16384 ln 2
  constexpr Extended firstZero = -0x1.6441888ed38403dp13L;      // -16447 ln 2
  // From x^2 on.
  static constexpr Extended eightTerms[] = {0.5L,
                                            0x1.5555555555555556p-3L,
                                            0x1.555555555555e948p-5L,
                                            0x1.111111111111a504p-7L,
                                            0x1.6c16c16aa4e1e462p-10L,
                                            0x1.a01a019e50b4aa42p-13L,
                                            0x1.a01c516ba2868cd6p-16L,
                                            0x1.71e05454b977a8f4p-19L};
  static constexpr Extended fourTerms[] = {0x1.fffffffffffffd28p-2L, 0x1.5555555555555216p-3L,
                                           0x1.55555582d82d85dcp-5L, 0x1.111111381381385p-7L};
  static constexpr Extended twoTerms[] = {0x1.0000000000aaaaaap-1L, 0x1.5555555556666666p-3L};
  constexpr Extended oneTerm = 0x1.0000000000000002p-1L;

  // Negated so that a NaN fails it as well; being neither above nor below 0, it ends in invalid.
  if (!(x > firstZero && x < firstInfinite)) return x > 0 ? Infinity : x < 0 ? 0 : invalid(x);
  const Extended y = abs(x), z = x * x;
  if (y >= 0x1p-5L) return expByTable(x);
  if (y >= 0x1p-11L) return (1 + x) + z * twoChains(x, z, eightTerms);
  if (y >= 0x1p-18L) return (1 + x) + x * twoChainsFromLinear(x, z, fourTerms);
  if (y >= 0x1p-26L) return 1 + (x + ascending(x, twoTerms) * x * x);
  // Below 2^-67, x^2 / 2 is less than 2^-68 of x and cannot matter to a sum with 1.
  return 1 + (y >= 0x1p-67L ? x + oneTerm * x * x : x);
}

}  // namespace mthvm
