// log10 x on floats at A24, by a table of log10 at the reciprocals of whole numbers.

#include "explog/log10_32f.h"

namespace mthvm {
namespace {

// With a whole number R near 222/m, log10 m = log10(222/R) + log10(1 + r/unit), where r = m R/512 - unit.
// The unit 111/256 is so near log10 e that the last term is r and a small rest. Worst error 0.77 ulp.
template <bool mended = true>
Checked<F32x4> log10A24(F32x4 x) {
  constexpr float unit = 111.0f / 256;
  constexpr float rest[] = {0x1.c6a206p0f, -0x1.27afc8p0f, 0x1.a7a6ccp-10f};
  const F32x4 q = significand(x, 0x1p-9f);
  const F32x4 reciprocal = roundToNearest(unit * reciprocalEstimate(q));
  const auto [qHigh, qLow] = splitBits<8>(q);
  const F32x4 r = (qHigh * reciprocal - unit) + qLow * reciprocal;  // both terms are exact

  const F32x4 e = toReal(exponentBits(x));  // the table takes the bias off
  const auto [high, low] = gather(Log10BiasedTable112f, toInt(reciprocal) - 111);
  const auto sum = fastTwoSum(e * log10Of2.high + high, r);
  const F32x4 y = ((horner(r, rest) * r + (e * log10Of2.low + low)) + sum.low) + sum.high;
  return {zeroAtOne<mended>(x, y), notPositiveNormal(x)};
}

}  // namespace

Status KERNEL ownsLog10_32f_A24(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log10A24<mended()>, ownLog10Special_32f>(src, dst, len); });
}

}  // namespace mthvm
