// x^y on doubles at A26: Pow and Powx. It is compiled apart from the other levels, with the scheduling
// that interleaves the packs of a block; theirs need more registers and lose by it.
//
// An infinite or NaN y needs no test of its own: beyond the exponent test, it leaves y ln x infinite or
// NaN, which is out of range.

#include "kernel/gather.h"
#include "kernel/ln_folded_tables.h"
#include "kernel/polynomial.h"
#include "powroot/pow.h"
#include "powroot/pow_64f_tables.h"
#include "powroot/pow_kernel.h"

namespace mthvm {
namespace {

// x^y = e^(y ln x) in plain doubles.

constexpr struct {
  double lnSeries[3] = {-0.25, 0x1.55555555543c5p-2, -0x1.ffffffffff81fp-2};  // (ln(1 + r) - r) / r^2
  double ln2 = 0x1.62e42fefa39efp-1;
  double stepsPerUnit = 0x1.71547652b82fep11;  // 2048/ln 2
  double slope = 0x1.62f3904051fa1p-12;        // 2^(1/2048) - 1
  uint32_t lastProduct = 0x4086232A;           // the high word of |y ln x|, just under 708.396
  uint32_t lastExponent = 0x7F7FFFFF;          // that of |y|, just under 2^1017; beyond it 1^y is exactly 1
} a26;

// With x = 2^n m and a whole number R near 1024/m, ln x = n ln 2 + ln(1024/R) + ln(1 + r), where
// r = m R/1024 - 1. From R = 724 down, m counts as 2 * (m/2).
F64x2 lnA26(F64x2 x) {
  const F64x2 scaled = fromBits((bits(x) & Format<double>::fractionField) | bits(0x1p-10));  // m/1024
  const F64x2 reciprocal = widenLow(roundToNearest(reciprocalEstimate(narrow(scaled))));
  const F64x2 r = scaled * reciprocal - 1.0;
  const F64x2 n = toReal((bits(x) >> 52) - 1022 + greater(reciprocal, 724.0));  // a mask counts as -1
  const F64x2 centre = gather(Log1pFoldedTable513d, toInt(reciprocal) - 512);
  return ((r + horner(r, a26.lnSeries) * (r * r)) + centre) + n * a26.ln2;
}

// e^t = 2^n * 2^((j + f)/2048) with 0 <= f <= 1, along the chord between two entries of the table.
// Worst error found: 7.4e-9 of the result, nearly all of it the chord's.
Checked<F64x2> powFromLnA26(F64x2 x, F64x2 y, F64x2 ln) {
  const F64x2 t = ln * y;
  const F64x2 g = t * a26.stepsPerUnit;
  const F64x2 steps = roundToNearest(g - 0.5);
  const U64x2 whole = toInt(steps);
  const F64x2 entry = gather(PowExpTable2048d, whole & 2047);
  const F64x2 power = ((g - steps) * a26.slope) * entry + entry;
  return {fromBits(bits(power) + (whole >> 11 << 52)),
          notPositiveNormal(x) | magnitudeAbove(y, a26.lastExponent) | magnitudeAbove(t, a26.lastProduct)};
}

Status kernelA26(const auto&... arguments) {
  return powLaneKernel<8, lnA26, powFromLnA26, ownPowScalar_64f>(arguments...);
}

}  // namespace

Status KERNEL ownsPow_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return kernelA26(src1, src2, dst, len);
}

Status KERNEL ownsPowx_64f_A26(const double* src, double y, double* dst, int len) {
  return multiplyOr<X87Untouched, 1, 4>(src, y, dst, len, [&] { return kernelA26(src, y, dst, len); });
}

}  // namespace mthvm
