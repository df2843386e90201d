// cosh, sinh and tanh of a complex number, and through them cos, sin and tan.

#include "complex_core/complex_parts.h"

namespace mthvm {

using namespace ext;

namespace {

// sinh x and cosh x, to be multiplied by the sine and the cosine of a finite nonzero y. Where they are
// beyond even the extended range, so are those products.
SineAndCosine hyperbolicFactors(Extended x) {
  if (x == 0) raiseInexact();
  if (abs(x) >= 2048 && isFinite(x)) raiseOverflow();
  return ownSinhCoshExt(x);
}

// A zero with the sign of x y.
Extended zeroOfProduct(Extended x, Extended y) { return withSignOf(x, 0) * withSignOf(y, 0); }

// A NaN comes out positive.
inline double negatedOrPositiveNan(const double& x) {
  const Extended e = toExtended(x);
  double result;
  storeRounded(result, isNan(e) ? abs(e) : -e);
  return result;
}

}  // namespace

// cosh x cos y + i sinh x sin y
Complex64fc ownCcosh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (y == 0) return rounded(ownCoshExt(x), isNan(x) ? y : zeroOfProduct(x, y));
  if (!isFinite(y)) {
    if (x == 0) return rounded(ownCosExt(y), isNan(y) ? -x : zeroOfProduct(x, y));
    return rounded(isFinite(x) ? ownCosExt(y) : ownCoshExt(x), ownSinExt(y));
  }
  if (isNan(x)) return rounded(x, x);

  const auto [sinh, cosh] = hyperbolicFactors(x);
  const auto [sin, cos] = ownSinCosExt(y);
  return rounded(cosh * cos, sinh * sin);
}

// sinh x cos y + i cosh x sin y
Complex64fc ownCsinh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (y == 0) return rounded(ownSinhExt(x), y);
  if (!isFinite(y)) return rounded(x != 0 && isFinite(x) ? ownSinExt(y) : x, ownSinExt(y));
  if (isNan(x)) return rounded(x, x);

  const auto [sinh, cosh] = hyperbolicFactors(x);
  const auto [sin, cos] = ownSinCosExt(y);
  return rounded(sinh * cos, cosh * sin);
}

// (sinh x cosh x + i sin y cos y)/(sinh^2 x + cos^2 y), in which nothing cancels.
Complex64fc ownCtanh(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (isNan(x)) return y == 0 ? rounded(x, y) : bothNan(x, y);
  if (!isFinite(y)) {
    if (isFinite(x)) return rounded(ownTanExt(y), ownTanExt(y));
    return rounded(withSignOf(x, 1), isNan(y) ? 0 : withSignOf(y, 0));
  }
  if (x == 0) return rounded(x, ownTanExt(y));

  const auto [sin, cos] = ownSinCosExt(y);
  if (abs(x) >= 512) {
    if (isFinite(x)) y == 0 ? raiseInexact() : raiseUnderflow();
    return rounded(withSignOf(x, 1), zeroOfProduct(sin, cos));
  }
  const auto [sinh, cosh] = ownSinhCoshExt(x);
  const Extended divisor = sinh * sinh + cos * cos;
  return rounded(sinh * cosh / divisor, sin * cos / divisor);
}

Complex64fc ownCcos(const Complex64fc& z) { return ownCcosh({negatedOrPositiveNan(z.im), z.re}); }
Complex64fc ownCsin(const Complex64fc& z) { return rotated<ownCsinh, negatedOrPositiveNan>(z); }
Complex64fc ownCtan(const Complex64fc& z) { return rotated<ownCtanh>(z); }

}  // namespace mthvm
