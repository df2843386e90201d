// What the square roots share: an even exponent, the seeds of 1/sqrt, and the series that refines them.
#pragma once

#include "kernel/exact.h"
#include "kernel/packs.h"
#include "kernel/polynomial.h"

namespace mthvm {

// The leading word of a number, as wordOutside takes it.
constexpr uint32_t leadingWordOf(float x) { return bits(x); }
constexpr uint32_t leadingWordOf(double x) { return highWord(x); }

// The lanes that are not in [first, end), NaNs included. Of a double only the high word counts.
template <class V>
inline Mask<V> notBetween(V x, Scalar<V> first, Scalar<V> end) {
  return wordOutside(x, leadingWordOf(first), leadingWordOf(end) - 1);
}

template <Real T>
inline Status rootOfNegative(T& result) {
  result = Format<T>::defaultNan;
  return StatusDomain;
}

// 1/sqrt(x) within 1.5 * 2^-12, for any positive normal double; it has no low word, so its square is exact.
// The fraction and the last bit of the exponent become a float in [1/2, 2), in the high word. Beside it
// stands an infinity, whose estimate is zero. Shifts do what conversions would do more slowly.
inline F64x2 rsqrtSeed(F64x2 x) {
  const U32x4 reduced = U32x4((bits(x) << 3 & 0x00FFFFFF'00000000) | 0x3F000000'7F800000);
  const U64x2 rebias = 0x57F00000'00000000 - (bits(x) >> 1 & 0x3FF00000'00000000);
  return fromBits(U64x2(bits(rsqrtEstimate(fromBits(reduced))) >> 3) + rebias);
}

// (1 + e)^(-1/2) - 1, by its Taylor series. With e = x * y^2 - 1, 1/sqrt(x) = y + y * rsqrtCorrection(e).
template <int Degree, class V>
inline V rsqrtCorrection(V e) {
  constexpr Scalar<V> taylor[] = {-1.0 / 2,    3.0 / 8,      -5.0 / 16,    35.0 / 128,
                                  -63.0 / 256, 231.0 / 1024, -429.0 / 2048};
  return hornerOver<Degree - 1, 0>(e, taylor) * e;
}

// x * y^2 - 1 for a seed y. The high word of x times y^2 is exact, and cancels against 1.
inline F64x2 rsqrtResidual(Pair<F64x2> x, F64x2 y) {
  const F64x2 square = y * y;
  return (x.high * square - 1.0) + x.low * square;
}

// The square root of x = parts.high + parts.low from a seed y, whose product with parts.high is exact.
inline F64x2 sqrtFromSeed(F64x2 x, Pair<F64x2> parts, F64x2 y) {
  return ((rsqrtCorrection<5>(rsqrtResidual(parts, y)) * y) * x + parts.low * y) + parts.high * y;
}

// Approximations of sqrt(x) and of 1/(2 sqrt(x)). Goldschmidt's step doubles the correct bits of both.
template <class V>
struct CoupledRoots {
  V root, halfInverse;

  static CoupledRoots fromSeed(V x, V seed) { return {x * seed, Scalar<V>(0.5) * seed}; }

  V shortfall() const { return Scalar<V>(0.5) - root * halfInverse; }

  CoupledRoots refined() const {
    const V e = shortfall();
    return {root + e * root, halfInverse + e * halfInverse};
  }
};

// Both to about 22 bits.
inline CoupledRoots<F32x4> coupledRoots(F32x4 x) {
  return CoupledRoots<F32x4>::fromSeed(x, rsqrtEstimate(x)).refined();
}

// The square root of z from the magnitudes of its larger and its smaller part.
template <class V>
inline Complex<V> principalRoot(Complex<V> z, V major, V minor) {
  return {select(bits(z.re), minor, major), withSignOf(select(bits(z.re), major, minor), z.im)};
}

}  // namespace mthvm
