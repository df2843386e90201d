// ln z of complex floats: ln|z| = ln(re^2 + im^2) / 2 and arg z, eight elements at a time.
//
// |z|^2 is formed in double from the exact squares of the parts, so it neither overflows nor underflows
// while both parts lie in [2^-125, 2^123). Other elements are special, and the complex core computes them.

#include "complex_core/complex_core.h"
#include "explog/complex_logarithm_tables.h"
#include "kernel/angles.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

// ---- The parts in range -----------------------------------------------------------------------------

// Whether a part lies outside [2^-125, 2^123): zeros, subnormals, infinities and NaNs among them.
U32x4 outsideRange(F32x4 part) { return (magnitudeBits(part) - 0x01000000) > 0x7BFFFFFF; }

// |z|^2 in two packs of doubles, lanes 0 and 1, then 2 and 3; the squares are exact.
struct Squares {
  F64x2 re[2], im[2];

  explicit Squares(Complex<F32x4> z) {
    const F64x2 x[2] = {widenLow(z.re), widenHigh(z.re)}, y[2] = {widenLow(z.im), widenHigh(z.im)};
    for (int h = 0; h < 2; ++h) re[h] = x[h] * x[h], im[h] = y[h] * y[h];
  }
  F64x2 sum(int h) const { return re[h] + im[h]; }
  // |z|^2 - 1 without cancellation: the difference is exact.
  F64x2 sumMinusOne(int h) const { return (max(re[h], im[h]) - 1.0) + min(re[h], im[h]); }
};

// Where |z|^2 is more than 0.03 from 1, ln |z|^2 comes from its exponent and a table.
U32x4 farFromOne(const F64x2 s[2]) {
  const auto far = [](F64x2 x) { return abs(x - 1.0) > 0x1.eb851eb851eb8p-6; };
  return U32x4(_mm_shuffle_ps(__m128(far(s[0])), __m128(far(s[1])), 0x88));
}

// ---- ln |z|^2 by the table, at A21 and A24 ------------------------------------------------------------
// s = 2^e m with 1 <= m < 2, m = mHigh + mLow with 8 fraction bits in mHigh, and c near 1/m from the table:
// ln s = e ln 2 - ln c + ln(1 + r), r = m c - 1. mHigh c - 1 is exact.

F32x4 lnByTable(const F64x2 s[2]) {
  constexpr float ln2High = 0x1.628p-1f, ln2Low = 0x1.90bfbep-11f;  // e * ln2High is exact
  const U32x4 high = highWords(s[0], s[1]);
  const F32x4 e = toReal((high >> 20) - 1023);
  const U32x4 k = ((high & 0x000FE000) + 0x00002000) >> 14;

  const F64x2 m[2] = {fromBits((bits(s[0]) & 0x000FFFFFFFFFFFFF) | bits(1.0)),
                      fromBits((bits(s[1]) & 0x000FFFFFFFFFFFFF) | bits(1.0))};
  const F64x2 mHigh[2] = {fromBits(bits(m[0]) & 0xFFFFF00000000000),
                          fromBits(bits(m[1]) & 0xFFFFF00000000000)};
  const F32x4 mHighF = narrow(mHigh[0], mHigh[1]), mLow = narrow(m[0] - mHigh[0], m[1] - mHigh[1]);

  const auto [tableHigh, tableLow, c] = gather(ComplexLnTable65f, k);
  const F32x4 u = mHighF * c - 1.0f, mLowC = mLow * c;
  const F32x4 r = u + mLowC;
  const F32x4 p = horner(r, -0.25f, 0x1.555556p-2f, -0.5f) * (r * r);
  return ((p + (e * ln2Low + tableLow)) + mLowC) + (e * ln2High + (tableHigh + u));
}

// ---- ln |z|^2 at A11: a polynomial on [0.7071, 1.4143) ------------------------------------------------

F32x4 lnByPolynomial(const F64x2 s[2]) {
  constexpr float ln1p[] = {0x1.6c4780p-3f, -0x1.172256p-2f, 0x1.589e54p-2f, -0x1.ff59f0p-2f, 0x1.fffb06p-1f};
  const U32x4 high = highWords(s[0], s[1]);
  const U32x4 top = high & 0x000FFFFF;
  const U32x4 carry = (top + 0x00095F61) & 0x00100000;  // set where the significand is at least sqrt 2
  const F32x4 x = fromBits((top << 3) | (0x3F800000 - (carry << 3)));  // exponent field 0x7F, or 0x7E
  const F32x4 f = x - 1.0f;
  // The biased exponent, with the carry, as the low bits of 2^23.
  const F32x4 e = fromBits((((high & 0xFFF00000) + carry) >> 20) | 0x4B000000) - 0x1.0007fep23f;
  return horner(f, ln1p) * f + e * 0x1.62e430p-1f;
}

// ---- ln |z|^2 near 1, from t = |z|^2 - 1 --------------------------------------------------------------

F32x4 lnNearOneA11(const Squares& q) {
  const F32x4 t = narrow(q.sumMinusOne(0), q.sumMinusOne(1));
  return t * (0x1.0009dap0f + -0x1.0013b6p-1f * t);
}

F32x4 lnNearOneA21(const Squares& q) {
  const F32x4 t = narrow(q.sumMinusOne(0), q.sumMinusOne(1));
  return t * horner(t, -0x1.002f50p-2f, 0x1.5584a4p-2f, -0x1.fffffep-2f, 1.0f);
}

F32x4 lnNearOneA24(const Squares& q) {
  constexpr double ln1p[] = {-0x1.002f5040e29d7p-2, 0x1.5584a45eeef6fp-2, -0x1.fffffd7f0886ap-2,
                             0x1.ffffff513801bp-1};
  const auto ln = [&](F64x2 t) { return t * horner(t, ln1p); };
  return narrow(ln(q.sumMinusOne(0)), ln(q.sumMinusOne(1)));
}

// ---- arg z --------------------------------------------------------------------------------------------
// With x = |re| and y = |im|, the angle theta = arg(x + iy) in [0, pi/2] is atan of a quotient in [-1, 1]
// plus an offset. Then re < 0 gives pi - theta, and the sign of im that of the result.

// Two intervals: y <= x gives atan(y/x), y > x gives pi/2 + atan(-x/y).
struct Octant {
  F32x4 n, d, offset;

  explicit Octant(Complex<F32x4> z) {
    const F32x4 x = abs(z.re), y = abs(z.im);
    const U32x4 steep = y > x;
    n = select(steep, -x, y);
    d = select(steep, y, x);
    offset = keepWhere(steep, splat(HalfPi<F32x4>.high));
  }
};

F32x4 argA21(Complex<F32x4> z) {
  constexpr float even[] = {0x1.645980p-9f, 0x1.578708p-5f, 0x1.b2c8e8p-4f, 0x1.996f3ep-3f, 1.0f};
  constexpr float odd[] = {-0x1.fe4c62p-7f, -0x1.30ec52p-4f, -0x1.22c3f0p-3f, -0x1.555492p-2f};
  const Octant o(z);
  const F32x4 t = o.n / o.d, t2 = t * t, t4 = t2 * t2;
  const F32x4 theta = (t2 * horner(t4, odd) + horner(t4, even)) * t + o.offset;
  return intoQuadrant(theta, z.im, z.re);
}

F32x4 argA11(Complex<F32x4> z) {
  const Octant o(z);
  const F32x4 r = reciprocalEstimate(o.d);
  const F32x4 t = o.n * (r * (2.0f - o.d * r)), t2 = t * t, t4 = t2 * t2;
  const F32x4 theta =
      (t2 * (-0x1.4d5146p-2f + -0x1.649040p-5f * t4) + (0x1.ffe28ap-1f + 0x1.3c9036p-3f * t4)) * t + o.offset;
  return intoQuadrant(theta, z.im, z.re);
}

// Five intervals, centred on the angles 0, atan(1/2), pi/4, atan 2 and pi/2; the offsets are in two parts,
// and the quotient is formed in double from the reciprocal estimate and split in two floats.
F32x4 argA24(Complex<F32x4> z) {
  // The angle does not change when both parts are scaled; scaled, the tiny ones give products such as
  // 0.375 x that are normal, and so survive flush-to-zero.
  const U32x4 tiny = max(abs(z.re), abs(z.im)) < 0x1p-100f;
  const F32x4 x = select(tiny, abs(z.re) * 0x1p24f, abs(z.re)),
              y = select(tiny, abs(z.im) * 0x1p24f, abs(z.im));
  const U32x4 above2 = y >= 0.375f * x, above3 = y >= 0x1.70a3d8p-1f * x, above4 = y >= 1.75f * x,
              above5 = y > 2.6875f * x;
  F32x4 n = y, d = x, offsetHigh = splat(0.0f), offsetLow = splat(0.0f);
  const auto choose = [&](U32x4 where, F32x4 n1, F32x4 d1, float high, float low) {
    n = select(where, n1, n);
    d = select(where, d1, d);
    offsetHigh = select(where, splat(high), offsetHigh);
    offsetLow = select(where, splat(low), offsetLow);
  };
  choose(above2, y - 0.5f * x, 0.5f * y + x, 0x1.dac670p-2f, 0x1.586ed0p-28f);
  choose(above3, y - x, y + x, 0x1.921fb0p-1f, 0x1.5110b0p-23f);
  choose(above4, y - 2.0f * x, x + 2.0f * y, 0x1.1b6e20p0f, -0x1.b45100p-22f);
  choose(above5, -x, y, 0x1.921fb0p0f, 0x1.5110b0p-22f);

  const auto quotient = [](F64x2 n1, F64x2 d1, F64x2 r0) {
    const F64x2 u = d1 * r0;  // exact
    return n1 * ((((u * u) + ((2.0 - u) - u)) * (2.0 - u)) * r0);
  };
  const F32x4 r = reciprocalEstimate(d);
  const F64x2 t[2] = {quotient(widenLow(n), widenLow(d), widenLow(r)),
                      quotient(widenHigh(n), widenHigh(d), widenHigh(r))};
  const F64x2 tHigh[2] = {fromBits(bits(t[0]) & 0xFFFFFFFFE0000000),
                          fromBits(bits(t[1]) & 0xFFFFFFFFE0000000)};
  const F32x4 th = narrow(tHigh[0], tHigh[1]), tl = narrow(t[0] - tHigh[0], t[1] - tHigh[1]);

  const F32x4 t2 = th * th, t4 = t2 * t2;
  const F32x4 p = (0x1.5c2652p-4f * t4 + 0x1.995476p-3f) * t4 + (-0x1.1e9c9cp-3f * t4 + -0x1.5554d8p-2f) * t2;
  const F32x4 piLowNegated = keepWhere(signMask(z.re), splat(0x1.5777a6p-20f));
  const F32x4 theta = (((piLowNegated + (offsetLow + tl)) + p * th) + th) + offsetHigh;
  return intoQuadrant(theta, z.im, z.re, 0x1.921fc0p1f);  // pi to 19 bits
}

// ---- The levels ---------------------------------------------------------------------------------------

template <auto lnFar, auto lnNear, auto arg>
Checked<Complex<F32x4>> lnOfPack(Complex<F32x4> z) {
  const Squares q(z);
  const F64x2 s[2] = {q.sum(0), q.sum(1)};
  const U32x4 far = farFromOne(s);
  const unsigned farLanes = laneBits(far);
  F32x4 ln;
  if (farLanes == 0xF) {
    ln = lnFar(s);
  } else if (farLanes == 0) {
    ln = lnNear(q);
  } else {
    ln = select(far, lnFar(s), lnNear(q));
  }
  return {{ln * 0.5f, arg(z)}, outsideRange(z.re) | outsideRange(z.im)};
}

// The core's value, rounded to float in the caller's mode.
Status ownLnLanes_32fc(const Complex32fc& z, Complex32fc& result) {
  const Complex64fc w = ownClog({z.re, z.im});
  result = {float(w.re), float(w.im)};
  if (isSubnormal(result.re) || isSubnormal(result.im)) {
    volatile float smallest = 0x1p-126f;
    smallest = smallest * smallest;  // for the underflow flag alone
  }
  return StatusNoError;
}

template <auto lnFar, auto lnNear, auto arg>
Status lnKernel(const Complex32fc* src, Complex32fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 8, lnOfPack<lnFar, lnNear, arg>, ownLnLanes_32fc,
                    Options{.tailOneByOne = true}>(src, dst, len);
}

}  // namespace

Status KERNEL ownsLn_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len) {
  return lnKernel<lnByPolynomial, lnNearOneA11, argA11>(src, dst, len);
}

Status KERNEL ownsLn_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len) {
  return lnKernel<lnByTable, lnNearOneA21, argA21>(src, dst, len);
}

Status KERNEL ownsLn_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return lnKernel<lnByTable, lnNearOneA24, argA24>(src, dst, len);
}

}  // namespace mthvm
