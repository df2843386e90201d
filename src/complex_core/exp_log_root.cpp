// exp, log, log10, pow and sqrt of a complex number.

#include "complex_core/complex_parts.h"
#include "complex_core/square_root.h"
#include "kernel/exact.h"

namespace mthvm {

using namespace ext;

namespace {

// x^2 - square, where square is x^2 rounded.
Extended errorOfSquare(Extended x, Extended square) {
  const auto [high, low] = splitRounded(x, 0x1p33L + 1);
  return ((high * high - square) + 2 * high * low) + low * low;
}

// ln(x^2 + y^2), for finite x and y, whose squares are far inside the extended range.
Extended logOfNorm(Extended x, Extended y) {
  constexpr Extended nearOne = 0.03;
  const Extended norm = x * x + y * y;
  if (abs(norm - 1) > nearOne) return ownLogExt(norm);

  // norm - 1 cancels, so all that was rounded off is added back, the larger errors first.
  const Extended larger = abs(x) > abs(y) ? x : y, smaller = abs(x) > abs(y) ? y : x;
  const Extended largerSquare = larger * larger, smallerSquare = smaller * smaller;
  const Extended ofSquares = (norm - 1) + (smallerSquare - (norm - largerSquare));
  return ownLog1pExt((ofSquares + errorOfSquare(larger, largerSquare)) +
                     errorOfSquare(smaller, smallerSquare));
}

Complex<Extended> logarithm(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (areNormal(z)) {
    // The two parts are independent. Taken in this order, their operations are scheduled into each other's
    // waits better: the logarithm of a double is 6% faster, and its result the same.
    const Extended angle = ownAtan2OfModeratesExt(y, x);
    return {0.5L * logOfNorm(x, y), angle};
  }
  if (isFinite(x) && isFinite(y)) return {0.5L * logOfNorm(x, y), ownAtan2Ext(y, x)};
  return {isInfinite(x) || isInfinite(y) ? Infinity : y * x, isNan(x) ? x : ownAtan2Ext(y, x)};
}

Extended roundedToDouble(Extended x) {
  double result;
  storeRounded(result, x);
  return toExtended(result);
}

}  // namespace

Complex64fc ownCexp(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  // Where both parts are of moderate size, none of the tests below would stop them.
  if (isWithinBinades<-5, 13>(z.re) & isWithinBinades<-5, 30>(z.im)) {
    const Extended modulus = ownExpOfModerateExt(x);
    const auto [sine, cosine] = ownSinCosOfModerateExt(y);
    return rounded(modulus * cosine, modulus * sine);
  }
  const Extended modulus = ownExpExt(x);
  if (y == 0) return rounded(modulus, y);

  // Where the modulus is beyond even the extended range, so is its product with any double.
  const auto [sine, cosine] = ownSinCosExt(y);
  if (isFinite(y)) return rounded(modulus * cosine, modulus * sine);

  if (isFinite(x)) return rounded(sine, sine);
  if (isNan(x)) return rounded(x, y * x);
  return x > 0 ? rounded(x, sine) : rounded(0, isNan(y) ? 0 : withSignOf(y, 0));
}

Complex64fc ownClog(const Complex64fc& z) {
  const auto [re, im] = logarithm(z);
  return rounded(re, im);
}

Complex64fc ownClog10(const Complex64fc& z) {
  constexpr Extended log10e = 0x1.bcb7b1526e50e32ap-2L;
  const auto [re, im] = logarithm(z);
  return rounded(re * log10e, im * log10e);
}

Complex64fc ownCpow(const Complex64fc& z, const Complex64fc& w) {
  const auto [a, b] = extended(ownClog(z));
  const auto [c, d] = extended(w);
  Complex64fc product;
  storeRounded(product.re, roundedToDouble(c * a) - roundedToDouble(d * b));
  storeRounded(product.im, roundedToDouble(c * b) + roundedToDouble(d * a));
  return ownCexp(product);
}

// The larger part is sqrt((|z| + |x|)/2), a sum that cannot cancel, and the other is |y|/2 over that.
Complex64fc ownCsqrt(const Complex64fc& z) {
  const auto [x, y] = extended(z);
  if (isInfinite(y)) return rounded(Infinity, y);
  if (isInfinite(x) && isNan(y)) return x > 0 ? rounded(x, y) : rounded(y, Infinity);
  if (isNan(x) || isNan(y)) return rounded(x * y, x * y);

  Extended larger, smaller;
  if (x == 0) {
    larger = smaller = squareRoot(0.5L * abs(y));
  } else if (y == 0) {
    larger = squareRoot(abs(x));
    smaller = 0;
  } else {
    larger = squareRoot(0.5L * (abs(x) + squareRoot(y * y + x * x)));
    smaller = 0.5L * abs(y) / larger;
  }
  return x < 0 ? rounded(smaller, withSignOf(y, larger)) : rounded(larger, withSignOf(y, smaller));
}

}  // namespace mthvm
