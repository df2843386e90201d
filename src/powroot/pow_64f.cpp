// x^y on doubles: Pow and Powx at A50 and A53 (A26 is in pow_64f_a26.cpp).
//
// An infinite or NaN y needs no test of its own: it leaves y log x infinite or NaN, which is out of range.

#include <algorithm>

#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "powroot/pow.h"
#include "powroot/pow_64f_tables.h"
#include "powroot/pow_kernel.h"
#include "powroot/pow_scalar_tables.h"

namespace mthvm {
namespace {

// x^y = 2^(y log2 x), with the logarithm and the product carried in two parts.

constexpr struct {
  double c = 0x1.715474p0;  // log2 e, cut short
  // (log2(1 + u/c) - u) / u
  double log2Series[6] = {-0x1.b4ea0e9419f52p-6, 0x1.7a334ddfc9f86p-5,  -0x1.550472a8bb463p-4,
                          0x1.47fd462b3b816p-3,  -0x1.62e4346694107p-2, 0x1.9c3a6966457eep-24};
  // 2^w = 1 + e1 w + ... + e5 w^5
  double e1 = 0x1.62e42fefa39efp-1, e2 = 0x1.ebfbdff82c58ep-3, e3 = 0x1.c6b08d704a0bfp-5,
         e4 = 0x1.3b2ab6fba4e77p-7, e5 = 0x1.5d87fe78a6731p-10;
} k;

// The high words of the largest |y log2 x| in the vector path: just under 1000 and 1022.
constexpr uint32_t LastPowProduct = 0x408F3FFE, LastPowxProduct = 0x408FEFFE;

// Near x = 1 the logarithm's largest error is the rounding of its series, at most some 1.5 u^2 2^-53; y
// times that costs the power up to about |y| u^2 ulp. From |y| u^2 = 1/4 on, a lane goes to the scalar
// routine, whose logarithm leaves a u below 2^-16. As here |u| < 2^-10.4, no |y| below 2^18 needs it.
constexpr double SeriesCost = 0.25, LeastCostlyY = 0x1p18;

// With x = 2^n m, and the table's f such that m f = c + u for a small u,
// log2 x = n + log2(c/f) + log2(1 + u/c). From m = 1.5 on, m counts as 2 * (m/2), so that nothing cancels
// just below x = 1. Where WatchSeries finds the series too costly for y, the logarithm is a NaN, which the
// range test of the product then sends to the scalar routine.
template <bool WatchSeries>
Pair<F64x2> log2InTwoParts(F64x2 x, [[maybe_unused]] F64x2 y) {
  const U32x4 word = highWords(x);
  const U64x2 j = U64x2(((word & 0xFFE00) + 0x200) >> 10);
  const F64x2 n = toReal(U64x2(I32x4(word - 0x3FE7FE00) >> 20));
  const F64x2 f = gather(PowRcpTable1025d, j);
  const auto [high, low] = gather(PowLog2Table1025d, j);

  // m f = p + e. As f has 23 bits, its products with the halves of m are exact.
  const F64x2 m = significandOf(x);
  const auto [mHigh, mLow] = splitBits<27>(m);
  const F64x2 p = m * f;
  const F64x2 e = mLow * f + (mHigh * f - p);
  const F64x2 r = p - k.c, u = r + e;

  const Pair first = fastTwoSum(n + high, r);
  const Pair second = fastTwoSum(first.high, e);
  F64x2 leading = second.high;  // while the series is still being summed
  if constexpr (WatchSeries) leading = fromBits(bits(leading) | notLess(abs(y * (u * u)), SeriesCost));
  return fastTwoSum(leading, horner(u, k.log2Series) * u + ((second.low + first.low) + low));
}

// 2^(j/128) * 2^w. Worst error found for the power: 0.83 ulp, at x = 0x1.002522561b29fp+0 and
// y = -0x1.5d8753d54c3b8p+19, where y u^2 is near the quarter that sends a lane to the scalar routine and the
// power, 2^-585.0022, lies just under a power of 2.
F64x2 exp2A53(U64x2 j, F64x2 w) {
  const auto [high, low] = gather(Exp2Table128d, j);
  const F64x2 w2 = w * w, w4 = w2 * w2;
  return ((((k.e5 * w + k.e4) * w4 * high + low) + (k.e3 * w + k.e2) * w2 * high) + w * k.e1 * high) + high;
}

// Worst error found for the power: 1.7 ulp.
F64x2 exp2A50(U64x2 j, F64x2 w) {
  const F64x2 high = lookUp(Exp2Table128d, j)[0];
  return high + horner(w, k.e5, k.e4, k.e3, k.e2, k.e1) * (w * high);
}

// y log2 x = n + j/128 + w. The factor 2^n comes last, so that no term before it is subnormal.
template <auto exp2, uint32_t LastProduct>
Checked<F64x2> powFromLog2(F64x2 x, F64x2 y, Pair<F64x2> l) {
  const auto [lHigh, lLow] = splitBits<27>(l.high);
  const auto [yHigh, yLow] = splitBits<27>(y);
  const F64x2 product = yHigh * lHigh;  // exact
  const F64x2 steps = roundToNearest(product * 128);
  const F64x2 w = ((yLow * lHigh + (yHigh * lLow + yLow * lLow)) + l.low * y) + (product - steps * 0x1p-7);

  const U64x2 whole = toInt(steps);
  const F64x2 scale = fromBits(((whole >> 7) + 1023) << 52);
  return {exp2(whole & 127, w) * scale, notPositiveNormal(x) | magnitudeAbove(product, LastProduct)};
}

template <int Width, auto exp2, uint32_t LastProduct, bool WatchSeries = false>
Status kernelByLog2(const auto&... arguments) {
  return powLaneKernel<Width, log2InTwoParts<WatchSeries>, powFromLog2<exp2, LastProduct>, ownPowScalar_64f>(
      arguments...);
}

}  // namespace

Status KERNEL ownsPow_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return kernelByLog2<8, exp2A50, LastPowProduct>(src1, src2, dst, len);
}

// Whether the magnitude of any of the len doubles from x on has a high word above `last`. It reads those
// elements alone and tests them as integers, so that no NaN raises a flag. As a pass over y before the power
// it must cost little beside it: four running maxima, so that no maximum waits for the one before (kept as
// four variables; as an array they stay in memory).
bool anyHighWordAbove(const double* x, int len, uint32_t last) {
  const I32x4 highMagnitude = {0, 0x7FFFFFFF, 0, 0x7FFFFFFF};
  const auto word = [&](int i) { return I32x4(bits(loadPack(x + i))) & highMagnitude; };
  const auto larger = [](I32x4 a, I32x4 b) { return a > b ? a : b; };
  I32x4 a = {}, b = {}, c = {}, d = {};
  int i = 0;
  for (; i <= len - 8; i += 8) {
    a = larger(a, word(i)), b = larger(b, word(i + 2)), c = larger(c, word(i + 4)),
    d = larger(d, word(i + 6));
  }
  for (; i <= len - 2; i += 2) a = larger(a, word(i));
  a = larger(larger(a, b), larger(c, d));
  uint32_t top = std::max(uint32_t(a[1]), uint32_t(a[3]));
  if (i < len) top = std::max(top, uint32_t(loadAs<uint64_t>(x + i) >> 32) & 0x7FFFFFFF);
  return top > last;
}

Status KERNEL ownsPow_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  // Most calls hold no y large enough to need the watch on the series, and in a long one a pass over y
  // spares them its cost; a short one costs less watched. A null src2 or a length below 1 is the
  // skeleton's to report, before it reads anything.
  const bool watch =
      len < 64 || src2 == nullptr || anyHighWordAbove(src2, len, uint32_t(bits(LeastCostlyY) >> 32) - 1);
  return watch ? kernelByLog2<8, exp2A53, LastPowProduct, true>(src1, src2, dst, len)
               : kernelByLog2<8, exp2A53, LastPowProduct>(src1, src2, dst, len);
}

Status KERNEL ownsPowx_64f_A50(const double* src, double y, double* dst, int len) {
  return multiplyOr<X87Untouched, 1, 4>(
      src, y, dst, len, [&] { return kernelByLog2<8, exp2A50, LastPowxProduct>(src, y, dst, len); });
}

Status KERNEL ownsPowx_64f_A53(const double* src, double y, double* dst, int len) {
  return multiplyOr<X87Untouched, 1, 2>(src, y, dst, len, [&] {
    return magnitudeBits(y) < bits(LeastCostlyY)
               ? kernelByLog2<8, exp2A53, LastPowxProduct>(src, y, dst, len)
               : kernelByLog2<8, exp2A53, LastPowxProduct, true>(src, y, dst, len);
  });
}

}  // namespace mthvm
