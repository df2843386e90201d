// asinh x = ln(a + sqrt(a^2 + 1)) for a = |x|, with the sign of x, on floats and doubles.

#include "hyperbolic/logarithm.h"
#include "hyperbolic/piecewise.h"
#include "hyperbolic/two_stages.h"
#include "kernel/exact.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// ---- Floats, A11 ------------------------------------------------------------------------------------

// ln(2^Doublings y).
template <int Doublings>
F32x4 roughLn(F32x4 y) {
  constexpr float lnOfMantissa[] = {-0x1.308264p-4f, 0x1.1a50c2p-1f, -0x1.b1cde2p0f, 0x1.8414bcp1f,
                                    -0x1.d07bdp0f};
  const auto [e, m] = factor(y);
  return horner(m, lnOfMantissa) + (Doublings ? e + float(Doublings) : e) * ln2<F32x4>;
}

// An odd polynomial up to 1.2, and beyond it the bare estimate of the root. Worst error 3664 ulp.
Checked<F32x4> asinhA11(F32x4 x) {
  constexpr float series[] = {-0x1.86a53ap-7f, 0x1.cdc92ep-5f, -0x1.4de13ep-3f};
  constexpr float lastBySeries = 1.2f;
  constexpr float lastFast = 0x1.fffffcp63f;  // up to here a^2 + 1 is finite even when rounding up

  const F32x4 a = abs(x), a2 = a * a, radicand = a2 + 1.0f;
  const F32x4 bySeries = a + (horner(a2, series) * a2) * a;
  const F32x4 byLn = roughLn<0>(radicand * rsqrtEstimate(radicand) + a);
  return {copySign(select(greater(a, lastBySeries), byLn, bySeries), x), magnitudeAbove(x, bits(lastFast))};
}

// Where the square would overflow, asinh a = ln 2a.
F32x4 asinhHugeA11(F32x4 x) { return select(notFinite(x), x, copySign(roughLn<1>(abs(x)), x)); }

// ---- Floats, A21 and A24 ----------------------------------------------------------------------------

F32x4 asinhModerate(F32x4 a) { return select(less(a, 0x1p-27f), a, lnOfRootSumInDouble<1>(a)); }

// Worst error 0.95 ulp.
Checked<F32x4> asinhA24(F32x4 x) {
  const F32x4 a = abs(x);
  return {copySign(piecewise<asinhModerate, lnOfRootSum<1>>(less(a, 4.0f), a), x), notFinite(x)};
}

Status ownAsinhSpecial_32f(const float& x, float& result) {
  result = x;
  return StatusNoError;
}

// ---- Doubles, A26 and A50 ---------------------------------------------------------------------------

F64x2 asinhByRational(F64x2 a) {
  constexpr double numerator[] = {0x1.8add257fc31f7p-10, 0x1.ca46d660d7c6ap-6, 0x1.0a1391bde5bb6p-3,
                                  0x1.b4582678959e9p-3, 0x1.cd7e29a3e40cfp-4};
  constexpr double denominator[] = {0x1.10652f7833f08p-9, 0x1.f68b8b733c2abp-5, 0x1.d3e498446ac63p-2,
                                    0x1.4f834a35023a5p0,  0x1.95229a47b1877p0,  0x1.5a1e9f3aeb0cap-1};
  const F64x2 a2 = a * a;
  return a - ((a2 * horner(a2, numerator)) / horner(a2, denominator)) * a;
}

// ln y = e ln 2 - ln r + ln(1 + f), with f = m r - 1. Both r and the high part of m are short, so that the
// high part of f, and its sum with those of the two logarithms, are exact. Where the square would overflow,
// asinh a = ln a + ln 2.
F64x2 asinhByLn(F64x2 a) {
  constexpr double lnTail[] = {0x1.24998090dc555p-3,  -0x1.555c54dd57d75p-3, 0x1.9999998867a53p-3,
                               -0x1.fffffff201e13p-3, 0x1.55555555555a7p-2,  -0x1.000000000001cp-1};
  constexpr double ln2High = AsinhLogTable65d[64][2], ln2Low = AsinhLogTable65d[64][3];
  constexpr double firstHuge = 1e154;

  const U64x2 huge = greaterEqual(a, firstHuge);
  const auto [e, m] = factor(select(huge, a, a + sqrt(a * a + 1.0)));
  const U64x2 j = (bits(m) - bits(1 - 0x1p-8)) >> 46;  // 64 (m - 1), rounded to nearest
  const auto [r, high, low] = lookUp(AsinhLogTable65d, j).columns<1, 3>();

  const auto [mHigh, mLow] = splitBits<21>(m);
  const F64x2 fHigh = mHigh * r - 1.0, fLow = mLow * r;
  const F64x2 f = fHigh + fLow;
  const F64x2 rest = ((f * f) * oddPlusEven(f, lnTail) + (e * ln2Low + low)) + fLow;
  return (rest + ((e * ln2High + high) + fHigh)) + keepWhere(huge, splat(ln2<F64x2>));
}

// Worst error 2.1 ulp.
Checked<F64x2> asinhA50(F64x2 x) {
  const F64x2 a = abs(x);
  return {copySign(piecewise<asinhByRational, asinhByLn>(less(a, 0.5625), a), x), notFinite(x)};
}

Status asinhOfNonFinite(const double& x, double& result) {
  result = x + x;
  return StatusNoError;
}

// ---- Doubles, A53 -----------------------------------------------------------------------------------

// Worst error 0.86 ulp.
struct AsinhA53 : LnOfRootSum<1> {
  static constexpr double first = 0x1p-9;

  static U64x2 outside(F64x2 x) {
    return wordOutside(abs(x), highWord(first), highWord(Format<double>::largest));
  }
};

Status ownAsinhSpecial_64f(const double& x, double& result) {
  constexpr double series[] = {3.0 / 40, -1.0 / 6};
  if (!isFinite(x)) return asinhOfNonFinite(x, result);
  if (abs(x) < AsinhA53::first) {
    byOddSeries(x, series, result);
  } else {
    byLogarithm<AsinhA53>(x, result);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsAsinh_32f_A11(const float* src, float* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 8, asinhA11, asinhHugeA11>(src, dst, len);
}

Status KERNEL ownsAsinh_32f_A24(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, asinhA24, ownAsinhSpecial_32f>(src, dst, len);
}

Status KERNEL ownsAsinh_64f_A50(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 4, asinhA50, asinhOfNonFinite>(src, dst, len);
}

Status KERNEL ownsAsinh_64f_A53(const double* src, double* dst, int len) {
  return twoStageKernel<AsinhA53, ownAsinhSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
