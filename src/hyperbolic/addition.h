// What cosh and sinh share. Both take a = |x| apart as y + r, with y a whole number of steps of ln 2/N, find
// e^y/2 and e^-y/2 from that number, and apply the addition theorem.
#pragma once

#include "kernel/polynomial.h"

namespace mthvm::hyperbolic {

// ln 2/N. The high part is short enough for its products with the number of steps to be exact.
template <class T>
struct Step {
  T perUnit, high, low;
};

template <class V>
struct Reduced {
  V r;        // at most half a step
  Bits<V> k;  // the number of steps
};

template <class V>
inline Reduced<V> reduce(V a, const Step<Scalar<V>>& step) {
  const V k = roundToNearest(a * step.perUnit);
  return {(a - k * step.high) - k * step.low, toInt(k)};
}

// The whole octaves in k steps, 2^StepBits to the octave, in the place of the exponent field.
template <int StepBits, class B>
inline B octaves(B k) {
  return k >> StepBits << Format<decltype(fromBits(k))>::fractionBits;
}

// e^y/2 and e^-y/2.
template <class V>
struct Halves {
  V up, down;

  V cosh() const { return up + down; }
  V sinh() const { return up - down; }
};

// The functions of r.
template <class V>
struct Remainder {
  V sinh, coshMinusOne;

  // f(y + r) = f(y) cosh r + f'(y) sinh r, for f = cosh and f = sinh alike.
  V advance(V value, V slope) const { return (sinh * slope + coshMinusOne * value) + value; }
};

// sinh r = r + r^3 odd(r^2), and cosh r = 1 + r^2 even(r^2). Each is an array of coefficients, or just one.
template <class V, class Odd, class Even>
inline Remainder<V> remainderOf(V r, const Odd& odd, const Even& even) {
  const V r2 = r * r;
  const auto timesR2 = [&](const auto& polynomial) {
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(polynomial)>>) {
      return horner(r2, polynomial) * r2;
    } else {
      return polynomial * r2;
    }
  };
  return {timesR2(odd) * r + r, timesR2(even)};
}

// ---- Floats, in steps of ln 2: no table is needed ---------------------------------------------------

constexpr Step<float> wholeOctave = {0x1.715476p0f, 0x1.62ep-1f, 0x1.0bfbe8p-15f};

// 87.3365326: up to here k <= 126, and the exponent field of e^-y/2 does not wrap around.
constexpr float lastByOctaves = 0x1.5d589cp6f;

inline Halves<F32x4> halvesOfOctaves(U32x4 k) {
  return {fromBits(bits(0.5f) + octaves<0>(k)), fromBits(bits(0.5f) - octaves<0>(k))};
}

inline Remainder<F32x4> remainderOfOctave(F32x4 r) {
  constexpr float odd[] = {0x1.1228c2p-7f, 0x1.5554aep-3f};
  constexpr float even[] = {0x1.6d5146p-10f, 0x1.5554e4p-5f, 0.5f};
  return remainderOf(r, odd, even);
}

// ---- Floats, in steps of ln 2/64 --------------------------------------------------------------------

constexpr float sixtyFourthsPerUnit = 0x1.715476p6f;

// The powers of two in e^y/2 and e^-y/2. From a = 16 on the latter is too small to count.
inline Halves<F32x4> scalesOfSixtyFourths(F32x4 a, U32x4 k) {
  const auto [up, down] = halvesOfOctaves(k >> 6);
  return {up, zeroWhere(magnitudeAbove(a, bits(16.0f) - 1), down)};
}

}  // namespace mthvm::hyperbolic
