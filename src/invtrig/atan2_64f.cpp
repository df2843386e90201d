// The angle of a point, on doubles: Atan2 and Arg.

#include "invtrig/atan2.h"

namespace mthvm {
namespace {

// 1/d to 12 bits, for a positive d of any exponent: the estimate for its significand, which is made a
// float and a double again by shifts, times the power of two.
F64x2 reciprocalSeed(F64x2 d) {
  using Double = Format<double>;
  constexpr int shift = Double::fractionBits - Format<float>::fractionBits;
  constexpr uint64_t biases = uint64_t(2 * Double::bias - Format<float>::bias) << Double::fractionBits;
  const U64x2 significand = (bits(d) >> shift & Format<float>::fractionField) | bits(1.0f);
  const U64x2 estimate = U64x2(reciprocalEstimate(F32x4(significand))) << shift;
  return fromBits(estimate + (biases - (bits(d) & Double::exponentField)));
}

// ---- A26 --------------------------------------------------------------------------------------------

// The reciprocal gets a correction of the second order. Worst error 2^24.4 ulp.
Checked<F64x2> atan2A26(F64x2 y, F64x2 x) {
  const Octant<F64x2> octant = {y, x};
  const F64x2 d = octant.denominator(), r = reciprocalSeed(d), e = d * r - 1.0;
  const F64x2 t = octant.numerator() * ((e * e - e) * r + r);
  return {octant.angle(atanSeries(t, AtanSeriesA26)), extremeOperands(y, x)};
}

// ---- A50 --------------------------------------------------------------------------------------------

constexpr double Atan2SeriesA50[] = {-0x1.fbf0a01116e8ep-18, 0x1.8472e14e48a9cp-14,
                                     -0x1.1a6d1c4a099adp-11, 0x1.04efb91fb5959p-9,
                                     -0x1.5a415d6f36c3bp-8,  0x1.62ba3681dfbbdp-7,
                                     -0x1.27d6a3e012d8ap-6,  0x1.a477637b489e4p-6,
                                     -0x1.09d5ce4441758p-5,  0x1.3789339b37893p-5,
                                     -0x1.5e82c323dac77p-5,  0x1.847e55255f2a8p-5,
                                     -0x1.aecc3d206c0fep-5,  0x1.e1d1b2d92fe4dp-5,
                                     -0x1.110ffb64df596p-4,  0x1.3b1395a5f2e27p-4,
                                     -0x1.745d1552c494fp-4,  0x1.c71c71af6e0eap-4,
                                     -0x1.2492492439d2p-3,   0x1.99999999983a5p-3,
                                     -0x1.5555555555544p-2,  1.0};

using FourPacks = Block<F64x2, 8>;

// Four reciprocals for the price of one division.
FourPacks reciprocals(F64x2 d0, F64x2 d1, F64x2 d2, F64x2 d3) {
  const F64x2 d01 = d0 * d1, d23 = d2 * d3, ofAll = 1.0 / (d01 * d23);
  const F64x2 of01 = d23 * ofAll, of23 = d01 * ofAll;
  return {of01 * d1, of01 * d0, of23 * d3, of23 * d2};
}

// With operands strictly between 2^-255.5 and 2^255.5, the product of four and its reciprocal are normal.
// Worst error 4.9 ulp.
Block<Checked<F64x2>, 8> atan2A50(const FourPacks& y, const FourPacks& x) {
  const auto octant = [&](int p) { return Octant<F64x2>{y[p], x[p], greater(abs(y[p]), abs(x[p]))}; };
  const FourPacks r = reciprocals(octant(0).denominator(), octant(1).denominator(), octant(2).denominator(),
                                  octant(3).denominator());
  const auto finish = [&](int p) -> Checked<F64x2> {
    return {octant(p).angle(atanSeries(octant(p).numerator() * r[p], Atan2SeriesA50)),
            operandsOutside(y[p], x[p], 0x1.6a09e667f3bcep-256, 0x1.6a09e667f3bcdp255)};
  };
  return {finish(0), finish(1), finish(2), finish(3)};
}

// After the last block, an element shares its division with three copies of itself.
Checked<F64x2> atan2A50Alone(F64x2 y, F64x2 x) { return atan2A50({y, y, y, y}, {x, x, x, x})[0]; }

constexpr double ArgSeriesA50[] = {
    -0x1.4fdb537abc7a3p-16, 0x1.ced0a36665209p-13, -0x1.2e67c93954c23p-10, 0x1.f5a1dae82afb3p-9,
    -0x1.2b2ec618e4badp-7,  0x1.14f4c661116a5p-6,  -0x1.a5e83b081f69cp-6,  0x1.169980cb6ad4fp-5,
    -0x1.4efa2e563c1bcp-5,  0x1.7ec0fbc50683bp-5,  -0x1.ad261eaa09954p-5,  0x1.e1749bd612dcfp-5,
    -0x1.11084009435ep-4,   0x1.3b12a49295651p-4,  -0x1.745d009bada94p-4,  0x1.c71c707f7d5b5p-4,
    -0x1.2492491ee55c7p-3,  0x1.999999997ee34p-3,  -0x1.55555555553c5p-2,  1.0};

// A division for each pack, and the series in four chains. Worst error 4.2 ulp.
Checked<F64x2> argA50(Complex<F64x2> z) {
  const Octant<F64x2> octant = {z.im, z.re};
  const F64x2 t = octant.numerator() / octant.denominator(), s = t * t, w = s * s, u = w * w;
  const F64x2 upper = hornerChain<3, 4>(u, ArgSeriesA50) * s + hornerChain<2, 4>(u, ArgSeriesA50);
  const F64x2 lower = hornerChain<1, 4>(u, ArgSeriesA50) * s + hornerChain<0, 4>(u, ArgSeriesA50);
  return {octant.angle((upper * w + lower) * t), extremeOperands(z.im, z.re)};
}

// ---- A53 --------------------------------------------------------------------------------------------
// Numerator, denominator and quotient are carried in two parts. The high ones have 26 bits, so that their
// products with c and with the seed of the reciprocal are exact.

constexpr double SeriesA53[] = {0x1.be4fbe6733718p-7,  -0x1.04cd71f92185ep-5, 0x1.6ad5558fe19c9p-5,
                                -0x1.a9e755ca13d23p-5, 0x1.e12f1edf7c393p-5,  -0x1.1108d326c68edp-4,
                                0x1.3b132b731e73ap-4,  -0x1.745d119677a4fp-4, 0x1.c71c719f99f96p-4,
                                -0x1.2492492441a21p-3, 0x1.9999999998f43p-3,  -0x1.5555555555552p-2};

// a + b with a high part of 26 bits, which is cut from `near`: the sum, or anything as close to a.
Pair<F64x2> shortSum(F64x2 a, F64x2 b, F64x2 near) {
  const auto [high, rest] = splitBits<27>(near);
  return {high, rest + ((a - near) + b)};
}

// Atan2 and Arg order three steps differently, which can change the last bit: the sum of the numerator,
// 1/(1 + e) - 1 to the sixth power, and atan t - t.
struct Atan2Order {
  static Pair<F64x2> numerator(F64x2 a, F64x2 b) { return shortSum(a, b, a + b); }
  static F64x2 correction(F64x2 e) { return horner(e, e - 1.0, 1.0, -1.0, 1.0, -1.0) * e; }
  static F64x2 series(F64x2 t) { return atanMinusArgument(t, SeriesA53); }
};

struct ArgOrder {
  static Pair<F64x2> numerator(F64x2 a, F64x2 b) { return shortSum(a, b, a - b); }
  static F64x2 correction(F64x2 e) { return ((((e * e - e) * e + e) * e - e) * e + e) * e - e; }
  static F64x2 series(F64x2 t) { return (oddPlusEven(t * t, SeriesA53) * (t * t)) * t; }
};

// Worst error 0.75 ulp, and under 2 ulp for a result below 2^-1020, whose low part underflows.
template <class Order>
Checked<F64x2> atan2A53(F64x2 y, F64x2 x) {
  constexpr Pair<double> pi = {Pi<double>.high, 0x1.1a64p-53};
  const BreakPoint point = breakPointOf(abs(y), abs(x));
  const auto [yHigh, yLow] = splitBits<27>(abs(y));
  const auto [xHigh, xLow] = splitBits<27>(abs(x));
  const Pair n = Order::numerator(point.numerator(yHigh, xHigh), point.numerator(yLow, xLow));
  const F64x2 ofHighs = point.denominator(yHigh, xHigh), ofLows = point.denominator(yLow, xLow);
  const Pair d = shortSum(ofHighs, ofLows, ofHighs + ofLows);

  const F64x2 r = reciprocalSeed(d.high);
  const F64x2 rLow = Order::correction((d.high * r - 1.0) + d.low * r) * r;
  const Pair<F64x2> t = {r * n.high, (rLow * n.high + rLow * n.low) + r * n.low};
  return {sumIntoQuadrant(point, t, Order::series(t.high + t.low), y, x, pi), extremeOperands(y, x)};
}

// ---- The frames -------------------------------------------------------------------------------------

// A detour: a special element takes its group of four to the x87 unit.
template <auto formula>
struct GroupsOnX87 {
  static constexpr auto routine = atan2OnX87<double>;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    unsigned flagged = SpecialLanes<formula>::template prepare<Width>(call);
    for (int first = 0; first < Width; first += 4) {
      if (flagged >> first & 0xF) flagged |= 0xF << first;
    }
    return flagged;
  }
};

Status ownArgSpecial_64fc(const Complex64fc& z, double& result) {
  return ownAtan2Special_64f(z.im, z.re, result);
}

template <auto formula>
Status argKernel(const Complex64fc* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, formula, ownArgSpecial_64fc>(src, dst, len);
}

}  // namespace

Status KERNEL ownsAtan2_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return alignedKernel<8, atan2A26, ownAtan2Special_64f>(src1, src2, dst, len);
}

// One special operand spoils the shared division, so its whole block goes to the x87 unit.
Status KERNEL ownsAtan2_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return runKernel<FpEnvStandard, X87Precision64Mode, 8, atan2A50, EveryElement<atan2OnX87<double>>,
                   SpecialLanes<atan2A50Alone, atan2OnX87<double>>>(src1, src2, dst, len);
}

Status KERNEL ownsAtan2_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  constexpr auto formula = atan2A53<Atan2Order>;
  return runKernel<FpEnvStandard, X87Precision64Mode, 16, formula, GroupsOnX87<formula>,
                   SpecialLanes<formula, atan2OnX87<double>>>(src1, src2, dst, len);
}

Status KERNEL ownsArg_64fc_A26(const Complex64fc* src, double* dst, int len) {
  return argKernel<argBy<atan2A26, F64x2>>(src, dst, len);
}

Status KERNEL ownsArg_64fc_A50(const Complex64fc* src, double* dst, int len) {
  return argKernel<argA50>(src, dst, len);
}

Status KERNEL ownsArg_64fc_A53(const Complex64fc* src, double* dst, int len) {
  return argKernel<argBy<atan2A53<ArgOrder>, F64x2>>(src, dst, len);
}

}  // namespace mthvm
