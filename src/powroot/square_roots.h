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

template <class V>
inline Mask<V> notPositiveNormal(V x) {
  return notBetween(x, Format<V>::smallestNormal, Format<V>::infinity);
}

template <Real T>
inline Status rootOfNegative(T& result) {
  result = Format<T>::defaultNan;
  return StatusDomain;
}

// A positive normal number as mantissa * 4^k.
template <class V>
struct EvenSplit {
  V mantissa;    // in [1, 4)
  Bits<V> half;  // added to the bits of a number, this multiplies it by 2^k
};

template <class V>
inline EvenSplit<V> splitEven(V x) {
  constexpr Word<V> unit = bits(Format<V>::smallestNormal), one = bits(Scalar<V>(1));
  const Bits<V> lowered = bits(x) - unit;  // the bias is even now
  return {fromBits((lowered & (2 * unit - 1)) + one), ((lowered & -(2 * unit)) >> 1) - (one - unit) / 2};
}

// 1/sqrt(x) within 1.5 * 2^-12, for any positive normal double. The mantissa becomes a float, and its
// estimate a double again, by shifts: conversions are slower.
inline F64x2 rsqrtSeed(F64x2 x) {
  constexpr uint64_t rebias = uint64_t(1023 - 127) << 52;
  const U64x2 lowered = bits(x) - bits(0x1p-1022);
  const F32x4 mantissa = F32x4(((lowered >> 29) & 0x00FFFFFF) + bits(1.0f));
  // Above each float stands the estimate of 1/sqrt(0), whose bits are all shifted out.
  return fromBits((U64x2(rsqrtEstimate(mantissa)) << 29) + rebias - splitEven(x).half);
}

// The same in 21 bits at most, so that its square is exact.
inline F64x2 shortRsqrtSeed(F64x2 x) { return clearLowBits<32>(rsqrtSeed(x)); }

// (1 + e)^(-1/2) - 1, by its Taylor series. With e = x * y^2 - 1, 1/sqrt(x) = y + y * rsqrtCorrection(e).
template <int Degree, class V>
inline V rsqrtCorrection(V e) {
  constexpr Scalar<V> taylor[] = {-1.0 / 2,    3.0 / 8,      -5.0 / 16,    35.0 / 128,
                                  -63.0 / 256, 231.0 / 1024, -429.0 / 2048};
  return hornerOver<Degree - 1, 0>(e, taylor) * e;
}

// x * y^2 - 1 for a short seed y. The high word of x times y^2 is exact, and cancels against 1.
inline F64x2 rsqrtResidual(Pair<F64x2> x, F64x2 y) {
  const F64x2 square = y * y;
  return (x.high * square - 1.0) + x.low * square;
}

// The square root of x = parts.high + parts.low from a short seed y, whose product with parts.high is exact.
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
