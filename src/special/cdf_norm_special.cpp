// The normal distribution function of one element, in pairs of doubles and rounded once at the end.
//
// A polynomial of degree 15 in a = |x| gives the upper tail Q(a) near 0, and Q(a) * e^(a^2/2) farther out.

#include "special/cdf_norm_special.h"

#include "kernel/exact.h"
#include "kernel/polynomial.h"
#include "special/cdf_norm_special_tables.h"

namespace mthvm {
namespace {

using Double2 = Pair<double>;

constexpr struct {
  double tiny = 0x1.0000000000001p-1022;
  double lastNormal = -0x1.2c27b05bf1a0bp5;  // -37.519379347144501: below it the result is subnormal
  double lastWide = -0x1.2dec104973ddcp5;    // -37.740265439842659: below it the result has at most 40 bits
  int firstScaledPiece = 6;
} k;

// The highest argument whose result rounds to less than 1: 5.41998291 or 8.2923610758135951.
template <class T>
constexpr T lastBelowOne = std::is_same_v<T, float> ? 0x1.5ae1p2f : 0x1.095b059d67c4cp3;

Double2 product(Double2 a, Double2 b) {
  return {a.high * b.high, a.high * b.low + (a.low * b.low + a.low * b.high)};
}

// The polynomial of a row of CdfNormPieceTable. From degree 5 down, Horner's rule runs in pairs.
Double2 evaluatePiece(const double (&row)[23], double a) {
  const auto [t, tError] = twoSum(a, row[0]);
  const Double2 shortT = withShortHead(Double2{t, tError});
  Double2 term = {hornerOver<22, 13>(t, row) * t, 0};
  for (int degree = 5;; --degree) {
    const auto [sum, error] = fastTwoSum(row[1 + 2 * degree], term.high);
    const double low = (error + term.low) + row[2 + 2 * degree];
    if (degree == 0) return fastTwoSum(sum, low);
    term = product(shortT, withShortHead(Double2{sum, low}));
  }
}

// fraction * 2^exponent.
struct Scaled {
  Double2 fraction;
  int exponent;
};

// e^(-a^2/2) = 2^m * 2^(j/64) * e^r, with 64 m + j = n = round(-a^2/2 * 64/ln 2).
Scaled gaussian(double a) {
  constexpr double stepsPerUnit = 0x1.71547652b82fep6;
  constexpr double stepHigh = 0x1.62e42fefap-7, stepLow = 0x1.cf79abc9e3b3ap-46;  // n * stepHigh is exact
  constexpr double timesR2[] = {0x1.6c16a1c2a3ffdp-10, 0x1.111123aaf20d3p-7, 0x1.5555555558fccp-5,
                                0x1.55555555548f8p-3, 0.5};

  const Double2 square = product(withShortHead(a), withShortHead(a));
  const double high = square.high * -0.5, low = square.low * -0.5;
  const double n = roundToNearest(high * stepsPerUnit);
  const auto [partial, firstError] = twoSum(high - n * stepHigh, -n * stepLow);
  const auto [r, secondError] = twoSum(partial, low);

  const double curve = horner(r, timesR2) * r * r;
  const auto [sum, error] = fastTwoSum(r, curve);
  const Double2 expm1 = withShortHead(Double2{sum, error + (secondError + firstError)});

  const auto [powerHigh, powerLow] = CdfNormExp2Table[int(n) & 63];
  const Double2 rise = product({powerHigh, powerLow}, expm1);
  const auto [power, powerError] = fastTwoSum(powerHigh, rise.high);
  return {withShortHead(Double2{power, (powerError + rise.low) + powerLow}), int(n) >> 6};
}

Scaled upperTail(double a) {
  const double square = (a + 1) * (a + 1);
  const int piece = (highWord(square * square) >> 20) - 1023;
  const Double2 fitted = evaluatePiece(CdfNormPieceTable[piece], a);
  if (piece < k.firstScaledPiece) return {fitted, 0};
  const auto [factor, exponent] = gaussian(a);
  return {product(factor, withShortHead(fitted)), exponent};
}

// For x from the last nonzero result to the last one below 1.
double evaluate(double x) {
  const auto [tail, exponent] = upperTail(abs(x));
  if (x > 0) {
    const double scale = powerOfTwo<double>(exponent);
    const auto [first, firstError] = fastTwoSum(1.0, -tail.high * scale);
    const auto [second, secondError] = twoSum(first, -tail.low * scale);
    return second + (secondError + firstError);
  }
  if (x >= k.lastNormal) return (tail.low + tail.high) * powerOfTwo<double>(exponent);

  // A subnormal result is formed 2^200 too large. Where a second rounding would show, its leading bits are
  // scaled back apart, which is exact.
  const double scale = powerOfTwo<double>(exponent + 200);
  const auto [sum, error] = fastTwoSum(tail.high * scale, tail.low * scale);
  if (x < k.lastWide) return sum * 0x1p-200;
  const auto [high, low] = withShortHead(Double2{sum, error});
  return high * 0x1p-200 + low * 0x1p-200;
}

template <class T>
Status cdfNorm(const T& x, T& result) {
  if (!isFinite(x)) {
    result = isNan(x) ? x * x : hasSignBit(x) ? 0 : 1;
  } else if (abs(x) < T(0x1p-70)) {
    result = T(0.5 + x);
  } else if (x > lastBelowOne<T>) {
    result = T(1 - k.tiny);
  } else if (x < CdfNormLastNonzero<T>) {
    result = T(k.tiny * k.tiny);
    return StatusUnderflow;
  } else {
    result = T(evaluate(x));
  }
  return StatusNoError;
}

}  // namespace

Status ownCdfNormSpecial_32f(const float& x, float& result) { return cdfNorm(x, result); }
Status ownCdfNormSpecial_64f(const double& x, double& result) { return cdfNorm(x, result); }

}  // namespace mthvm
