// e^x - 1 on doubles at A26 and A50, each by a polynomial of its own times a power of 2^(1/128).

#include "explog/expm1_64f.h"

namespace mthvm {
namespace {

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

}  // namespace mthvm
