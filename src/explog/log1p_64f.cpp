// ln(1 + x) on doubles.

#include "explog/log1p.h"
#include "kernel/ln_folded_tables.h"

namespace mthvm {
namespace {

constexpr struct {
  double lastFast = 0x1.ffffffffffp1012;  // the scale 2^-10 / 2^e must be normal
  double shortFrom = 0x1p-31;
  double c2 = -0x1.ffffffffff81fp-2, c3 = 0x1.55555555543c5p-2;
  double c4 = -0x1.0000148058ee1p-2, c5 = 0x1.9999cacdb4d0ap-3;
} k;

using Reduced = ByWholeReciprocal<10, F64x2>;

// ln(1 + r) - r + last
F64x2 curvedPart(F64x2 r, F64x2 last) { return horner(r * r, k.c5 * r + k.c4, k.c3 * r + k.c2, last); }

// ln(1 + x) = ofExponent + ofTable + ln(1 + r)
struct Folded {
  F64x2 ofExponent, ofTable, r;
};

Folded fold(Pair<F64x2> onePlusX) {
  const Reduced reduced(onePlusX);
  return {foldedExponent(onePlusX.high, reduced.reciprocal) * Ln2<double>::whole,
          gather(Log1pFoldedTable513d, rowOf<512>(reduced.reciprocal)), reduced.rLow + reduced.rHigh};
}

// Worst error 2.1e6 ulp. A zero gives +0, also when rounding down, where the terms give -0; in the other
// modes they give +0 unmended.
template <bool mended>
Checked<F64x2> log1pA26(F64x2 x) {
  const auto [ofExponent, ofTable, r] = fold(onePlus(x));
  const F64x2 y = (k.c3 * r + k.c2) * (r * r) + ((r + ofTable) + ofExponent);
  return {mended ? zeroWhere(equal(x, 0.0), y) : y, beyondLog1pRange(x, k.lastFast)};
}

// Worst error 2.6 ulp.
template <bool mended>
Checked<F64x2> log1pA50(F64x2 x) {
  const auto [ofExponent, ofTable, r] = fold(onePlus<10>(x, k.shortFrom));
  return {signOfArgument<mended>((curvedPart(r, r) + ofTable) + ofExponent, x),
          beyondLog1pRange(x, k.lastFast)};
}

// Worst error 0.75 ulp.
template <bool mended>
Checked<F64x2> log1pA53(F64x2 x) {
  constexpr double ln2High = 0x1.62e42fefap-1,
                   ln2Low = 0x1.cf79abc9ep-40;  // both short: the bias cancels exactly
  const auto onePlusX = onePlus<10>(x, k.shortFrom);
  const Reduced reduced(onePlusX);
  const auto [r, rLow] = fastTwoSum(reduced.rHigh, reduced.rLow);

  const F64x2 e = toReal(exponentBits(onePlusX.high));  // the table takes the bias off
  const auto [high, low] = gather(Log1pBiasedTable513d, rowOf<512>(reduced.reciprocal));
  const auto sum = fastTwoSum(e * ln2High + high, r);
  const F64x2 y = (sum.low + curvedPart(r, (e * ln2Low + low) + rLow)) + sum.high;
  return {signOfArgument<mended>(y, x), beyondLog1pRange(x, k.lastFast)};
}

constexpr auto ownLog1pSpecial_64f = log1pSpecial<LnTable65d, LnCurvature65d, double>;

}  // namespace

Status KERNEL ownsLog1p_64f_A26(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log1pA26<mended()>, ownLog1pSpecial_64f>(src, dst, len); });
}

Status KERNEL ownsLog1p_64f_A50(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log1pA50<mended()>, ownLog1pSpecial_64f>(src, dst, len); });
}

Status KERNEL ownsLog1p_64f_A53(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log1pA53<mended()>, ownLog1pSpecial_64f>(src, dst, len); });
}

}  // namespace mthvm
