// log10 x on floats.

#include "explog/log10.h"
#include "kernel/extended.h"

namespace mthvm {
namespace {

constexpr struct {
  float whole = 0x1.344136p-2f;
  float high = 0x1.3442p-2f, low = -0x1.95ecp-19f;  // e * high is exact
} log10Of2;

// e log10 2 + log10(1 + r), with 1 + r between 1/sqrt 2 and sqrt 2. Worst error 968 ulp.
template <bool mended = true>
Checked<F32x4> log10A11(F32x4 x) {
  constexpr float c[] = {0x1.3c68b4p-4f, -0x1.e4e7dap-4f, 0x1.2b54f2p-3f, -0x1.bc2774p-3f, 0x1.bcb35ep-2f};
  const auto [e, r] = reduceAroundOne(x, 0x1.6a09e6p-1f);
  return {zeroAtOne<mended>(x, horner(r, c) * r + toReal(e) * log10Of2.whole), notPositiveNormal(x)};
}

Status ownLog10Element_32f_A11(const float& x, float& result) {
  storeRounded(result, x87ScaledLog2(log10Of2.whole, toExtended(x)));
  return x87LogStatus(x);
}

// The same with |r| <= 1/3, and the coefficients in pairs. Worst error 2.6 ulp.
template <bool mended = true>
Checked<F32x4> log10A21(F32x4 x) {
  constexpr float c[] = {0,
                         0x1.bcb7b2p-2f,
                         -0x1.bcb78ap-3f,
                         0x1.2879cap-3f,
                         -0x1.bcdc4p-4f,
                         0x1.64172cp-4f,
                         -0x1.23f64ep-4f,
                         0x1.eea62ep-5f,
                         -0x1.1200e6p-4f,
                         0x1.00c768p-4f};  // by power
  const auto [e, r] = reduceAroundOne(x);
  const F32x4 curvature = horner(r * r, c[9] * r + c[8], c[7] * r + c[6], c[5] * r + c[4], c[3] * r + c[2]);
  const F32x4 p = (curvature * r + c[1]) * r;
  return {zeroAtOne<mended>(x, toReal(e) * log10Of2.high + (p + toReal(e) * log10Of2.low)),
          notPositiveNormal(x)};
}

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

struct Subnormal {
  static constexpr auto& table = Log10Table65f;
  static constexpr int shift = 40;
  static constexpr float splitter = 0x1p13f, ofTwoHigh = 0x1.34p-2f, ofTwoLow = 0x1.04d428p-12f;
  static constexpr float slope[] = {-0x1.56bb5cp-59f, 0x1.54b7fap-52f, -0x1.593316p-45f, 0x1.67ce02p-38f,
                                    -0x1.86a772p-31f, 0x1.c46cccp-24f, -0x1.26bab4p-16f, -0x1.fep-1f};
};

constexpr auto ownLog10Special_32f = log10Special<Subnormal, float>;

}  // namespace

// A block with a special element goes to the x87 unit whole; of the tail, only the special elements do.
Status KERNEL ownsLog10_32f_A11(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    constexpr auto formula = log10A11<mended()>;
    using Redo = EveryElement<ownLog10Element_32f_A11>;
    using Ends = SpecialLanes<formula, ownLog10Element_32f_A11>;
    return runKernel<FpEnvStandard, X87MaskAll, 8, formula, Redo, Ends, Options{.name = ownErrorLog10_32f}>(
        src, dst, len);
  });
}

Status KERNEL ownsLog10_32f_A21(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<4, log10A21<mended()>, ownLog10Special_32f>(src, dst, len); });
}

Status KERNEL ownsLog10_32f_A24(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, log10A24<mended()>, ownLog10Special_32f>(src, dst, len); });
}

}  // namespace mthvm
