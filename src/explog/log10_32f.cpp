// log10 x on floats at A11 and A21, each by a polynomial of its own in r with 1 + r near 1.

#include "explog/log10_32f.h"
#include "kernel/extended.h"

namespace mthvm {
namespace {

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

}  // namespace mthvm
