// e^z of complex floats, four elements at a time: e^x (cos y + i sin y).

#include "complex_core/complex_core.h"
#include "explog/exp_32f.h"
#include "explog/exp_complex.h"

namespace mthvm {
namespace {

// The core's value, rounded to float in the caller's mode.
Status ownExpElement_32fc(const Complex32fc& z, Complex32fc& result) {
  const Complex64fc w = ownCexp({z.re, z.im});
  result = {float(w.re), float(w.im)};
  return overflowOf(z, result);
}

// ---- A11 and A21: in floats --------------------------------------------------------------------------
// e^x as Exp on floats computes it, and y = k pi/2 + w, with the sine and cosine of w from their series.
// Both parts are limited: |x| <= 87.3365479, where e^x is normal, and |y| <= 10000, where k pi/2 in four
// parts leaves an accurate w.

Checked<Complex<F32x4>> expA21(Complex<F32x4> z) {
  constexpr float perUnit = 0x1.45f306p-1f;  // 2/pi
  constexpr float quarter[] = {0x1.92p0f, 0x1.fb4p-12f, 0x1.444p-24f, 0x1.68c234p-39f};
  constexpr float sinSeries[] = {-0x1.9943ep-13f, 0x1.11073ap-7f, -0x1.555546p-3f};
  constexpr float cosSeries[] = {0x1.99eb9cp-16f, -0x1.6c0c34p-10f, 0x1.55554ap-5f, -0.5f};

  // The element routine redoes the lanes out of range. Zeros in their place keep the steps below from
  // raising what the element does not: invalid for a quadrant count beyond the integers, or inf - inf.
  // Only a block that holds such a lane pays for the zeros.
  const U32x4 beyond = magnitudeAbove(z.re, 0x42AEAC50) | magnitudeAbove(z.im, 0x461C4000);
  F32x4 x = z.re, y = z.im;
  if (laneBits(beyond) != 0) [[unlikely]] {
    x = zeroWhere(beyond, x);
    y = zeroWhere(beyond, y);
  }

  const F32x4 e = exp32f::evaluateA24(exp32f::reduce(x));
  const F32x4 k = roundToNearest(y * perUnit);
  const U32x4 quadrant = toInt(k);
  const F32x4 three = ((y - k * quarter[0]) - k * quarter[1]) - k * quarter[2];
  const F32x4 w = three - k * quarter[3], w2 = three * three;
  const F32x4 sine = (horner(w2, sinSeries) * w2 + 1.0f) * w, cosine = horner(w2, cosSeries) * w2 + 1.0f;

  // In an odd quadrant the two swap; the signs follow the quadrant.
  const U32x4 odd = (quadrant & 1) != 0;
  const F32x4 cosY = flipSign(select(odd, sine, cosine), ((quadrant - odd) & 2) << 30);
  const F32x4 sinY = flipSign(select(odd, cosine, sine), ((quadrant + odd) & 2) << 30);
  return {{e * cosY, imaginaryOfZero(y, e * sinY)}, beyond};
}

// ---- A24: in doubles ---------------------------------------------------------------------------------

Checked<Complex<F64x2>> expA24Half(F64x2 re, F64x2 im) {
  constexpr double sinSeries[] = {-0x1.a01a01a01a01ap-13, 0x1.1111111111111p-7, -0x1.5555555555555p-3};
  constexpr double cosSeries[] = {-0x1.6c16c16c16c17p-10, 0x1.5555555555555p-5, -0.5};
  const ModerateParts p(re, im);
  const ExpSteps s(p.x);
  const auto [power, powerLow] = gather(Exp2RelTable64d, s.j);
  const F64x2 poly = ((s.r * 0x1.5555555555555p-3 + 0.5) * s.r) * s.r + s.r;
  const F64x2 e = (power + (poly + powerLow) * power) * s.scale;

  const EighthTurns t(p.y);
  const auto [cosY, sinY] = cosAndSin(t, (horner(t.z, sinSeries) * t.z) * t.w, horner(t.z, cosSeries) * t.z);
  return {{e * (cosY.high + cosY.low), e * (sinY.high + sinY.low)}, p.beyond};
}

// Rounded to float, e^x overflows from about x = 88.72: the core then computes the element, and reports it.
Checked<Complex<F32x4>> expA24(Complex<F32x4> z) {
  const auto low = expA24Half(widenLow(z.re), widenLow(z.im));
  const auto high = expA24Half(widenHigh(z.re), widenHigh(z.im));
  const F32x4 re = narrow(low.value.re, high.value.re), im = narrow(low.value.im, high.value.im);
  const U32x4 beyond = U32x4(_mm_shuffle_ps(__m128(low.special), __m128(high.special), 0x88));
  return {{re, imaginaryOfZero(z.im, im)}, beyond | notFinite(re) | notFinite(im)};
}

}  // namespace

Status KERNEL ownsExp_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision64Mode, 8, expA21, ownExpElement_32fc>(src, dst, len);
}

Status KERNEL ownsExp_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision64Mode, 4, expA24, ownExpElement_32fc>(src, dst, len);
}

}  // namespace mthvm
