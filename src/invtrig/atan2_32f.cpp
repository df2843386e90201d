// The angle of a point, on floats: Atan2 and Arg.

#include "invtrig/atan2.h"

namespace mthvm {
namespace {

// One Newton step on the reciprocal. Worst error 3774 ulp.
Checked<F32x4> atan2A11(F32x4 y, F32x4 x) {
  constexpr float series[] = {-0x1.64904p-5f, 0x1.3c9036p-3f, -0x1.4d5146p-2f, 0x1.ffe28ap-1f};
  const Octant<F32x4> octant = {y, x};
  const F32x4 d = octant.denominator(), r = reciprocalEstimate(d);
  const F32x4 t = octant.numerator() * (r * (2.0f - d * r));
  return {octant.angle(atanSeries(t, series)), extremeOperands(y, x)};
}

// Worst error 3.4 ulp.
Checked<F32x4> atan2A21(F32x4 y, F32x4 x) {
  constexpr float series[] = {0x1.64598p-9f,   -0x1.fe4c62p-7f, 0x1.578708p-5f,
                              -0x1.30ec52p-4f, 0x1.b2c8e8p-4f,  -0x1.22c3fp-3f,
                              0x1.996f3ep-3f,  -0x1.555492p-2f, 1.0f};
  const Octant<F32x4> octant = {y, x};
  const F32x4 t = octant.numerator() / octant.denominator();
  return {octant.angle(atanSeries(t, series)), extremeOperands(y, x)};
}

// ---- A24 --------------------------------------------------------------------------------------------

// The break points after 0, and the ratios at which they take over. The last is infinity. For the others,
// y and c x are within a factor of 2, so that their difference is exact.
constexpr struct {
  float from[4] = {0.375f, 0x1.70a3d8p-1f, 1.75f, 2.6875f};
  F32x4 c = {0.5f, 1.0f, 2.0f, 1.0f};
  F32x4 high = {0x1.dac67p-2f, 0x1.921fbp-1f, 0x1.1b6e2p0f, 0x1.921fbp0f};
  F32x4 low = {0x1.586edp-28f, 0x1.5110bp-23f, -0x1.b451p-22f, 0x1.5110bp-22f};
} breaks;

BreakPoint<F32x4> breakPointOf(F32x4 y, F32x4 x) {
  const auto reaches = [&](int i) { return lessEqual(breaks.from[i] * x, y); };
  const U32x4 atInfinity = less(breaks.from[3] * x, y);
  const U32x4 index = ~((reaches(0) + reaches(1)) + (reaches(2) + atInfinity));  // -1 for c = 0
  return {pick(breaks.c, index), {pick(breaks.high, index), pick(breaks.low, index)}, atInfinity};
}

// n/d to about 46 bits, from an estimate r of 1/d: with e = 1 - d r, 1/d = r (1 + e)(1 + e^2)...
// The high part fits a float.
Pair<F64x2> quotientInDouble(F64x2 n, F64x2 d, F64x2 r) {
  const F64x2 e = 1.0 - d * r;
  return splitBits<29>(n * ((r * e + r) * (e * e + 1.0)));
}

Pair<F32x4> quotient(F32x4 n, F32x4 d) {
  const F32x4 r = reciprocalEstimate(d);
  const Pair first = quotientInDouble(widenLow(n), widenLow(d), widenLow(r));
  const Pair second = quotientInDouble(widenHigh(n), widenHigh(d), widenHigh(r));
  return {narrow(first.high, second.high), narrow(first.low, second.low)};
}

// Worst error 0.85 ulp, and 1 ulp for a subnormal result.
Checked<F32x4> atan2A24(F32x4 y, F32x4 x) {
  constexpr float series[] = {0x1.5c2652p-4f, -0x1.1e9c9cp-3f, 0x1.995476p-3f, -0x1.5554d8p-2f};
  constexpr Pair<float> pi = {0x1.921fcp1f, -0x1.5777a6p-20f};
  const BreakPoint point = breakPointOf(abs(y), abs(x));
  const Pair t = quotient(point.numerator(abs(y), abs(x)), point.denominator(abs(y), abs(x)));
  const F32x4 s = t.high * t.high;
  return {sumIntoQuadrant(point, t, (s * oddPlusEven(s, series)) * t.high, y, x, pi), extremeOperands(y, x)};
}

// ---- Arg --------------------------------------------------------------------------------------------

Status ownArgSpecial_32fc(const Complex32fc& z, float& result) {
  return ownAtan2Special_32f(z.im, z.re, result);
}

template <auto formula>
Status argKernel(const Complex32fc* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, argBy<formula, F32x4>, ownArgSpecial_32fc>(src, dst, len);
}

}  // namespace

Status KERNEL ownsAtan2_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return alignedKernel<8, atan2A11, ownAtan2Special_32f>(src1, src2, dst, len);
}

Status KERNEL ownsAtan2_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return alignedKernel<8, atan2A21, ownAtan2Special_32f>(src1, src2, dst, len);
}

Status KERNEL ownsAtan2_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return alignedKernel<8, atan2A24, ownAtan2Special_32f>(src1, src2, dst, len);
}

Status KERNEL ownsArg_32fc_A11(const Complex32fc* src, float* dst, int len) {
  return argKernel<atan2A11>(src, dst, len);
}

Status KERNEL ownsArg_32fc_A21(const Complex32fc* src, float* dst, int len) {
  return argKernel<atan2A21>(src, dst, len);
}

Status KERNEL ownsArg_32fc_A24(const Complex32fc* src, float* dst, int len) {
  return argKernel<atan2A24>(src, dst, len);
}

}  // namespace mthvm
