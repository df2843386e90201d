// The inverse trigonometric and hyperbolic functions of a complex number.

#include "complex_core/complex_parts.h"
#include "complex_core/square_root.h"

namespace mthvm {

using namespace ext;

namespace {

// ---- Arc sine and arc cosine ------------------------------------------------------------------------

// The ellipse with foci -1 and 1 through the point (m, n), both positive and finite. If a is its larger
// half axis, asin(m + i n) = asin(m/a) + i acosh a. The forms that avoid cancellation are those of Hull,
// Fairgrieve and Tang, "Implementing the complex arcsine and arccosine functions using exception handling".
struct Ellipse {
  Extended m, n;
  Extended far = squareRoot(n * n + (m + 1) * (m + 1));  // the distances to the foci
  Extended near = squareRoot(n * n + (m - 1) * (m - 1));
  Extended a = (far + near) * 0.5L;

  // sqrt(a^2 - m^2)
  Extended otherLeg() const {
    if (m > 1) return n * squareRoot(0.5L * ((a + m) / (far + (m + 1)) + (a + m) / (near + (m - 1))));
    return squareRoot(((a + m) * 0.5L) * ((near - (m - 1)) + n * n / (far + (m + 1))));
  }

  Extended arcSine() const { return m <= 0.9L * a ? ownAsinExt(m / a) : ownAtan2Ext(m, otherLeg()); }
  Extended arcCosine() const { return m < 0.6417L * a ? ownAcosExt(m / a) : ownAtan2Ext(otherLeg(), m); }

  // acosh a
  Extended area() const {
    if (a > 1.5L) return ownLogExt(a + squareRoot(a * a - 1));
    const Extended ofNear = m >= 1 ? (m - 1) + near : n * n / (near - (m - 1));
    const Extended aMinusOne = (n * n / ((m + 1) + far) + ofNear) * 0.5L;
    return ownLog1pExt(aMinusOne + squareRoot((a + 1) * aMinusOne));
  }
};

// The magnitudes of the parts of a result.
struct AngleAndArea {
  Extended angle, area;
};

// Of acos(x + i y), where both are finite and nonzero.
AngleAndArea arcCosineOfNormals(Extended x, Extended y) {
  const Ellipse ellipse = {abs(x), abs(y)};
  // The area first: the independent chains then overlap better, 3% to 8% faster for the same operations.
  const Extended area = ellipse.area(), angle = ellipse.arcCosine();
  return {x < 0 ? Pi - angle : angle, area};
}

// Of acos(x + i y), where neither is a NaN.
AngleAndArea arcCosine(Extended x, Extended y) {
  const Extended m = abs(x), n = abs(y);
  if (m == Infinity || n == Infinity) return {ownAtan2Ext(n, x), Infinity};
  if (m == 0) return {HalfPi, ownAsinhExt(n)};
  if (n == 0) return m < 1 ? AngleAndArea{ownAcosExt(x), 0} : AngleAndArea{x > 0 ? 0 : Pi, ownAcoshExt(m)};
  return arcCosineOfNormals(x, y);
}

// Of asin(m + i n), for m > 0 and n >= 0.
AngleAndArea arcSine(Extended m, Extended n) {
  if (m == Infinity || n == Infinity) return {ownAtan2Ext(m, n), Infinity};
  if (n == 0) return m < 1 ? AngleAndArea{ownAsinExt(m), 0} : AngleAndArea{HalfPi, ownAcoshExt(m)};
  const Ellipse ellipse = {m, n};
  return {ellipse.arcSine(), ellipse.area()};
}

// ---- Inverse hyperbolic tangent ---------------------------------------------------------------------

// A difference this small, against its terms, has cancelled too far.
constexpr Extended Cancelled = 0.03;

// ln(|1 + z|^2 / |1 - z|^2)/4
Extended atanhRealPart(Extended x, Extended y) {
  const Extended above = (x + 1) * (x + 1) + y * y, below = (1 - x) * (1 - x) + y * y;
  if (abs(above - below) > Cancelled * below) return 0.25L * ownLogExt(above / below);
  return 0.5L * ownAtanhExt(2 * x / (y * y + x * x + 1));
}

// (arg(1 + z) - arg(1 - z))/2, for y finite and nonzero
Extended atanhImaginaryPart(Extended x, Extended y) {
  const Extended inside = (1 - x * x) - y * y;
  if (abs(inside) >= Cancelled) return 0.5L * ownAtan2OfModeratesExt(2 * y, inside);
  return 0.5L * (ownAtan2Ext(y, x + 1) - ownAtan2Ext(-y, 1 - x));
}

// asinh(x + i y) and atanh(x + i y), where both are finite and nonzero, before they are rounded.
Complex<Extended> asinhOfNormals(Extended x, Extended y) {
  const Ellipse ellipse = {abs(y), abs(x)};
  const Extended angle = ellipse.arcSine();  // first, as the chains then overlap better: 1% to 5% faster
  return {withSignOf(x, ellipse.area()), withSignOf(y, angle)};
}
Complex<Extended> atanhOfNormals(Extended x, Extended y) {
  // The imaginary part first: the two independent chains then overlap better, 10% to 18% faster.
  const Extended im = atanhImaginaryPart(x, y);
  return {atanhRealPart(x, y), im};
}

// The parts of i z = -y + i x, where z has normal parts: its negation is exact.
Complex<Extended> rotatedNormals(const Complex64fc& z) { return {-toExtended(z.im), toExtended(z.re)}; }

}  // namespace

// Each function first takes normal parts, which none of its tests would stop, past those tests.

Complex64fc ownCacos(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (areNormal(z)) {
    const auto [angle, area] = arcCosineOfNormals(x, y);
    return rounded(angle, withSignOf(-y, area));
  }
  if (x == 0) {
    raiseInexact();
    return rounded(HalfPi, -ownAsinhExt(y));
  }
  if (isNan(x)) return isInfinite(y) ? rounded(x, -y) : bothNan(x, y);
  if (isNan(y)) return rounded(y, isInfinite(x) ? Infinity : y);
  const auto [angle, area] = arcCosine(x, y);
  return rounded(angle, withSignOf(-y, area));
}

Complex64fc ownCacosh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (areNormal(z)) {
    const auto [angle, area] = arcCosineOfNormals(x, y);
    return rounded(area, withSignOf(y, angle));
  }
  if (isNan(x) || isNan(y)) return isInfinite(x) || isInfinite(y) ? rounded(Infinity, x + y) : bothNan(x, y);
  const auto [angle, area] = arcCosine(x, y);
  return rounded(area, withSignOf(y, angle));
}

Complex64fc ownCasinh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (areNormal(z)) {
    const auto [re, im] = asinhOfNormals(x, y);
    return rounded(re, im);
  }
  if (y == 0) return rounded(ownAsinhExt(x), y);
  if (isNan(x)) return rounded(isFinite(y) ? x : y * y, x);
  if (isNan(y)) return rounded(isInfinite(x) ? x : y, y);
  const auto [angle, area] = arcSine(abs(y), abs(x));
  return rounded(withSignOf(x, area), withSignOf(y, angle));
}

Complex64fc ownCatanh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (areNormal(z)) {
    const auto [re, im] = atanhOfNormals(x, y);
    return rounded(re, im);
  }
  if (x == 0) return rounded(x, ownAtanExt(y));
  if (isInfinite(x) || isInfinite(y)) {
    return rounded(isNan(x) ? 0 : withSignOf(x, 0), isNan(y) ? y : withSignOf(y, HalfPi));
  }
  if (isNan(x) || isNan(y)) return bothNan(x, y);
  if (y != 0) return rounded(atanhRealPart(x, y), atanhImaginaryPart(x, y));
  return abs(x) <= 1 ? rounded(ownAtanhExt(x), y) : rounded(atanhRealPart(x, y), withSignOf(y, HalfPi));
}

// -i f(i z), for f = asinh or atanh. Where the parts are normal, so are those of i z, and the parts of the
// result have no NaN to keep from negation.
template <auto ofNormals, auto f>
Complex64fc rotatedInverse(const Complex64fc& z) {
  if (areNormal(z)) {
    const auto [x, y] = rotatedNormals(z);
    const auto [re, im] = ofNormals(x, y);
    return rounded(im, -re);
  }
  return rotated<f>(z);
}

Complex64fc ownCasin(const Complex64fc& z) { return rotatedInverse<asinhOfNormals, ownCasinh>(z); }
Complex64fc ownCatan(const Complex64fc& z) { return rotatedInverse<atanhOfNormals, ownCatanh>(z); }

}  // namespace mthvm
