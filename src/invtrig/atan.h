// What the arc tangents of one and of two arguments share.
//
// All rest on atan u = atan c + atan t with t = (u - c)/(1 + c u). The cheaper kernels know only the break
// points c = 0 and c = infinity, where t = -1/u, and need a long polynomial on [-1, 1]. The accurate ones
// have four or five, and add atan c in two parts.
#pragma once

#include "kernel/angles.h"
#include "kernel/atan_steps_tables.h"
#include "kernel/extended.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {

// atan t = t P(t^2).
template <class V, class T, size_t Count>
inline V atanSeries(V t, const T (&p)[Count]) {
  return oddPlusEven(t * t, p) * t;
}

inline constexpr double AtanSeriesA26[] = {
    -0x1.c95b5ab286a02p-10, 0x1.5e36a8ced7474p-7, -0x1.f791909cb44c4p-6, 0x1.d6ee2dace07afp-5,
    -0x1.56fcd7489159ap-4,  0x1.c0236e7018ba7p-4, -0x1.2414862594647p-3, 0x1.999069c08617cp-3,
    -0x1.55553391ce4c9p-2,  0x1.ffffffeb5a845p-1};

// atan t - t = t^3 P(t^2).
template <size_t Count>
inline F64x2 atanMinusArgument(F64x2 t, const double (&p)[Count]) {
  const F64x2 s = t * t, w = s * s;
  return (hornerChain<0, 2>(w, p) * s + hornerChain<1, 2>(w, p) * w) * t;
}

// The break point for u = y/x. Then t = (y - c x)/(x + c y), except at infinity: there c reads 1, and
// the y of the numerator and the x of the denominator are left out.
template <class V>
struct BreakPoint {
  V c;
  Pair<V> angle;
  Mask<V> atInfinity;

  V numerator(V y, V x) const { return zeroWhere(atInfinity, y) - c * x; }
  V denominator(V y, V x) const { return zeroWhere(atInfinity, x) + c * y; }

  // t for x = 1.
  V reduce(V u) const { return (zeroWhere(atInfinity, u) - c) / denominator(u, spread<V>(1)); }
};

// For y, x >= 0, so that |t| < 0.44. Only the high word of y counts. A mask that holds is -1.
inline BreakPoint<F64x2> breakPointOf(F64x2 y, F64x2 x) {
  const F64x2 top = clearLowBits<32>(y);
  const auto above = [&](double ratio) { return greater(top, ratio * x); };
  const U64x2 atInfinity = above(39.0 / 16);
  const U64x2 row = 4 + (above(7.0 / 16) + above(11.0 / 16)) + (above(19.0 / 16) + atInfinity);
  const auto [c, high, low] = gather(AtanStepTable5d, row);
  return {c, {high, low}, atInfinity};
}

// A special-case routine for any operands at all.
template <Real T>
inline Status atan2OnX87(const T& y, const T& x, T& result) {
  storeRounded(result, x87Atan2(toExtended(y), toExtended(x)));
  return StatusNoError;
}

}  // namespace mthvm
