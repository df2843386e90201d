/*
 * Computes reference values of complex functions and draws arguments that are hard for them. A
 * finite argument is widened to MPFR numbers, goes through a formula that avoids harmful
 * cancellation, and is rounded once at the end; infinities and NaNs go to MPC instead. The
 * circular functions are obtained from the hyperbolic ones, and some inverses from others, by
 * turning the argument and the result by a quarter. The samplers pick a magnitude for each part
 * and leave swapping and signs to a common helper.
 */
#include "harness/complex_reference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace harness {
namespace {

// ---- Real arithmetic --------------------------------------------------------------------------------

// A number of MPFR with operators. A result has the precision of its most precise operand.
struct Wide {
  mpfr_t value;

  // Implicit, so that plain numbers can stand in the formulas. 128 bits hold any double exactly,
  // and also the product of two doubles, which needs at most 106.
  Wide(double x = 0, mpfr_prec_t precision = 128) {
    mpfr_init2(value, precision);
    mpfr_set_d(value, x, MPFR_RNDN);
  }
  Wide(const Wide& other) : Wide(0, other.precision()) { mpfr_set(value, other.value, MPFR_RNDN); }
  ~Wide() { mpfr_clear(value); }

  mpfr_prec_t precision() const { return mpfr_get_prec(value); }
};

// Fits MPFR functions that take one result, the operands and a rounding mode, in that order.
// mpfr_sin_cos has two results and is therefore called directly.
template <auto f, class... Operands>
Wide apply(const Operands&... x) {
  Wide result(0, std::max({x.precision()...}));
  f(result.value, x.value..., MPFR_RNDN);
  return result;
}

Wide operator-(const Wide& x) { return apply<mpfr_neg>(x); }
Wide operator+(const Wide& x, const Wide& y) { return apply<mpfr_add>(x, y); }
Wide operator-(const Wide& x, const Wide& y) { return apply<mpfr_sub>(x, y); }
Wide operator*(const Wide& x, const Wide& y) { return apply<mpfr_mul>(x, y); }
Wide operator/(const Wide& x, const Wide& y) { return apply<mpfr_div>(x, y); }
bool operator<(const Wide& x, const Wide& y) { return mpfr_less_p(x.value, y.value); }

Wide magnitude(const Wide& x) { return apply<mpfr_abs>(x); }
Wide withSignOf(const Wide& sign, const Wide& x) { return apply<mpfr_copysign>(x, sign); }
// Takes x before y, unlike atan2. The signs of zeros count, so they choose the side of a branch
// cut.
Wide angleOf(const Wide& x, const Wide& y) { return apply<mpfr_atan2>(y, x); }

// Beyond 20000, e^x and e^-x times any double are out of the range of an Exact.
Wide clamped(const Wide& x) { return Wide(20000) < magnitude(x) ? withSignOf(x, 20000) : x; }

// ---- The functions ----------------------------------------------------------------------------------

struct Point {
  Wide x, y;
};

Point timesI(const Point& z) { return {-z.y, z.x}; }
Point overI(const Point& z) { return {z.y, -z.x}; }

// Returns the cosine in x and the sine in y. The initial copies of the angle serve to give both
// parts its precision; their values are overwritten.
Point onUnitCircle(const Wide& angle) {
  Point z = {angle, angle};
  mpfr_sin_cos(z.y.value, z.x.value, angle.value, MPFR_RNDN);
  return z;
}

// 1 - |z|^2. Where it cancels, only the last operation is rounded.
Wide oneMinusNorm(const Point& z) {
  // The larger square is taken from 1 first: near the circle it is at least about 1/2, so that
  // difference is exact. For 0.6 + 0.8i this is 1 - 0.64 = 0.36, and subtracting 0.36 leaves just
  // what the rounding of the two doubles caused.
  const Wide a = z.x * z.x, b = z.y * z.y;
  return (1 - std::max(a, b)) - std::min(a, b);
}

Point exponential(const Point& z) {
  const Wide modulus = apply<mpfr_exp>(clamped(z.x));
  const auto [cos, sin] = onUnitCircle(z.y);
  return {modulus * cos, modulus * sin};
}

Point logarithm(const Point& z) {
  const Wide norm = z.x * z.x + z.y * z.y;
  // Near |z| = 1 log1p keeps the digits that a rounded norm would lose. For a small norm it would
  // fail: 1 - 2^-200 rounds to 1, and log1p(-1) is -Inf. Subtracting from 0 instead of negating
  // gives +0 where the norm is exactly 1.
  return {(norm < 0.5 ? apply<mpfr_log>(norm) : apply<mpfr_log1p>(0 - oneMinusNorm(z))) / 2,
          angleOf(z.x, z.y)};
}

Point commonLogarithm(const Point& z) {
  const auto [x, y] = logarithm(z);
  const Wide ln10 = apply<mpfr_log>(Wide(10));
  return {x / ln10, y / ln10};
}

// Only the larger part comes from a sum; the smaller follows by division, without cancellation.
// For -3 + 4i the modulus is 5, larger is sqrt((5 + 3) / 2) = 2, smaller is 4 / 4 = 1, and the
// result is 1 + 2i. At zero the division is skipped, as it would be 0 / 0.
Point root(const Point& z) {
  const Wide larger = apply<mpfr_sqrt>((apply<mpfr_sqrt>(z.x * z.x + z.y * z.y) + magnitude(z.x)) / 2);
  const Wide smaller = 0 < larger ? magnitude(z.y) / (2 * larger) : larger;
  return z.x < 0 ? Point{smaller, withSignOf(z.y, larger)} : Point{larger, withSignOf(z.y, smaller)};
}

struct Factors {
  Wide sinh, cosh;
  Point turn;

  explicit Factors(const Point& z)
      : sinh(apply<mpfr_sinh>(clamped(z.x))), cosh(apply<mpfr_cosh>(clamped(z.x))), turn(onUnitCircle(z.y)) {}
};

Point hyperbolicCosine(const Point& z) {
  const Factors f(z);
  return {f.cosh * f.turn.x, f.sinh * f.turn.y};
}

Point hyperbolicSine(const Point& z) {
  const Factors f(z);
  return {f.sinh * f.turn.x, f.cosh * f.turn.y};
}

Point hyperbolicTangent(const Point& z) {
  const Factors f(z);
  // A sum of squares cannot cancel. It is not zero either, since no finite double is an exact odd
  // multiple of pi/2.
  const Wide divisor = f.sinh * f.sinh + f.turn.x * f.turn.x;
  return {f.sinh * f.cosh / divisor, f.turn.y * f.turn.x / divisor};
}

// Kahan's formulas, from sqrt(1 - z) and sqrt(1 + z): the terms of each sum have the same sign.
Point arcSine(const Point& z) {
  // For 2 + 0i, a is the root of -1 - 0i, which is -i, and b is sqrt(3). The result is atan2(2, 0)
  // = pi/2 and asinh(sqrt(3)) = 1.317. Negating y keeps the sign of a zero, which decides the sign
  // of the second part.
  const Point a = root({1 - z.x, -z.y}), b = root({1 + z.x, z.y});
  return {angleOf(a.x * b.x - a.y * b.y, z.x), apply<mpfr_asinh>(a.x * b.y - a.y * b.x)};
}

Point arcCosine(const Point& z) {
  const Point a = root({1 - z.x, -z.y}), b = root({1 + z.x, z.y});
  return {2 * angleOf(b.x, a.x), apply<mpfr_asinh>(b.x * a.y - b.y * a.x)};
}

// acosh z is i or -i times acos z, whichever has a real part that is not negative.
Point areaCosine(const Point& z) {
  const auto [angle, area] = arcCosine(z);
  return {magnitude(area), withSignOf(z.y, angle)};
}

Point areaTangent(const Point& z) {
  // With a negative x the argument of log1p could come close to -1 and lose digits, so the
  // magnitude is used and the sign restored. For 0.5 this is log1p(2 / 0.25) / 4 = ln 9 / 4 =
  // 0.549.
  const Wide x = magnitude(z.x);
  return {withSignOf(z.x, apply<mpfr_log1p>(4 * x / ((1 - x) * (1 - x) + z.y * z.y)) / 4),
          angleOf(oneMinusNorm(z), 2 * z.y) / 2};
}

// These rest on identities such as cos z = cosh iz and sin z = sinh(iz) / i. Turning by i just
// swaps and negates, so it adds no rounding error.
Point cosine(const Point& z) { return hyperbolicCosine(timesI(z)); }
Point sine(const Point& z) { return overI(hyperbolicSine(timesI(z))); }
Point tangent(const Point& z) { return overI(hyperbolicTangent(timesI(z))); }
Point areaSine(const Point& z) { return overI(arcSine(timesI(z))); }
Point arcTangent(const Point& z) { return overI(areaTangent(timesI(z))); }

Exact rounded(const Point& z) {
  return {mpfr_get_ld(z.x.value, MPFR_RNDN), mpfr_get_ld(z.y.value, MPFR_RNDN)};
}

bool isFinite(const Arguments& z) {
  return std::ranges::all_of(z, [](double part) { return std::isfinite(part); });
}

// MPC knows the special values, and is quick about them.
Exact exact(Point (*formula)(const Point&), int (*special)(mpc_ptr, mpc_srcptr, mpc_rnd_t),
            const Arguments& z) {
  // Zeros count as finite, so the formulas themselves must get the signs of zero results right.
  return isFinite(z) ? rounded(formula({z[0], z[1]})) : via(special)(z);
}

// ---- Arguments --------------------------------------------------------------------------------------

Arguments inAnyOctant(Random& random, double a, double b) {
  if (random.below(2)) std::swap(a, b);
  // A part that is zero gets either sign too, which puts the argument on either side of a branch
  // cut.
  return {random.sign() * a, random.sign() * b};
}

}  // namespace

Exact exactCexp(const Arguments& z) { return exact(exponential, mpc_exp, z); }
Exact exactClog(const Arguments& z) { return exact(logarithm, mpc_log, z); }
Exact exactClog10(const Arguments& z) { return exact(commonLogarithm, mpc_log10, z); }
Exact exactCsqrt(const Arguments& z) { return exact(root, mpc_sqrt, z); }
Exact exactCcos(const Arguments& z) { return exact(cosine, mpc_cos, z); }
Exact exactCsin(const Arguments& z) { return exact(sine, mpc_sin, z); }
Exact exactCtan(const Arguments& z) { return exact(tangent, mpc_tan, z); }
Exact exactCcosh(const Arguments& z) { return exact(hyperbolicCosine, mpc_cosh, z); }
Exact exactCsinh(const Arguments& z) { return exact(hyperbolicSine, mpc_sinh, z); }
Exact exactCtanh(const Arguments& z) { return exact(hyperbolicTangent, mpc_tanh, z); }
Exact exactCacos(const Arguments& z) { return exact(arcCosine, mpc_acos, z); }
Exact exactCasin(const Arguments& z) { return exact(arcSine, mpc_asin, z); }
Exact exactCatan(const Arguments& z) { return exact(arcTangent, mpc_atan, z); }
Exact exactCacosh(const Arguments& z) { return exact(areaCosine, mpc_acosh, z); }
Exact exactCasinh(const Arguments& z) { return exact(areaSine, mpc_asinh, z); }
Exact exactCatanh(const Arguments& z) { return exact(areaTangent, mpc_atanh, z); }

// w log z is needed to a fixed place after the point, so the precision grows with w.
Exact exactCpow(const Arguments& z) {
  // The logarithm of a zero base is infinite, and its products with the exponent could be NaN.
  if (!isFinite(z) || (z[0] == 0 && z[1] == 0)) return via(mpc_pow)(z);
  // An exponent of 1000 gives 128 + 9 = 137 bits. The 1.0 keeps the precision from falling below
  // 128 for small exponents.
  const int precision = 128 + std::ilogb(std::max({std::abs(z[2]), std::abs(z[3]), 1.0}));
  const auto [a, b] = logarithm({Wide(z[0], precision), Wide(z[1], precision)});
  return rounded(exponential({z[2] * a - z[3] * b, z[2] * b + z[3] * a}));
}

Arguments nearUnitCircle(Random& random) {
  // Angles up to 0.8 just cover the octant that ends at pi/4 = 0.785; the helper reflects it into
  // the others.
  const double angle = random.below(2) ? random.uniform(0, 0.8) : random.binades(-30, -1);
  const double x = std::cos(angle);
  return inAnyOctant(random, random.below(2) ? x : random.near(x), std::sin(angle));
}

Arguments nearBranchCuts(Random& random) {
  const double along[] = {1, random.near(1), random.uniform(0, 3), random.binades(-40, 40),
                          random.anyFinite()};
  const double across[] = {0, random.binades(-60, -1), random.binades(random.single ? -149 : -1074, -1)};
  const double x = along[random.below(std::size(along))];
  return inAnyOctant(random, x, across[random.below(std::size(across))]);
}

Arguments nearQuarterTurns(Random& random) {
  const double turns = std::floor(random.binades(0, random.single ? 20 : 40));
  // The product is formed in long double, so that pi is not already rounded to a double before the
  // multiplication.
  const double angle = turns * std::numbers::pi_v<long double> / 2;
  const double other[] = {0, random.binades(-60, -1), random.uniform(0, 30)};
  const double x = random.below(2) ? angle : random.near(angle);
  return inAnyOctant(random, x, other[random.below(std::size(other))]);
}

Arguments hardComplex(Random& random) {
  constexpr std::array samplers = {nearUnitCircle, nearBranchCuts, nearQuarterTurns};
  return samplers[random.below(samplers.size())](random);
}

}  // namespace harness
