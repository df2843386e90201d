// What the arc sine and the arc cosine share, in both precisions.
//
// With a = |x| and t = (1 - a)/2,
//
//   asin a = a + a Q(a^2)                                  for a < 1/2,
//   asin a = pi/2 - 2 asin sqrt(t) = pi/2 + z + z Q(t)     for a >= 1/2, where z = -2 sqrt(t),
//
// and acos x = pi/2 - asin x. So one polynomial Q on [0, 1/4] serves every lane. The kernels differ in its
// degree, in how they come by the root, and in whether they carry low parts.
#pragma once

#include "kernel/angles.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {

template <class V>
struct Folded {
  V a, t;         // t is exact in the outer lanes
  V s;            // the argument of Q: a^2 or t, whichever is smaller
  Mask<V> outer;  // a >= 1/2, or a NaN

  explicit Folded(V x)
      : a(abs(x)), t(Scalar<V>(0.5) - Scalar<V>(0.5) * a), s(min(a * a, t)), outer(notLess(a, 0.5f)) {}

  // A NaN is not among these: it runs through the formulas, which quiet it.
  Mask<V> outsideDomain() const { return greater(a, 1.0f); }
};

// ---- The root ---------------------------------------------------------------------------------------

template <class V>
inline V minusTwiceSqrt(V t) {
  return sqrt(t) * Scalar<V>(-2);
}

// An estimate of 1/sqrt(t) that stays finite at t = 0, so that every product with t vanishes there.
inline F32x4 rootSeed(F32x4 t) { return shortRsqrtEstimate(max(t, splat(0x1p-64f))); }
inline F64x2 rootSeed(F64x2 t) { return widenLow(rootSeed(narrow(t))); }

// 2 sqrt(t) = estimate - excess, to well beyond the precision of V.
//
// With a seed r, y = 2 t r and e = y r - 2, the root is y (1 + e/2)^(-1/2) = y - K(e) y e, where
// K(e) = 1/4 - 3/32 e + ...
template <class V>
struct TwiceRoot {
  V estimate, excess;
};

// ---- The formulas -----------------------------------------------------------------------------------

// asin a in the inner lanes, and asin a - pi/2 in the outer ones.
template <auto minusTwiceRoot, auto series, class V>
inline V foldedAsin(const Folded<V>& f) {
  const V z = select(f.outer, minusTwiceRoot(f.t), f.a);
  return series(f.s) * z + z;
}

template <class V>
inline V unfoldAsin(V x, const Folded<V>& f, V angle) {
  return flipSign(angle + keepWhere(f.outer, splat(HalfPi<V>.high)), signBit(x));
}

template <class V, auto minusTwiceRoot, auto series>
inline Checked<V> asinPlain(V x) {
  const Folded f(x);
  return {unfoldAsin(x, f, foldedAsin<minusTwiceRoot, series>(f)), f.outsideDomain()};
}

// One part of the angle that acos x is measured from: pi/2 in the inner lanes, 0 or pi in the outer ones.
template <class V>
inline V acosBase(V x, const Folded<V>& f, Scalar<V> halfPi, Scalar<V> pi) {
  return select(f.outer, keepWhere(less(x, 0.0f), splat(pi)), splat(halfPi));
}

// Both forms of acos end in abs, because acos 1 is a difference of zeros: -0 when rounding down.
template <class V, auto minusTwiceRoot, auto series>
inline Checked<V> acosPlain(V x) {
  const Folded f(x);
  const V angle = flipSign(foldedAsin<minusTwiceRoot, series>(f), signBit(x));
  return {abs(acosBase(x, f, HalfPi<V>.high, Pi<V>.high) - angle), f.outsideDomain()};
}

// The small terms are summed first: the series, the low part of the base and the excess of the root.
template <class V, auto twiceRoot, auto series>
inline Checked<V> acosAccurate(V x) {
  const Folded f(x);
  const TwiceRoot<V> root = twiceRoot(f.t);
  const V leading = select(f.outer, root.estimate, -f.a), excess = keepWhere(f.outer, root.excess);
  const V low = flipSign(acosBase(x, f, HalfPi<V>.low, Pi<V>.low), signBit(x)) - excess;
  const V angle = flipSign((series(f.s) * (leading - excess) + low) + leading, signBit(x));
  return {abs(angle + acosBase(x, f, HalfPi<V>.high, Pi<V>.high)), f.outsideDomain()};
}

// The special-case routine for |x| > 1.
template <Real T>
inline Status outsideDomain(const T&, T& result) {
  result = Format<T>::defaultNan;
  return StatusDomain;
}

}  // namespace mthvm
