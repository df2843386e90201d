// e^x - 1 on doubles.

#include "explog/expm1.h"
#include "kernel/exp2_tables.h"

namespace mthvm {
namespace {

constexpr struct Constants {
  static constexpr double lastFast = 0x1.61da04cbafe43p9;  // 707.70327135170407, just below 1021 ln 2
  static constexpr double stepsPerUnit = 0x1.71547652b82fep7, step = 0x1.62e42fefa39efp-8;
  static constexpr double stepHigh = 0x1.62e42fef8p-8, stepLow = 0x1.1cf79abc9e3b4p-43;
  static constexpr double c2 = 0x1.ffffffffffe5cp-2, c3 = 0x1.555555555541dp-3;
  static constexpr double c4 = 0x1.55555c2a9c0f3p-5, c5 = 0x1.1111168877f38p-7;
  static constexpr auto& table = Exp2HalfTable128d;

  static F64x2 curvature(F64x2 r) { return (c5 * r + c4) * (r * r) + (c3 * r + c2); }
} k;

// Worst error 5.2e6 ulp.
template <bool mended>
Checked<F64x2> expm1A26(F64x2 x) {
  const F64x2 n = roundToNearest(x * k.stepsPerUnit);
  const F64x2 r = x - n * k.step;
  const F64x2 p = (k.c3 * r + k.c2) * (r * r) + r;
  const auto [j, scale] = splitSteps<128>(n);
  const F64x2 power = fromBits(gather(Exp2MantTable128d, j) | bits(scale));
  return expm1Result<mended>(x, power * p + (power - 1.0), k.lastFast);
}

// Worst error 3.0 ulp.
template <bool mended>
Checked<F64x2> expm1A50(F64x2 x) {
  const F64x2 n = roundToNearest(x * k.stepsPerUnit);
  const F64x2 r = (x - n * k.stepHigh) - n * k.stepLow;
  const F64x2 p = k.curvature(r) * (r * r) + r;
  const auto [j, scale] = splitSteps<128>(n);
  const auto [high, low] = gather(k.table, j);
  const F64x2 lessOne = low * scale + (high * scale - 1.0);
  return expm1Result<mended>(x, (lessOne + 1.0) * p + lessOne, k.lastFast);
}

// Worst error 0.61 ulp.
template <bool mended>
constexpr auto expm1A53 = expm1InTwoParts<Constants, F64x2, mended>;
constexpr auto ownExpm1Special_64f = expm1Special<double>;

}  // namespace

Status KERNEL ownsExpm1_64f_A26(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, expm1A26<mended()>, ownExpm1Special_64f>(src, dst, len); });
}

Status KERNEL ownsExpm1_64f_A50(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, expm1A50<mended()>, ownExpm1Special_64f>(src, dst, len); });
}

Status KERNEL ownsExpm1_64f_A53(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<4, expm1A53<mended()>, ownExpm1Special_64f>(src, dst, len); });
}

}  // namespace mthvm
