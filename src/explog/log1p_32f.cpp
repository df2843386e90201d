// ln(1 + x) on floats.

#include "explog/log1p.h"

namespace mthvm {
namespace {

// (ln(1 + r) - r)/r^2, for |r| <= 1/3 and for the special-case routine.
constexpr float curvatureA11[] = {0x1.c25266p-3f, -0x1.11d1fcp-2f, 0x1.54e2cp-2f, -0.5f};
constexpr float curvatureA21[] = {0x1.1b09dap-3f, -0x1.35b3c6p-3f, 0x1.1f9624p-3f, -0x1.515a6ep-3f,
                                  0x1.99c32p-3f,  -0x1.000b1cp-2f, 0x1.555528p-2f, -0.5f};
constexpr float curvature65[] = {-0x1.000b4p-3f, 0x1.249c02p-3f, -0x1.555556p-3f, 0x1.99999ap-3f, -0.25f,
                                 0x1.555556p-2f, -0.5f};

// One polynomial and no table. Worst errors 1568 and 2.1 ulp.
template <auto& curvature, bool mended>
Checked<F32x4> log1pByPolynomial(F32x4 x) {
  const auto [high, low] = onePlus(x);
  const auto [e, rHigh] = reduceAroundOne(high);
  // The low part is scaled by 2^-e to match rHigh. For x = 2^25, high is 2^25 and low is 1, so
  // that e = 25, rHigh = 0 and r = 2^-25.
  const F32x4 r = rHigh + low * fromBits(bits(1.0f) - (e << 23));
  const F32x4 y = toReal(e) * Ln2<float>::whole + lnOnePlus(r, curvature);
  // The upper bound keeps e at 127 or less. At 127 the scale 2^-e becomes 0 and drops a low part
  // too small to matter; at 128 its bits would wrap to -infinity.
  return {signOfArgument<mended>(y, x), wordOutside(high, bits(0x1p-126f), bits(0x1p127f) - 1)};
}

// Worst error 0.62 ulp.
template <bool mended>
Checked<F32x4> log1pA24(F32x4 x) {
  constexpr float ln2High = Ln2<float>::high, ln2Low = 0x1.7f7cp-20f;  // short too: the bias cancels exactly
  constexpr float c2 = -0x1.00006cp-1f, c3 = 0x1.555672p-2f;
  // With 8 bits cleared, high keeps 16, which leaves room in a float's 24 for the product with R.
  const auto onePlusX = onePlus<8>(x, 0x1p-12f);
  const ByWholeReciprocal<8, F32x4> reduced(onePlusX);
  // For a tiny x rHigh is 0, and r is then rLow itself.
  const auto [r, rLow] = fastTwoSum(reduced.rHigh, reduced.rLow);

  const F32x4 e = toReal(exponentBits(onePlusX.high));  // the table takes the bias off
  // R from 128 to 256 picks rows 0 to 128.
  const auto [high, low] = gather(Log1pBiasedTable129f, toInt(reduced.reciprocal) - 128);
  const auto sum = fastTwoSum(e * ln2High + high, r);
  // The largest part comes last, so that the small ones are gathered before the final rounding.
  const F32x4 y = (((e * ln2Low + low) + sum.low) + ((c3 * r + c2) * (r * r) + rLow)) + sum.high;
  // At x = 2^118 the scale in ByWholeReciprocal has the exponent field 246 - 245 = 1, the smallest
  // of a normal number.
  return {signOfArgument<mended>(y, x), beyondLog1pRange(x, 0x1p118f)};
}

constexpr auto ownLog1pSpecial_32f = log1pSpecial<Log1pTable65f, curvature65, float>;

}  // namespace

// A11 differs from A21 only in its polynomial, of four coefficients and not eight.
Status KERNEL ownsLog1p_32f_A11(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    return alignedKernel<8, log1pByPolynomial<curvatureA11, mended()>, ownLog1pSpecial_32f>(src, dst, len);
  });
}

Status KERNEL ownsLog1p_32f_A21(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    return alignedKernel<8, log1pByPolynomial<curvatureA21, mended()>, ownLog1pSpecial_32f>(src, dst, len);
  });
}

Status KERNEL ownsLog1p_32f_A24(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log1pA24<mended()>, ownLog1pSpecial_32f>(src, dst, len); });
}

}  // namespace mthvm
