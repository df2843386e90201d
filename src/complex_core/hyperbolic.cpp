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

// The factors of all three functions, for finite nonzero x and y.
struct Factors {
  SineAndCosine hyperbolic, circular;
};

// The parts of the results, before they are rounded.
Complex<Extended> coshParts(const Factors& f) {
  return {f.hyperbolic.cosine * f.circular.cosine, f.hyperbolic.sine * f.circular.sine};
}
Complex<Extended> sinhParts(const Factors& f) {
  return {f.hyperbolic.sine * f.circular.cosine, f.hyperbolic.cosine * f.circular.sine};
}
Complex<Extended> tanhParts(const Factors& f) {
  const auto [sinh, cosh] = f.hyperbolic;
  const auto [sin, cos] = f.circular;
  const Extended divisor = sinh * sinh + cos * cos;
  return {sinh * cosh / divisor, sin * cos / divisor};
}

// For 2^-5 <= |x| < 2^Beyond and 2^-5 <= |y| < 2^30, no special value can arise: those arguments take the
// factors without the tests that screen them out. For each function, Beyond is where its tests begin.
template <int Beyond>
bool areOrdinary(const double& x, const double& y) {
  return isWithinBinades<-5, Beyond>(x) & isWithinBinades<-5, 30>(y);
}

// `negative` is the sign of x. Where x passes the test, copying the sign is a negation.
Factors ordinaryFactors(Extended x, bool negative, Extended y) {
  const auto [sinh, cosh] = ownSinhCoshOfMagnitudeExt(abs(x));
  return {{negative ? -sinh : sinh, cosh}, ownSinCosOfModerateExt(y)};
}

// The factors of z, and those of i z: i (x + i y) = -y + i x, and the negation of an ordinary part is exact.
Factors ordinaryFactors(const Complex64fc& z) {
  return ordinaryFactors(toExtended(z.re), hasSignBit(z.re), toExtended(z.im));
}
Factors ordinaryFactorsOfRotated(const Complex64fc& z) {
  return ordinaryFactors(-toExtended(z.im), !hasSignBit(z.im), toExtended(z.re));
}

constexpr int CoshBeyond = 11, TanhBeyond = 9;  // the first binade of overflow, and of tanh rounded to 1

}  // namespace

// cosh x cos y + i sinh x sin y
Complex64fc ownCcosh(const Complex64fc& z) {
  if (areOrdinary<CoshBeyond>(z.re, z.im)) {
    const auto [re, im] = coshParts(ordinaryFactors(z));
    return rounded(re, im);
  }
  const auto [x, y] = extended(z);
  if (y == 0) return rounded(ownCoshExt(x), isNan(x) ? y : zeroOfProduct(x, y));
  if (!isFinite(y)) {
    if (x == 0) return rounded(ownCosExt(y), isNan(y) ? -x : zeroOfProduct(x, y));
    return rounded(isFinite(x) ? ownCosExt(y) : ownCoshExt(x), ownSinExt(y));
  }
  if (isNan(x)) return rounded(x, x);

  const auto [re, im] = coshParts({hyperbolicFactors(x), ownSinCosExt(y)});
  return rounded(re, im);
}

// sinh x cos y + i cosh x sin y
Complex64fc ownCsinh(const Complex64fc& z) {
  if (areOrdinary<CoshBeyond>(z.re, z.im)) {
    const auto [re, im] = sinhParts(ordinaryFactors(z));
    return rounded(re, im);
  }
  const auto [x, y] = extended(z);
  if (y == 0) return rounded(ownSinhExt(x), y);
  if (!isFinite(y)) return rounded(x != 0 && isFinite(x) ? ownSinExt(y) : x, ownSinExt(y));
  if (isNan(x)) return rounded(x, x);

  const auto [re, im] = sinhParts({hyperbolicFactors(x), ownSinCosExt(y)});
  return rounded(re, im);
}

// (sinh x cosh x + i sin y cos y)/(sinh^2 x + cos^2 y), in which nothing cancels.
Complex64fc ownCtanh(const Complex64fc& z) {
  if (areOrdinary<TanhBeyond>(z.re, z.im)) {
    const auto [re, im] = tanhParts(ordinaryFactors(z));
    return rounded(re, im);
  }
  const auto [x, y] = extended(z);
  if (isNan(x)) return y == 0 ? rounded(x, y) : bothNan(x, y);
  if (!isFinite(y)) {
    if (isFinite(x)) return rounded(ownTanExt(y), ownTanExt(y));
    return rounded(withSignOf(x, 1), isNan(y) ? 0 : withSignOf(y, 0));
  }
  if (x == 0) return rounded(x, ownTanExt(y));

  const SineAndCosine circular = ownSinCosExt(y);
  if (abs(x) >= 512) {
    if (isFinite(x)) y == 0 ? raiseInexact() : raiseUnderflow();
    return rounded(withSignOf(x, 1), zeroOfProduct(circular.sine, circular.cosine));
  }
  const auto [re, im] = tanhParts({ownSinhCoshExt(x), circular});
  return rounded(re, im);
}

// The circular functions are their hyperbolic twins at i z; sine and tangent are -i times theirs. Where the
// parts are ordinary, so are those of the twin's result, which is negated exactly.
Complex64fc ownCcos(const Complex64fc& z) {
  if (areOrdinary<CoshBeyond>(z.im, z.re)) {
    const auto [re, im] = coshParts(ordinaryFactorsOfRotated(z));
    return rounded(re, im);
  }
  return ownCcosh({negatedOrPositiveNan(z.im), z.re});
}

Complex64fc ownCsin(const Complex64fc& z) {
  if (areOrdinary<CoshBeyond>(z.im, z.re)) {
    const auto [re, im] = sinhParts(ordinaryFactorsOfRotated(z));
    return rounded(im, -re);
  }
  return rotated<ownCsinh, negatedOrPositiveNan>(z);
}

Complex64fc ownCtan(const Complex64fc& z) {
  if (areOrdinary<TanhBeyond>(z.im, z.re)) {
    const auto [re, im] = tanhParts(ordinaryFactorsOfRotated(z));
    return rounded(im, -re);
  }
  return rotated<ownCtanh>(z);
}

}  // namespace mthvm
