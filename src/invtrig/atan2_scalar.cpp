// The angle of one point, for any operands: the special values, and else a sum of two doubles rounded once.

#include <algorithm>

#include "invtrig/atan2.h"
#include "invtrig/atan2_scalar_tables.h"

namespace mthvm {
namespace {

using Sum = Pair<double>;

constexpr Sum QuarterPi = {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr Sum ThreeQuartersPi = {0x1.2d97c7f3321d2p1, 0x1.a79394c9e8a0ap-54};

double rounded(Sum a) { return a.high + a.low; }

int exponentField(double x) { return magnitudeBits(x) >> Format<double>::fractionBits; }

// ---- Sums with a high part of 26 bits: the product of two such parts is exact -----------------------

// a + c b, for a factor c of three bits.
Sum plusMultiple(double a, double c, double b) {
  const auto [bHigh, bLow] = withShortHead(b);
  const Sum product = fastTwoSum(c * bHigh, c * bLow);
  const Sum sum = twoSum(a, product.high);
  return withShortHead(Sum{sum.high, sum.low + product.low});
}

// n/d, with 1/d = r (1 + e + e^2) for e = 1 - d r. Only the operands are short.
Sum quotient(Sum n, Sum d) {
  const double r = withShortHead(1 / d.high).high;
  const double e = (1 - d.high * r) - d.low * r, rLow = ((e + 1) * e) * r;
  return fastTwoSum(r * n.high, (n.high * rLow + n.low * rLow) + n.low * r);
}

// ---- The first quadrant -----------------------------------------------------------------------------

// atan t = t (1 + p(t^2)) for |t| <= 1/8.
Sum atanOfSmall(Sum argument, double square) {
  constexpr double series[] = {-0x1.029bd34239994p-4, 0x1.3ab7c1048afd1p-4,  -0x1.745be69cca475p-4,
                               0x1.c71c6f9b157d3p-4,  -0x1.2492492382a27p-3, 0x1.99999999991bbp-3,
                               -0x1.5555555555555p-2};
  const Sum t = withShortHead(argument), p = withShortHead(square * horner(square, series));
  const Sum leading = twoSum(t.high, p.high * t.high);
  return {leading.high, (t.low + leading.low) + ((p.high * t.low + p.low * t.low) + p.low * t.high)};
}

// atan(y/x) for y, x > 0, where u is the rounded quotient and below 2^54.
Sum atanOfRatio(double y, double x, double u) {
  // A common factor keeps the splits from overflow and the low parts from underflow.
  const double scale = powerOfTwo<double>(std::clamp(Format<double>::bias - exponentField(y), -1022, 1022));
  y *= scale;
  x *= scale;
  if (u < 0.125) return atanOfSmall(quotient(withShortHead(y), withShortHead(x)), u * u);

  // The break point is the middle of the half of a binade that holds u.
  const double c = fromBits(bits(clearLowBits<51>(u)) | uint64_t(1) << 50);
  const auto& [breakHigh, breakLow] = AtanBreakTable[(bits(u) - bits(0.125)) >> 51];
  const Sum t = quotient(plusMultiple(y, -c, x), plusMultiple(x, c, y));
  const Sum rest = atanOfSmall(t, t.high * t.high);
  const Sum sum = twoSum(breakHigh, rest.high);
  return {sum.high, (rest.low + sum.low) + breakLow};
}

// ---- The whole plane --------------------------------------------------------------------------------

// The angle of (x, y) for y >= 0 and no NaN.
double upperHalfPlane(double y, double x) {
  const bool left = hasSignBit(x);
  if (isInfinite(y)) return rounded(!isInfinite(x) ? HalfPi<double> : left ? ThreeQuartersPi : QuarterPi);
  if (isInfinite(x) || isZero(y)) return left ? rounded(Pi<double>) : 0.0;
  if (isZero(x)) return rounded(HalfPi<double>);

  // Close to an axis the arc tangent is its argument. The exponent of a subnormal x understates the ratio.
  const int gap = exponentField(y) - exponentField(x);
  const double u = y / abs(x);
  if (gap <= -54) return left ? rounded(Pi<double>) : u;
  if (gap >= 54 || u >= 0x1p54) return (HalfPi<double>.low - x / y) + HalfPi<double>.high;

  const Sum angle = atanOfRatio(y, abs(x), u);
  if (!left) return rounded(angle);
  const Sum sum = twoSum(Pi<double>.high, -angle.high);
  return sum.high + ((Pi<double>.low - angle.low) + sum.low);
}

// The products by 1 quiet a signalling NaN, and settle once whether a subnormal operand counts as zero.
template <Real T>
T angleOf(T ordinate, T abscissa) {
  const T y = ordinate * T(1), x = abscissa * T(1);
  if (isNan(y)) return y;
  if (isNan(x)) return x;
  return T(copySign(upperHalfPlane(abs(y), x), double(y)));
}

}  // namespace

// Flattened, so that no result travels through the x87 unit, whose exceptions the caller may have unmasked.
[[gnu::flatten]] Status ownAtan2Special_32f(const float& y, const float& x, float& result) {
  result = angleOf(y, x);
  return StatusNoError;
}

[[gnu::flatten]] Status ownAtan2Special_64f(const double& y, const double& x, double& result) {
  result = angleOf(y, x);
  return StatusNoError;
}

}  // namespace mthvm
