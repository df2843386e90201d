// e^z of complex doubles: e^x (cos y + i sin y).

#include "complex_core/complex_core.h"
#include "complex_core/extended_math.h"
#include "explog/exp_complex.h"
#include "kernel/exp2_tables.h"
#include "kernel/extended.h"
#include "kernel/sine_by_table.h"

namespace mthvm {
namespace {

// ---- A53: double-double products -----------------------------------------------------------------------
// e^x and the sine and cosine are each carried as a 26-bit head and a tail, the trigonometric values scaled
// by 2^100, so that the partial products stay normal when one factor is tiny; only the last products, by
// 2^m and 2^-100, round into the subnormal range.

Status ownExpElement_64fc_A53(const Complex64fc& z, Complex64fc& result) {
  result = ownCexp(z);
  return overflowOf(z, result);
}

// The head and tail of a value scaled by 2^100.
Pair<F64x2> scaledHeadAndTail(Pair<F64x2> v) {
  const F64x2 high = v.high * 0x1p100, low = v.low * 0x1p100;
  const F64x2 u = high + low, head = clearLowBits<27>(u);
  return {head, (low - (u - high)) - (head - u)};
}

F64x2 product(Pair<F64x2> e, Pair<F64x2> v, F64x2 scale) {
  const auto [vHigh, vLow] = scaledHeadAndTail(v);
  const F64x2 exact = e.high * vHigh, head = clearLowBits<32>(exact);
  const F64x2 tail = ((e.high * vLow + vHigh * e.low) + e.low * vLow) - (head - exact);
  return ((head * scale) * 0x1p-100) + ((tail * scale) * 0x1p-100);
}

Checked<Complex<F64x2>> expA53(Complex<F64x2> z) {
  constexpr double expSeries[] = {0x1.6c16a1c2a3ffdp-10, 0x1.111123aaf20d3p-7, 0x1.5555555558fccp-5,
                                  0x1.55555555548f8p-3, 0.5};
  constexpr double sinSeries[] = {0x1.71de3a556c734p-19, -0x1.a01a01a01a01ap-13, 0x1.1111111111111p-7,
                                  -0x1.5555555555555p-3};
  constexpr double cosSeries[] = {0x1.a01a01a01a01ap-16, -0x1.6c16c16c16c17p-10, 0x1.5555555555555p-5, -0.5};
  const ModerateParts p(z.re, z.im);
  const ExpSteps s(p.x);
  const auto [power, powerLow] = gather(Exp2RelTable64d, s.j);
  const F64x2 poly = (horner(s.r, expSeries) * s.r) * s.r + s.r;
  const F64x2 rest = (poly + powerLow) * power, sum = power + rest, head = clearLowBits<27>(sum);
  const Pair<F64x2> e = {head, (sum - head) + (rest - (sum - power))};

  const EighthTurns t(p.y);
  const auto [cosY, sinY] = cosAndSin(t, (horner(t.z, sinSeries) * t.z) * t.w, horner(t.z, cosSeries) * t.z);
  return {{product(e, cosY, s.scale), imaginaryOfZero(z.im, product(e, sinY, s.scale))}, p.beyond};
}

// ---- A50 and A26 --------------------------------------------------------------------------------------
// e^x from 2^(j/64) and a quartic; cos |y| and sin |y| from the table of 512 steps, reduced by a multiple of
// pi/256 in three parts up to |y| = 2^16, and exactly beyond. One y beyond sends its block the exact way.

F64x2 expOfReal(F64x2 x) {
  constexpr double series[] = {0x1.111112d9f549bp-7, 0x1.555573f218b93p-5, 0x1.555555555653ep-3,
                               0x1.fffffffffdb3bp-2};
  const ExpSteps s(x);
  const auto [power, powerLow] = gather(Exp2Table65d, s.j);
  const F64x2 e = ((horner(s.r, series) * (s.r * s.r) + s.r) * power + powerLow) + power;
  return e * s.scale;  // e is near 1, and e^x normal: the product is exact
}

template <bool exactly>
Checked<Complex<F64x2>> expA50Pack(Complex<F64x2> z) {
  const auto [step, r, beyond] = exactly ? reduceLarge(abs(z.im)) : reduceModerate(abs(z.im));
  const F64x2 cosY = sineAt<Outputs::Two>(step + 128, r), sinY = sineAt<Outputs::Two>(step, r);
  const F64x2 e = expOfReal(z.re);
  const U64x2 special = magnitudeAbove(z.re, 0x4086232A) | (exactly ? beyond : U64x2{});
  return {{e * cosY, imaginaryOfZero(z.im, e * flipSign(sinY, signBit(z.im)))}, special};
}

Block<Checked<Complex<F64x2>>, 4> expA50(const Block<Complex<F64x2>, 4>& z) {
  // A NaN y is not beyond the moderate range: it gives NaN in both parts.
  if (laneBits(greater(abs(z[0].im), 0x1p16) | greater(abs(z[1].im), 0x1p16))) {
    return {expA50Pack<true>(z[0]), expA50Pack<true>(z[1])};
  }
  return {expA50Pack<false>(z[0]), expA50Pack<false>(z[1])};
}

// The special elements in extended precision. The x87 unit computes in 64 bits for the while, in the
// caller's rounding mode, with its exceptions masked.
[[gnu::noinline]] Complex64fc expInExtended(const Complex64fc& z) {
  const double x = z.re, y = z.im;
  const auto rounded = [](Extended re, Extended im) {
    Complex64fc w;
    storeRounded(w.re, re);
    storeRounded(w.im, im);
    return w;
  };
  if (isZero(y)) return {double(ownExpExt(toExtended(x))), y};  // (e^x, y), whatever x is
  if (!isFinite(y)) {
    const Extended nan = toExtended(y) - toExtended(y);
    if (isNan(x))
      return rounded(toExtended(x) * toExtended(x), toExtended(y) * (toExtended(x) * toExtended(x)));
    if (!isInfinite(x)) return rounded(nan, nan);
    if (!hasSignBit(x)) return rounded(toExtended(x), nan);
    return {0.0, isInfinite(y) ? copySign(0.0, y) : 0.0};
  }
  const auto [sine, cosine] = ownSinCosExt(toExtended(y));
  Extended e;
  if (isFinite(x) && !isZero(x) && abs(x) >= 2048) {
    e = hasSignBit(x) ? Extended(0x1p-16382L) * Extended(0x1p-16382L)
                      : Extended(0x1p16383L) * Extended(0x1p16383L);
  } else {
    e = ownExpExt(toExtended(x));
  }
  return rounded(cosine * e, sine * e);
}

Status ownExpElement_64fc_A50(const Complex64fc& z, Complex64fc& result) {
  const X87Guard<X87Form{0x33F, 0x33F}> guard;
  result = expInExtended(z);
  return overflowOf(z, result);
}

}  // namespace

Status KERNEL ownsExp_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, expA50, ownExpElement_64fc_A50,
                    Options{.tailOneByOne = true}>(src, dst, len);
}

Status KERNEL ownsExp_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision64Mode, 4, expA53, ownExpElement_64fc_A53>(src, dst, len);
}

}  // namespace mthvm
