// Multiples of pi, each the nearest number and the nearest to what that leaves, and the angle of a point
// from that of its mirror image in the first quadrant.
#pragma once

#include "kernel/exact.h"
#include "kernel/lanes.h"

namespace mthvm {

template <class T>
struct Angles;

template <>
struct Angles<float> {
  static constexpr Pair<float> pi = {0x1.921fb6p1f, -0x1.777a5cp-24f};
  static constexpr Pair<float> halfPi = {0x1.921fb6p0f, -0x1.777a5cp-25f};
};

template <>
struct Angles<double> {
  static constexpr Pair<double> pi = {0x1.921fb54442d18p1, 0x1.1a62633145c07p-53};
  static constexpr Pair<double> halfPi = {0x1.921fb54442d18p0, 0x1.1a62633145c07p-54};
};

template <class V>
constexpr auto Pi = Angles<Scalar<V>>::pi;
template <class V>
constexpr auto HalfPi = Angles<Scalar<V>>::halfPi;

// The angle of (x, y) from that of (|x|, |y|), which must not carry a sign.
template <class V>
inline V intoQuadrant(V angle, V y, V x, Scalar<V> pi = Pi<V>.high) {
  return flipSign(flipSign(angle, signBit(x)) + keepWhere(less(x, 0.0f), splat(pi)), signBit(y));
}

}  // namespace mthvm
