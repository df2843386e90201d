// Sine, cosine and tangent of one double, by Taylor series around the multiples of pi/32.

#include "trig/scalar.h"

#include "kernel/sine_by_table.h"
#include "trig/series_tables.h"
#include "trig/special.h"

namespace mthvm {
namespace {

constexpr double stepsPerUnit = 0x1.45f306dc9c883p3;  // 32/pi

// Below 2^-252 the series would underflow. The sine and the tangent are x there, but inexact.
bool isTiny(double x) { return abs(x) < 0x1p-252; }
double almost(double x) { return isZero(x) ? x : (x * 0x1p55 - x) * 0x1p-55; }

// x = quadrant * pi/2 + y, where y is k steps and a little. Arguments below `firstLarge` stay whole.
struct Position {
  int quadrant = 0;
  Pair<double> y;
  double k;

  Position(double x, double firstLarge) : y{x, 0} {
    if (abs(x) >= firstLarge) quadrant = ownReduceHalfPi_64f(x, y);
    k = roundToNearest(y.high * stepsPerUnit);
  }

  int step() const { return int(k) + 16 * quadrant; }

  Pair<double> remainder(const double (&stepParts)[3]) const {
    const auto [high, low] = minusMultipleExactly(y.high, k, stepParts);
    return {high, low + y.low};
  }
};

// ---- Sine and cosine --------------------------------------------------------------------------------

constexpr struct {
  double firstLarge = 0x1p17;
  double step[3] = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};
  double sinSeries[4] = {1.0 / 362880, -1.0 / 5040, 1.0 / 120, -1.0 / 6};
  double cosSeries[4] = {1.0 / 40320, -1.0 / 720, 1.0 / 24, -1.0 / 2};
} forSine;

// A number of steps and a remainder.
struct Stepped {
  int step;
  Pair<double> r;
};

Stepped reduceExactly(double x) {
  const Position p(x, forSine.firstLarge);
  return {p.step(), p.remainder(forSine.step)};
}

// A26 has bits to spare, and does not keep the low part of the remainder exact.
Stepped reduceLoosely(double x) {
  const Position p(x, forSine.firstLarge);
  const double first = p.y.high - p.k * forSine.step[0], r = first - p.k * forSine.step[1];
  const double low = abs(x) < 0x1p30 ? 0 : p.y.low;
  return {p.step(), {r, (minusParts<1, 3>(low, p.k, forSine.step) - r) + first}};
}

SineTerms<double> termsAt(int step, Pair<double> r) {
  const double z = r.high * r.high;
  return sineTerms(SinCosTable64d[step & 63], r, (horner(z, forSine.sinSeries) * z) * r.high,
                   horner(z, forSine.cosSeries) * z);
}

double compensatedSine(int step, Pair<double> r) {
  const SineTerms t = termsAt(step, r);
  return t.head + ((((t.odd + t.even) + t.low) + t.firstError) + t.secondError);
}

// The same terms in one running sum. The two partial sums go in and out again, so nothing is compensated.
double looseSine(int step, Pair<double> r) {
  const auto [sinHigh, sinLow, cosHigh, cosLow] = SinCosTable64d[step & 63];
  const SineTerms t = termsAt(step, r);
  const double partial = sinHigh + cosHigh * r.high, slope = (cosLow + cosHigh) - r.high * sinHigh;
  const double sum =
      t.odd + t.even + cosHigh * r.high + cosLow * r.high + partial - partial + t.head - t.head;
  return sum + r.low * slope + sinLow + sinHigh;
}

// A result that is not wanted has a null pointer.
template <auto reduce, auto sineAt>
Status evaluate(const double& x, double* sine, double* cosine) {
  if (!isFinite(x)) return ownSinCosSpecial_64f(x, sine ? *sine : *cosine, cosine ? *cosine : *sine);
  if (isTiny(x)) {
    if (sine) *sine = almost(x);
    if (cosine) *cosine = 1 - abs(x);
  } else {
    const auto [step, r] = reduce(x);
    if (sine) *sine = sineAt(step, r);
    if (cosine) *cosine = sineAt(step + 16, r);
  }
  return StatusNoError;
}

// ---- Tangent ----------------------------------------------------------------------------------------

constexpr struct {
  double firstLarge = 12800;
  double step[3] = {0x1.921fb5444p-4, 0x1.68c234c4cp-43, 0x1.98a2e03707345p-81};
  // pi/32 again, for multiples of 16 steps; and its last two parts as one.
  double poleStep[3] = {0x1.921fb54444p-4, -0x1.2e7b967674p-44, 0x1.8a2e03707344ap-85};
  double poleStepRest = -0x1.2e7b9676733afp-44;
} forTangent;

// y less the nearest multiple of pi/2, with a high part of 35 bits.
Pair<double> distanceFromPole(Pair<double> y) {
  const double k = 16 * roundToNearest(y.high * (stepsPerUnit / 16));
  const double high = clearLowBits<18>((y.high - k * forTangent.poleStep[0]) - k * forTangent.poleStepRest);
  const Pair<double> d = minusMultipleExactly(y.high, k, forTangent.poleStep);
  return {high, (d.high - high) + (d.low + y.low)};
}

// c[0] r^2 + ... + c[13] r^15, in groups that do not wait for each other.
double higherTerms(double r, const double* c) {
  const double r2 = r * r, r4 = r2 * r2, r5 = r * r4;
  const auto quadratic = [&](int i) { return (c[i + 1] * r + c[i]) + c[i + 2] * r2; };
  const double lower = ((c[1] * r + c[0]) * r2 + c[2] * r4) + quadratic(3) * r5;
  const double upper = (((c[7] * r + c[6]) + (c[9] * r + c[8]) * r2) + c[10] * r4) + quadratic(11) * r5;
  return lower + (r4 * r4) * upper;
}

}  // namespace

void ownSinCosScalar_64f(double x, double& sine, double& cosine) {
  evaluate<reduceExactly, compensatedSine>(x, &sine, &cosine);
}

Status ownSinSpecial_64f_A26(const double& x, double& result) {
  return evaluate<reduceLoosely, looseSine>(x, &result, nullptr);
}

Status ownCosSpecial_64f_A26(const double& x, double& result) {
  return evaluate<reduceLoosely, looseSine>(x, nullptr, &result);
}

Status ownSinCosSpecial_64f_A26(const double& x, double& sine, double& cosine) {
  return evaluate<reduceLoosely, compensatedSine>(x, &sine, &cosine);
}

// The series of the table, and near a pole -1/d for the distance d from it.
double ownTanScalar_64f(double x) {
  if (!isFinite(x)) return isNan(x) ? x * x : x * 0;
  if (isTiny(x)) return almost(x);

  const Position p(x, forTangent.firstLarge);
  const Pair<double> r = p.remainder(forTangent.step), d = distanceFromPole(p.y);
  const double* const row = TanTable32d[p.step() & 31];
  const double hasPole = row[0], valueHigh = row[1], valueLow = row[2], slopeHigh = row[3], slopeLow = row[4];

  // The head of 1/d has 18 bits: its product with d.high and its difference from valueHigh are exact.
  const double inverse = 1 / d.high, poleHigh = hasPole * clearLowBits<35>(inverse);
  const double poleLow = hasPole * inverse * ((1 - poleHigh * d.high) - inverse * d.low);

  const Pair<double> linear = fastTwoSum(r.high * slopeHigh, r.high * slopeLow);
  const Pair<double> head = fastTwoSum(valueHigh - poleHigh, linear.high);
  const double tail =
      higherTerms(r.high, row + 5) + ((linear.low + (slopeHigh + slopeLow) * r.low) + valueLow);
  return head.high + ((tail + head.low) - poleLow);
}

}  // namespace mthvm
