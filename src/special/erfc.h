// What the Erfc kernels of both precisions share.
//
// For a >= 0, erfc(a) = e^(-a^2) * R(a), where R falls slowly from 1 and is fitted by polynomials. With
// erfc(-a) = 2 - erfc(a), every result is limit + R(|x|) * (e^(-x^2) with the sign of x).
#pragma once

#include "kernel/skeletons.h"

namespace mthvm::erfc {

constexpr double StepsPerUnit = 0x1.71547652b82fep7;  // 128/ln 2

// From here on the true result is subnormal.
template <class T>
constexpr T firstUnderflow = std::is_same_v<T, float> ? 0x1.2639cp3f : 0x1.a8b12fc6e4892p4;

// What erfc tends to on the side of x: 2 or +0.
template <class V>
inline V limitOf(V x) {
  return keepWhere(signMask(x), spread<V>(2));
}

// The row of a table of R that has 2^IndexBits rows to a binade. Row 0 starts at `first` and serves all that
// is smaller too; the row of `last` serves all that is larger.
template <int IndexBits>
inline U64x2 rowOf(F64x2 a, double first, double last) {
  return (bits(min(max(a, splat(first)), splat(last))) - bits(first)) >> (52 - IndexBits);
}

// y, but the limit in the lanes that have reached it, and `nan` where x is a NaN.
template <class V>
inline V withEnds(V x, V y, Mask<V> atLimit, V nan) {
  return select(unordered(x, x), nan, select(atLimit, limitOf(x), y));
}

// The warning goes by the argument, whichever formula has computed the result.
template <class T>
Status warning(const T& x, T& /*result*/) {
  return isFinite(x) && x >= firstUnderflow<T> ? StatusUnderflow : StatusNoError;
}

template <class Detour, class T>
struct WithWarnings {
  static constexpr auto routine = warning<T>;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    Detour::template prepare<Width>(call);
    return ~0u;
  }
};

// A block that has something to report must take the detour even if it is within the formula's range.
template <auto formula, class V>
inline Checked<V> unlessReported(V x) {
  const auto [value, beyond] = formula(x);
  return {value, beyond | greaterEqual(x, firstUnderflow<Scalar<V>>)};
}

// `wide` computes the tail, and every block that has a lane beyond the range of `formula`.
template <int Width, auto formula, auto wide, class T>
inline Status kernel(const T* src, T* dst, int len) {
  constexpr Options options = {.name = std::is_same_v<T, float> ? ownErrorErfc_32f : ownErrorErfc_64f};
  return runKernel<FpEnvStandard, X87Untouched, Width, unlessReported<formula, Vector<T>>,
                   WithWarnings<WideBlock<formula, wide>, T>, WithWarnings<SpecialLanes<wide>, T>, options>(
      src, dst, len);
}

}  // namespace mthvm::erfc
