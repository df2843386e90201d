// x^y = e^(y ln x) on floats: Pow and Powx.
//
// An infinite or NaN y needs no test of its own: it leaves y ln x infinite or NaN, which is out of range.

#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/ln_centres_tables.h"
#include "kernel/polynomial.h"
#include "powroot/pow.h"
#include "powroot/pow_kernel.h"

namespace mthvm {
namespace {

// ---- A21 and A24 ------------------------------------------------------------------------------------
// The logarithm and the product w = y ln x are doubles.

constexpr struct {
  double lnSeries[3] = {-0.25, 0x1.55555555512c8p-2, -0x1.fffffffffcaaep-2};  // (ln(1 + r) - r) / r^2
  double ln2 = 0x1.62e42fefa39efp-1;
  double stepsPerUnit = 0x1.71547652b82fep7;  // 128/ln 2
  double step = 0x1.62e42fefa39efp-8;
  double oneSixth = 0x1.5555555555555p-3;
  uint32_t lastFast = 0x4055D55C;    // the high word of |w| at 87.3338: e^w is a normal float
  uint32_t lastScalar = 0x4086232B;  // at 708.3965: e^w is a double
} k;

// Lanes 0 and 1 of a vector of floats, and lanes 2 and 3.
using Widened = std::array<F64x2, 2>;

// With x = 2^n m and the nearest centre c = 1 + j/256, ln x = n ln 2 + ln c + ln(1 + r), r = (m - c)/c.
// Just below x = 1 the first two terms cancel exactly.
Widened lnInDouble(F32x4 x) {
  const F32x4 m = significandOf(x);
  const U32x4 centre = (bits(m) + 0x4000) & ~0x7FFFu;
  const auto rows = lookUpWidened(LnCentreTable257d, (centre - bits(1.0f)) >> 15);
  const F32x4 offset = m - fromBits(centre);  // exact
  const F32x4 n = toReal((bits(x) >> 23) - 127);

  const auto ln = [](F64x2 n, F64x2 offset, Rows<double> row) {
    const F64x2 r = offset * row[1];
    return (horner(r, k.lnSeries) * r * r + r) + (n * k.ln2 + row[0]);
  };
  return {ln(widenLow(n), widenLow(offset), rows[0]), ln(widenHigh(n), widenHigh(offset), rows[1])};
}

// e^w = 2^n * 2^(j/128) * e^r, where 128 n + j = steps.
struct Reduced {
  F64x2 steps, r;
};

Reduced reduce(F64x2 w) {
  const F64x2 steps = roundToNearest(w * k.stepsPerUnit);
  return {steps, w - steps * k.step};
}

// The exponential is in floats, with 2^(j/128) = high * (1 + low). Worst error found: 0.56 ulp.
Checked<F32x4> powFromLnA24(F32x4 x, F32x4 y, Widened ln) {
  const Widened w = {widenLow(y) * ln[0], widenHigh(y) * ln[1]};
  const Reduced a = reduce(w[0]), b = reduce(w[1]);
  const U32x4 steps = toInt(narrow(a.steps, b.steps));
  const F32x4 r = narrow(a.r, b.r);

  const auto [high, low] = gather(Exp2Table128f, steps & 127);
  const F32x4 g = 0.5f * (r * r) + (low + r);
  return {
      (g * high + high) * fromBits(((steps >> 7) + 127) << 23),
      wordOutside(x, 0x00800000, 0x7F7FFFFF) | magnitudeAbove(fromBits(highWords(w[0], w[1])), k.lastFast)};
}

// Here the exponential is in doubles too, and the one rounding to float overflows or underflows by itself.
// Beyond the doubles' range a power stands in that rounds to float as the true one would in every mode: the
// largest double, or the least normal one (a subnormal would be read as 0 under denormals-are-zero).
float signedPowerInDouble(float x, float y, float sign) {
  const int lift = isZeroOrSubnormal(x) ? 23 : 0;
  const double w = y * (lnInDouble(splat(x * powerOfTwo<float>(lift)))[0][0] - lift * k.ln2);
  if (highWord(abs(w)) > k.lastScalar) {
    return float(sign * (w < 0 ? Format<double>::smallestNormal : Format<double>::largest));
  }

  const Reduced a = reduce(splat(w));
  const int steps = int(a.steps[0]);
  const double r = a.r[0];
  const double scale = fromBits(bits(powerOfTwo<double>(steps >> 7)) | Exp2MantTable128d[steps & 127]);
  return float((scale + ((k.oneSixth * r + 0.5) * r * r + r) * scale) * sign);
}

// A NaN comes back with its bits, and is not quieted.
[[gnu::flatten]] Status ownPowScalar_32f(const float& x, const float& y, float& result) {
  const Status status = powByCases<signedPowerInDouble>(x, y, result);
  if (isNan(result) && status == StatusNoError) storeAs(&result, isNan(x) ? bits(x) : bits(y));
  return status;
}

// A block with a special lane goes to the scalar routine as a whole, but of the tail only the special lanes.
using Tail = SpecialLanes<powerOfPack<lnInDouble, powFromLnA24, F32x4>, ownPowScalar_32f>;

template <NameHelper name>
Status kernelA24(const auto&... arguments) {
  return runKernel<FpEnvStandard, X87Precision53Mode, 8, powerOfBlock<lnInDouble, powFromLnA24, F32x4, 8>,
                   EveryElement<ownPowScalar_32f>, Tail, Options{.name = name}>(arguments...);
}

// ---- A11 --------------------------------------------------------------------------------------------
// All in floats, and without a table.

constexpr struct {
  uint32_t twoThirds = bits(0x1.555556p-1f);
  // (ln(1 + f) - f) / f^2
  float lnSeries[6] = {0x1.566a18p-3f,  -0x1.84968cp-3f, 0x1.96c58p-3f,
                       -0x1.fe1e1ep-3f, 0x1.555a06p-2f,  -0.5f};
  float ln2High = 0x1.62e4p-1f, ln2Low = 0x1.7f7d1cp-20f;
  float ln2 = 0x1.62e43p-1f, log2e = 0x1.715476p0f;
  float lastFast = 0x1.5d34p6f;  // 87.3008
} a11;

// Two cubics for e^r. That of Pow is 1 at 0; that of Powx spreads its error evenly.
constexpr float PowExpCubic[] = {0x1.52c758p-3f, 0x1.01e5acp-1f, 0x1.0007bcp0f, 1.0f};
constexpr float PowxExpCubic[] = {0x1.586b3ep-3f, 0x1.02926ap-1f, 0x1.fff816p-1f, 0x1.fff61ap-1f};

// x = 2^n (1 + f) with |f| <= 1/3.
F32x4 lnA11(F32x4 x) {
  const U32x4 shifted = bits(x) - a11.twoThirds;
  const F32x4 n = toReal(U32x4(I32x4(shifted) >> 23));
  const F32x4 f = fromBits((shifted & Format<float>::fractionField) + a11.twoThirds) - 1.0f;
  return n * a11.ln2High + (n * a11.ln2Low + (horner(f, a11.lnSeries) * f * f + f));
}

// e^w = 2^n e^r, with n added to the exponent field. Worst error found: 4615 ulp, for x near 4/3.
template <auto& expCubic>
Checked<F32x4> powFromLnA11(F32x4 x, F32x4 y, F32x4 ln) {
  const F32x4 w = y * ln;
  const F32x4 n = roundToNearest(w * a11.log2e);
  return {fromBits(bits(horner(w - n * a11.ln2, expCubic)) + (toInt(n) << 23)),
          wordOutside(x, 0x00800000, 0x7F7FFFFE) | magnitudeAbove(w, bits(a11.lastFast))};
}

Status ownPowxSpecial_32f_A11(const float& x, const float& y, float& result) {
  double wide;
  const Status status = ownPowScalar_64f(x, y, wide);
  result = float(wide);
  return status;
}

template <auto& expCubic, auto special>
Status kernelA11(const auto&... arguments) {
  return powLaneKernel<16, lnA11, powFromLnA11<expCubic>, special>(arguments...);
}

}  // namespace

Status KERNEL ownsPow_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return kernelA11<PowExpCubic, ownPowSpecial_32f_A11>(src1, src2, dst, len);
}

Status KERNEL ownsPow_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return kernelA24<ownErrorPow_32f>(src1, src2, dst, len);
}

Status KERNEL ownsPowx_32f_A11(const float* src, float y, float* dst, int len) {
  return multiplyOr<X87Untouched, 1, 4>(
      src, y, dst, len, [&] { return kernelA11<PowxExpCubic, ownPowxSpecial_32f_A11>(src, y, dst, len); });
}

Status KERNEL ownsPowx_32f_A24(const float* src, float y, float* dst, int len) {
  return multiplyOr<X87Precision53Mode, 2, 2>(src, y, dst, len,
                                              [&] { return kernelA24<ownErrorPowx_32f>(src, y, dst, len); });
}

}  // namespace mthvm
