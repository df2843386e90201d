// The complementary error function on doubles. erfc.h has the method.

#include "kernel/exact.h"
#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "special/erfc.h"
#include "special/erfc_tables.h"

namespace mthvm {
namespace {

using namespace erfc;

constexpr struct {
  double firstZero = 0x1.b39dc41e48bfdp4;  // 27.226017111108366: erfc rounds to 0
  double stepHigh = 0x1.62e43p-8;          // ln 2/128 in two parts; n * stepHigh is exact
  double stepLow = -0x1.05c610ca86c39p-36;
} k;

U64x2 beyondNonzeroResults(F64x2 x) { return magnitudeAbove(x, highWord(k.firstZero)); }

// e^(-x^2) with the sign of x, as scale * 2^(j/128) * (1 + q).
struct Gaussian {
  F64x2 scale;
  U64x2 j;
  F64x2 q;
};

Gaussian signedGaussian(F64x2 x) {
  constexpr double expm1OverR[] = {1.0 / 120, 1.0 / 24, 1.0 / 6, 0.5, 1};

  // -x^2 = high + low. The square of the leading 26 bits of x is exact.
  const auto [head, rest] = splitBits<27>(abs(x));
  const auto [high, below] = splitBits<27>(head * -head);
  const F64x2 cross = -head * rest;
  const F64x2 low = below + ((cross + cross) - rest * rest);

  const F64x2 n = roundToNearest(high * StepsPerUnit);
  const F64x2 r = ((high - n * k.stepHigh) - n * k.stepLow) + low;
  const U64x2 steps = toInt(n);
  // 2^m is built 2^154 too large, so that it comes out exact even where it is subnormal.
  const F64x2 raised = fromBits((((steps >> 7) << 52) + bits(0x1p154)) | signBit(x));
  return {raised * 0x1p-154, steps & 127, horner(r, expm1OverR) * r};
}

// The row of the tables of R, and the distance of |x| from its node.
struct Position {
  U64x2 row;
  F64x2 d;
};

Position locate(F64x2 x) {
  const U64x2 row = rowOf<2>(abs(x), 0x1.cp-3, 24);
  return {row, abs(x) - gather(ErfcNodeList, row)};
}

// ---- A50 --------------------------------------------------------------------------------------------

// Worst error 2.8 ulp.
Checked<F64x2> erfcA50(F64x2 x) {
  const auto [row, d] = locate(x);
  const F64x2 ratio = hornerOver<12, 0>(d, lookUp(ErfcTableA50, row));
  const auto [scale, j, q] = signedGaussian(x);
  const F64x2 power = fromBits(gather(Exp2MantTable128d, j) | bits(1.0));
  return {limitOf(x) + (ratio * (power * q + power)) * scale, beyondNonzeroResults(x)};
}

F64x2 erfcA50Wide(F64x2 x) { return withEnds(x, erfcA50(x).value, greaterEqual(abs(x), k.firstZero), x); }

// ---- A53 --------------------------------------------------------------------------------------------
// R and the exponential are pairs whose high parts have 26 bits, so that their product is exact.

Pair<F64x2> product(Pair<F64x2> a, Pair<F64x2> b) {
  return {a.high * b.high, (a.low * b.low + a.high * b.low) + a.low * b.high};
}

// The last two steps of Horner's rule are made in pairs. In both the coefficient is the larger term.
Pair<F64x2> ratioA53(F64x2 x) {
  enum { C0Low, C0High, C1Low, C1High, C2, C13 = C2 + 11 };
  const auto [row, d] = locate(x);
  const auto c = lookUp(ErfcTableA53, row);

  const auto [slope, slopeError] = fastTwoSum(c[C1High], hornerOver<C13, C2>(d, c) * d);
  const auto [slopeHigh, slopeRest] = splitBits<27>(slope);
  const Pair<F64x2> fall = product({slopeHigh, (slopeError + c[C1Low]) + slopeRest}, splitBits<27>(d));

  const auto [sum, error] = fastTwoSum(c[C0High], fall.high);
  const auto [high, rest] = splitBits<27>(sum);
  return {high, ((error + fall.low) + c[C0Low]) + rest};
}

// Worst error 0.76 ulp.
Checked<F64x2> erfcA53(F64x2 x) {
  const Pair<F64x2> ratio = ratioA53(x);
  const auto [scale, j, q] = signedGaussian(x);
  const auto [powerHigh, powerLow] = gather(Exp2HalfTable128d, j);
  const auto [high, low] = product(ratio, {powerHigh, q * (powerHigh + powerLow) + powerLow});

  // A small result is scaled only after the sum: its low part alone could underflow.
  const F64x2 ofPositive = (low + high) * scale;
  const auto [sum, error] = fastTwoSum(splat(2.0), high * scale);
  const F64x2 ofNegative = (low * scale + error) + sum;
  return {select(bits(x), ofNegative, ofPositive), beyondNonzeroResults(x)};
}

F64x2 erfcA53Wide(F64x2 x) {
  const auto [y, beyond] = erfcA53(x);
  return withEnds(x, y, beyond, x * x);
}

}  // namespace

Status KERNEL ownsErfc_64f_A50(const double* src, double* dst, int len) {
  return erfc::kernel<4, erfcA50, erfcA50Wide>(src, dst, len);
}

Status KERNEL ownsErfc_64f_A53(const double* src, double* dst, int len) {
  return erfc::kernel<4, erfcA53, erfcA53Wide>(src, dst, len);
}

}  // namespace mthvm
