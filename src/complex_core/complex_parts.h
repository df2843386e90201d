// What the complex functions share: the way from doubles to extended numbers and back, and their flags.
#pragma once

#include "complex_core/complex_core.h"
#include "complex_core/extended_math.h"
#include "kernel/packs.h"

namespace mthvm::ext {

// The x87 flags never reach the library's caller, so these operations are done in SSE, for their flags alone.
inline void raiseUnderflow() {
  volatile double x = Format<double>::smallestNormal;
  x = x * x;
}
inline void raiseOverflow() {
  volatile double x = Format<double>::largest;
  x = x * x;
}
inline void raiseInexact() {
  volatile double x = 1;
  x = x - Format<double>::smallestNormal;
}

// Whether 2^Low <= |x| < 2^High, from the high word of x alone. The everyday arguments take a path past the
// special values on this one integer test, in place of a chain of comparisons on the x87 unit.
template <int Low, int High>
inline bool isWithinBinades(const double& x) {
  constexpr uint32_t lowest = uint32_t(Format<double>::bias + Low) << 20;
  constexpr uint32_t beyond = uint32_t(Format<double>::bias + High) << 20;
  return (highWord(x) & 0x7FFFFFFF) - lowest < beyond - lowest;
}

// Whether both parts are normal numbers: finite and nonzero.
inline bool areNormal(const Complex64fc& z) {
  constexpr int lowest = 1 - Format<double>::bias, beyond = Format<double>::bias + 1;
  return isWithinBinades<lowest, beyond>(z.re) & isWithinBinades<lowest, beyond>(z.im);
}

// Exact, except that a signalling NaN becomes quiet.
inline Complex<Extended> extended(const Complex64fc& z) { return {toExtended(z.re), toExtended(z.im)}; }

inline Complex64fc rounded(Extended re, Extended im) {
  Complex64fc result;
  storeRounded(result.re, re);
  storeRounded(result.im, im);
  if (isSubnormal(result.re) || isSubnormal(result.im)) raiseUnderflow();
  return result;
}

// For x or y a NaN: a NaN in both parts, each its own if it had one.
inline Complex64fc bothNan(Extended x, Extended y) { return rounded(isNan(x) ? x : y, isNan(y) ? y : x); }

inline bool isInfinite(Extended x) { return abs(x) == Infinity; }
inline bool isFinite(Extended x) { return abs(x) < Infinity; }

// -x, but a NaN as it is. On the x87 unit, which stores the double in one piece: one built in two halves by
// integer operations would hold up the next load of it until both reached the cache.
inline double negatedNumber(const double& x) {
  const Extended e = toExtended(x);
  double result;
  storeRounded(result, isNan(e) ? e : -e);
  return result;
}

// A circular function from its hyperbolic twin: -i f(i z). A NaN is not negated.
template <auto twin, auto negated = negatedNumber>
inline Complex64fc rotated(const Complex64fc& z) {
  const Complex64fc t = twin({negated(z.im), z.re});
  return {t.im, negated(t.re)};
}

}  // namespace mthvm::ext
