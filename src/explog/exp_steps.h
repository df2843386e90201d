// What the exponentials share: e^x = 2^m * 2^(j/N) * e^r, where N m + j = n = round(x * N/ln 2).
#pragma once

#include "kernel/lanes.h"

namespace mthvm {

template <class V>
struct Steps {
  Bits<V> j;  // in [0, N) whatever n is
  V scale;    // 2^m, as long as that is a normal number
};

template <unsigned N, class V>
inline Steps<V> splitSteps(V n) {
  constexpr unsigned biasInSteps = Format<V>::bias * N;
  Bits<V> biased;
  if constexpr (std::is_same_v<V, F32x4>) {
    biased = toInt(n) + biasInSteps;
  } else {
    biased = bits(n + (0x1.8p52 + biasInSteps));  // toInt, with the bias in the same addition
  }
  return {biased & (N - 1), fromBits(biased >> std::countr_zero(N) << Format<V>::fractionBits)};
}

// The last argument whose exponential is finite: 88.7228317 and 709.78271289338397.
template <class T>
constexpr T LastFiniteExp = std::is_same_v<T, float> ? 0x1.62e42ep6f : 0x1.62e42fefa39efp9;

// w * 2^m, for m up to one beyond the largest exponent, and far above the smallest.
inline double scaleUp(double w, int m) { return (w * powerOfTwo<double>(m - 1)) * 2.0; }

}  // namespace mthvm
