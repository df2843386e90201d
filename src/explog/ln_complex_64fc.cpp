// ln z of complex doubles: ln|z| = ln(re^2 + im^2) / 2 and arg z, eight elements at a time.
//
// Both parts must lie in [2^-500, 2^500), where |z|^2 neither overflows nor underflows; other elements are
// special, and the complex core computes them. Near |z| = 1, t = |z|^2 - 1 is formed exactly as a sum of
// two doubles from three-way splits of the parts.

#include "complex_core/complex_core.h"
#include "explog/logarithm_tables.h"
#include "kernel/angles.h"
#include "kernel/atan_steps_tables.h"
#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/ln_centres_tables.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

// ---- |z|^2 --------------------------------------------------------------------------------------------

// The magnitudes of the parts, the larger first; a special lane's are zero, so that no formula meets an
// infinity or a NaN.
struct Parts {
  Complex<F64x2> z;
  F64x2 large, small;
  U64x2 special;

  explicit Parts(Complex<F64x2> z) : z(z) {
    special = wordOutside(abs(z.re), 0x20B00000, 0x5F2FFFFF) | wordOutside(abs(z.im), 0x20B00000, 0x5F2FFFFF);
    const F64x2 x = zeroWhere(special, abs(z.re)), y = zeroWhere(special, abs(z.im));
    large = max(x, y);
    small = min(x, y);
  }
  F64x2 x() const { return zeroWhere(special, abs(z.re)); }
  F64x2 y() const { return zeroWhere(special, abs(z.im)); }
};

// Where |z| is near 1: t = |z|^2 - 1 is small, and the larger part tells that it can be.
U64x2 nearOne(const Parts& p) {
  const F64x2 t = (p.large * p.large - 1.0) + p.small * p.small;
  return greater(p.large, 0x1.5e8add236a58fp-1) & lessEqual(p.large, 0x1.07e0f66afed07p0) &
         lessEqual(abs(t), 0.0625);
}

// s = 2^e mu, with 1 <= mu < 2.
struct Binade {
  F64x2 e, mu;

  explicit Binade(F64x2 s) {
    e = toReal(U64x2(highWords(s) >> 20) - 1023);
    mu = fromBits((bits(s) & 0x000FFFFFFFFFFFFF) | bits(1.0));
  }
};

// 2^-e for s = 2^e mu.
F64x2 reciprocalBinade(F64x2 s) {
  return fromBits(U64x2(0x7FE00000 - (highWords(s) & 0xFFF00000)) << 32 & 0xFFFFFFFF00000000);
}

// ---- ln |z|^2 by the table of 65 rows, at A50 and A53 ----------------------------------------------------
// |z|^2 = sHigh + sLow = 2^e (muHigh + nu) with sHigh = 2^e mu, mu = muHigh + muLow: ln |z|^2 = e ln 2 - ln c
// + ln(1 + r), with c near 1/mu from the table and r = mu c - 1 + c nu. muHigh c - 1 is exact.

template <auto& lnOnePlus>
F64x2 lnByTable65(const Parts& p) {
  constexpr double ln2High = 0x1.62e42fefa38p-1, ln2Low = 0x1.ef35793c7673p-45;  // e * ln2High is exact
  // Tiny parts are scaled by 2^512 first, so that the low terms of their squares stay normal under
  // flush-to-zero; e then counts the scaling back.
  const U64x2 tiny = less(p.large, 0x1p-400);
  const F64x2 scale = select(tiny, splat(0x1p512), splat(1.0));
  const F64x2 large = p.large * scale, small = p.small * scale;
  const auto [largeHigh, largeLow] = splitBits<27>(large);
  const auto [smallHigh, smallLow] = splitBits<27>(small);
  const F64x2 squareLarge = largeHigh * largeHigh, restLarge = largeHigh * largeLow + largeLow * large;
  const F64x2 squareSmall = smallHigh * smallHigh, restSmall = smallHigh * smallLow + smallLow * small;
  const F64x2 s1 = squareLarge + squareSmall, s2 = s1 + restLarge, sHigh = s2 + restSmall;
  const F64x2 sLow =
      (squareSmall - (s1 - squareLarge)) + ((restLarge - (s2 - s1)) + (restSmall - (sHigh - s2)));

  const Binade b(sHigh);
  const F64x2 e = b.e - keepWhere(tiny, splat(1024.0));
  const F64x2 k = roundToNearest(b.mu * 64.0) - 64.0;  // to nearest in every mode
  const F64x2 muHigh = (b.mu + 0x1p21) - 0x1p21, muLow = b.mu - muHigh;
  const F64x2 nu = sLow * reciprocalBinade(sHigh) + muLow;

  const auto [c, high, low] = gather(LnTable65d, toInt(k));
  const F64x2 u = muHigh * c - 1.0, cNu = c * nu;
  const F64x2 r = u + cNu;
  const F64x2 poly = horner(r, lnOnePlus) * (r * r);
  return ((e * ln2High + high) + u) + (((e * ln2Low + low) + cNu) + poly);
}

constexpr double lnOnePlusA50[] = {0x1.1c14b148dc8dcp-3,  -0x1.5538cce361ae5p-3, 0x1.99996a49acec3p-3,
                                   -0x1.ffffffd84a062p-3, 0x1.555555554daabp-2,  -0x1.ffffffffffffp-2};
constexpr double lnOnePlusA53[] = {-0x1.000b405a2836dp-3,
                                   0x1.249c02481059dp-3,
                                   -0x1.555555228b38fp-3,
                                   0x1.9999997b36c81p-3,
                                   -0x1.0000000000262p-2,
                                   0x1.5555555555613p-2,
                                   -0x1p-1};

// ---- ln |z|^2 by the table of 257 rows, at A26 -------------------------------------------------------

F64x2 lnByTable257(const Parts& p) {
  const F64x2 s = p.small * p.small + p.large * p.large;
  const Binade b(s);
  const U64x2 k = U64x2(((highWords(s) & 0x000FF800) + 0x00000800) >> 12) & 0x1FF;
  const F64x2 centre = 1.0 + toReal(k) * 0x1p-8;  // from the index itself, in every mode
  const auto [ln, reciprocal] = gather(LnCentreTable257d, k);
  const F64x2 r = (b.mu - centre) * reciprocal;
  return horner(r, 0x1.5555856df3d52p-2, -0x1.0000180c4e9adp-1, 0x1.ffffffffff65dp-1) * r +
         (ln + b.e * 0x1.62e42fefa39efp-1);
}

// ---- ln |z|^2 near 1 ----------------------------------------------------------------------------------

// x^2 - its first part, as a + b: x = high + middle + low, each of 26 bits at most, so that the products
// are exact.
struct SquareTail {
  F64x2 high, a, b;

  explicit SquareTail(F64x2 x) {
    const auto [h, rest] = splitBits<27>(x);
    const auto [m, l] = splitBits<27>(rest);
    const F64x2 g = 2.0 * h * l + m * m, twoHm = 2.0 * h * m;
    high = h;
    a = g + twoHm;
    b = (g - (a - twoHm)) + (2.0 * m * l + l * l);
  }
};

// a + b, and the error of that sum, in either order.
F64x2 sumError(F64x2 a, F64x2 b, F64x2 sum) { return (b + (a - sum)) + (a - (sum + (a - sum))); }

template <auto& lnOnePlus>
F64x2 lnNearOne(const Parts& p) {
  // The square of the larger part's first piece is near 1, so that subtracting 1 from it is exact, also
  // under directed rounding; the sums after it are then of numbers no larger than t, and their errors small
  // in every mode.
  const SquareTail large(p.large), small(p.small);
  const F64x2 t1 = large.high * large.high - 1.0, squareSmall = small.high * small.high;
  const F64x2 t2 = t1 + squareSmall, t3 = t2 + large.a, tHigh = t3 + small.a;
  const F64x2 tLow =
      ((sumError(t1, squareSmall, t2) + sumError(t2, large.a, t3)) + sumError(t3, small.a, tHigh)) + large.b +
      small.b;
  return tHigh + (tLow + horner(tHigh, lnOnePlus) * (tHigh * tHigh));
}

constexpr double nearOneA26[] = {-0x1.570ed54c3decep-3, 0x1.9b52e67c4d001p-3, -0x1.ffff296d2991fp-3,
                                 0x1.5555025388a5ep-2, -0x1.000000065cc63p-1};
constexpr double nearOneA50[] = {-0x1.9d43ee94fe2fcp-4, 0x1.cac65688071e1p-4,  -0x1.fffc5bb8bc335p-4,
                                 0x1.2490ad3e330cbp-3,  -0x1.5555561f1e3e6p-3, 0x1.99999a2d22d18p-3,
                                 -0x1.ffffffffdc885p-3, 0x1.555555554c16cp-2,  -0x1.0000000000007p-1};
constexpr double nearOneA53[] = {0x1.7820e9766e2bp-4,   -0x1.9d5cf64c0cd03p-4, 0x1.c71826ba0ddf7p-4,
                                 -0x1.fffc27495ce53p-4, 0x1.24924a446d63p-3,   -0x1.555556314a98ep-3,
                                 0x1.9999999955b1dp-3,  -0x1.ffffffffd7e87p-3, 0x1.5555555555584p-2,
                                 -0x1.0000000000008p-1};

// ---- arg z --------------------------------------------------------------------------------------------

// 1/d to about 12 bits, from the reciprocal estimate of its leading 20 fraction bits: a double with a
// 20-bit significand, so that its products with 33-bit numbers are exact.
F64x2 reciprocalSeed(F64x2 d) {
  const U32x4 high = highWords(d);
  const F32x4 leading = fromBits(0x3F800000 | ((high & 0x000FFFFF) << 3));
  const U32x4 estimate = bits(reciprocalEstimate(leading));
  const U32x4 word = (estimate >> 3) - 0x07F00000 + (0x7FE00000 - (high & 0xFFF00000));
  return fromBits(U64x2(word) << 32 & 0xFFFFFFFF00000000);
}

// theta in [0, pi/2] is the angle of (|re|, |im|); intoQuadrant makes it that of z.

// Two intervals: y <= x gives atan(y/x), y > x gives pi/2 + atan(-x/y). An odd polynomial in t.
template <class Quotient, auto& odd, auto& even>
F64x2 argByOctant(const Parts& p, Quotient quotient) {
  const F64x2 x = p.x(), y = p.y();
  const U64x2 steep = greater(y, x);
  const F64x2 n = select(steep, -x, y), d = select(steep, y, x);
  const F64x2 t = n * quotient(d, reciprocalSeed(d)), t2 = t * t, t4 = t2 * t2;
  const F64x2 theta =
      (horner(t4, odd) * t2 + horner(t4, even)) * t + keepWhere(steep, splat(HalfPi<F64x2>.high));
  return intoQuadrant(theta, p.z.im, p.z.re);
}

constexpr double atanOddA26[] = {-0x1.c95b5ab286a02p-10, -0x1.f791909cb44c4p-6, -0x1.56fcd7489159ap-4,
                                 -0x1.2414862594647p-3, -0x1.55553391ce4c9p-2};
constexpr double atanEvenA26[] = {0x1.5e36a8ced7474p-7, 0x1.d6ee2dace07afp-5, 0x1.c0236e7018ba7p-4,
                                  0x1.999069c08617cp-3, 0x1.ffffffeb5a845p-1};
constexpr double atanOddA50[] = {-0x1.fbf0a01116e8ep-18, -0x1.1a6d1c4a099adp-11, -0x1.5a415d6f36c3bp-8,
                                 -0x1.27d6a3e012d8ap-6,  -0x1.09d5ce4441758p-5,  -0x1.5e82c323dac77p-5,
                                 -0x1.aecc3d206c0fep-5,  -0x1.110ffb64df596p-4,  -0x1.745d1552c494fp-4,
                                 -0x1.2492492439d2p-3,   -0x1.5555555555544p-2};
constexpr double atanEvenA50[] = {0x1.8472e14e48a9cp-14,
                                  0x1.04efb91fb5959p-9,
                                  0x1.62ba3681dfbbdp-7,
                                  0x1.a477637b489e4p-6,
                                  0x1.3789339b37893p-5,
                                  0x1.847e55255f2a8p-5,
                                  0x1.e1d1b2d92fe4dp-5,
                                  0x1.3b1395a5f2e27p-4,
                                  0x1.c71c71af6e0eap-4,
                                  0x1.99999999983a5p-3,
                                  1.0};

// 1/d, from the seed and a correction of degree 2.
F64x2 quotientA26(F64x2 d, F64x2 seed) {
  const F64x2 e = d * seed - 1.0;
  return seed + ((e - 1.0) * e) * seed;
}

// 1/d, from the seed and a correction of degree 4, with d in two parts.
F64x2 quotientA50(F64x2 d, F64x2 seed) {
  const F64x2 d1 = fromBits(bits(d) & 0xFFFFFFFF00000000), d2 = d - d1;
  const F64x2 e = (d1 * seed - 1.0) + d2 * seed;
  return seed + (horner(e, 1.0, -1.0, 1.0, -1.0) * e) * seed;
}

F64x2 argA26(const Parts& p) {
  return argByOctant<decltype(&quotientA26), atanOddA26, atanEvenA26>(p, quotientA26);
}
F64x2 argA50(const Parts& p) {
  return argByOctant<decltype(&quotientA50), atanOddA50, atanEvenA50>(p, quotientA50);
}

// Five intervals, centred on the angles pi/2, atan 1.5, pi/4, atan 0.5 and 0, with the quotient and the
// offsets in two parts.
F64x2 argA53(const Parts& p) {
  constexpr double piLow = 0x1.1a64p-53;
  constexpr double odd[] = {-0x1.04cd71f92185ep-5, -0x1.a9e755ca13d23p-5, -0x1.1108d326c68edp-4,
                            -0x1.745d119677a4fp-4, -0x1.2492492441a21p-3, -0x1.5555555555552p-2};
  constexpr double even[] = {0x1.be4fbe6733718p-7, 0x1.6ad5558fe19c9p-5, 0x1.e12f1edf7c393p-5,
                             0x1.3b132b731e73ap-4, 0x1.c71c719f99f96p-4, 0x1.9999999998f43p-3};
  const F64x2 x = p.x(), y = p.y();
  const auto below = [&](double gamma) { return U64x2(I32x4(highWords(gamma * x)) < I32x4(highWords(y))); };
  const U64x2 j = splat(uint64_t(4)) + below(0.4375) + below(0.6875) + below(1.1875) + below(2.4375);
  const auto [a, thetaHigh, thetaLow] = gather(AtanStepTable5d, j & 7);
  const U64x2 sel = U64x2(j != 0);  // the first row takes -x/y

  const auto [xHigh, xLow] = splitBits<27>(x);
  const auto [yHigh, yLow] = splitBits<27>(y);
  const F64x2 dHigh = keepWhere(sel, xHigh) + a * yHigh, dLow = keepWhere(sel, xLow) + a * yLow;
  const F64x2 n1 = keepWhere(sel, yHigh) - a * xHigh, n2 = keepWhere(sel, yLow) - a * xLow;

  const F64x2 dSum = dHigh + dLow, d1 = clearLowBits<27>(dSum);
  const F64x2 d2 = (dLow + (dHigh - dSum)) + (dSum - d1);
  const F64x2 seed = reciprocalSeed(d1);
  const F64x2 e = (d1 * seed - 1.0) + d2 * seed;
  const F64x2 correction = (horner(e, 1.0, -1.0, 1.0, -1.0, 1.0, -1.0) * e) * seed;

  const F64x2 s = n1 + n2, nHigh = clearLowBits<27>(s);
  const F64x2 nLow = (s - nHigh) + (n2 - (s - n1));
  const F64x2 tHigh = nHigh * seed;  // exact
  const F64x2 tLow = (nHigh * correction + nLow * correction) + nLow * seed;
  const F64x2 tau = tLow + tHigh, t2 = tau * tau, t4 = t2 * t2;
  const F64x2 q = t4 * horner(t4, even) + t2 * horner(t4, odd);

  const F64x2 rho = keepWhere(signMask(p.z.re), splat(-piLow));
  const F64x2 theta = (((q * tau) + ((tLow + thetaLow) + rho)) + tHigh) + thetaHigh;
  return intoQuadrant(theta, p.z.im, p.z.re);
}

// ---- The levels ---------------------------------------------------------------------------------------

template <auto lnFar, auto lnNear, auto arg>
Checked<Complex<F64x2>> lnOfPack(Complex<F64x2> z) {
  const Parts p(z);
  const U64x2 near = nearOne(p);
  F64x2 ln;
  switch (laneBits(near)) {
    case 0:
      ln = lnFar(p);
      break;
    case 3:
      ln = lnNear(p);
      break;
    default:
      ln = select(near, lnNear(p), lnFar(p));
  }
  return {{ln * 0.5, arg(p)}, p.special};
}

// The core's value.
Status ownLnLanes_64fc(const Complex64fc& z, Complex64fc& result) {
  result = ownClog(z);
  return StatusNoError;
}

template <auto lnFar, auto lnNear, auto arg>
Status lnKernel(const Complex64fc* src, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 8, lnOfPack<lnFar, lnNear, arg>, ownLnLanes_64fc,
                    Options{.tailOneByOne = true}>(src, dst, len);
}

}  // namespace

Status KERNEL ownsLn_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len) {
  return lnKernel<lnByTable257, lnNearOne<nearOneA26>, argA26>(src, dst, len);
}

Status KERNEL ownsLn_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len) {
  return lnKernel<lnByTable65<lnOnePlusA50>, lnNearOne<nearOneA50>, argA50>(src, dst, len);
}

Status KERNEL ownsLn_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return lnKernel<lnByTable65<lnOnePlusA53>, lnNearOne<nearOneA53>, argA53>(src, dst, len);
}

}  // namespace mthvm
