// What the complex arithmetic kernels share. C is a complex element type, V a vector.
#pragma once

#include "kernel/packs.h"

namespace mthvm {

template <class V>
inline V norm(Complex<V> z) {
  return z.re * z.re + z.im * z.im;
}

// An element or a pack times a real factor.
template <class C, class T>
inline C times(const C& z, T factor) {
  return {z.re * factor, z.im * factor};
}

// f of two packs of floats, computed in double and rounded once.
template <class F>
inline Complex<F32x4> complexInDouble(F f, Complex<F32x4> z, Complex<F32x4> w) {
  const Complex<F64x2> low = f({widenLow(z.re), widenLow(z.im)}, {widenLow(w.re), widenLow(w.im)});
  const Complex<F64x2> high = f({widenHigh(z.re), widenHigh(z.im)}, {widenHigh(w.re), widenHigh(w.im)});
  return {narrow(low.re, high.re), narrow(low.im, high.im)};
}

inline Checked<Complex<F32x4>> flagNonFinite(Complex<F32x4> z) {
  return {z, notFinite(z.re) | notFinite(z.im)};
}

template <class C>
concept ComplexElement = std::is_same_v<C, Complex32fc> || std::is_same_v<C, Complex64fc>;

template <ComplexElement C>
inline bool isFinite(const C& z) {
  return isFinite(z.re) && isFinite(z.im);
}

template <ComplexElement C>
inline bool hasInfinity(const C& z) {
  return isInfinite(z.re) || isInfinite(z.im);
}

// By comparison: under denormals-are-zero the arithmetic takes a subnormal part for zero as well.
template <ComplexElement C>
inline bool isZero(const C& z) {
  return z.re == 0 && z.im == 0;
}

template <ComplexElement C>
inline Status overflowIfInfinite(const C& result) {
  return hasInfinity(result) ? StatusOverflow : StatusNoError;
}

// The direction of an infinity: +-1 for an infinite part, +-0 for any other.
template <ComplexElement C>
inline C boxed(const C& z) {
  return {copySign(Scalar<C>(isInfinite(z.re)), z.re), copySign(Scalar<C>(isInfinite(z.im)), z.im)};
}

// A NaN in both parts, from operands of which some part is not finite.
template <ComplexElement C>
inline C nanFrom(const C& z, const C& w) {
  const Scalar<C> nan = ((z.re + z.im) + (w.re + w.im)) * 0;
  return {nan, nan};
}

}  // namespace mthvm
