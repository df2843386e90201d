// What Atan2 and Arg share, in both precisions. The formulas find the angle of (|x|, |y|) as described in
// atan.h, and then move it into the quadrant of (x, y). Zeros, infinities, NaNs and operands at either end
// of the range are special.
#pragma once

#include "invtrig/atan.h"

namespace mthvm {

// The special-case routines: any operands, with an error of little more than half an ulp.
Status ownAtan2Special_32f(const float& y, const float& x, float& result);
Status ownAtan2Special_64f(const double& y, const double& x, double& result);

// The lanes where an operand is not in [first, end), or is a NaN.
template <class V>
inline Mask<V> operandsOutside(V y, V x, Scalar<V> first, Scalar<V> end) {
  return notGreaterEqual(min(abs(y), abs(x)), first) | notLess(max(abs(x), abs(y)), end);
}

// Within these limits neither the operands' multiples and sums nor their reciprocals leave the normal
// numbers.
inline U32x4 extremeOperands(F32x4 y, F32x4 x) { return operandsOutside(y, x, 0x1p-125f, 0x1p123f); }
inline U64x2 extremeOperands(F64x2 y, F64x2 x) { return operandsOutside(y, x, 0x1p-1020, 0x1p993); }

// The same for the angle atan c + t + series. The low part of pi joins the other small terms.
// Next to underflow the sum can be negative when rounding down, hence abs.
template <class V>
inline V sumIntoQuadrant(const BreakPoint<V>& point, Pair<V> t, V series, V y, V x, Pair<Scalar<V>> pi) {
  const V low = (t.low + point.angle.low) + keepWhere(less(x, 0.0f), splat(-pi.low));
  return intoQuadrant(abs(((series + low) + t.high) + point.angle.high), y, x, pi.high);
}

// The reduction by the break points 0 and infinity: t is |y|/|x|, or -|x|/|y| in the steep lanes.
template <class V>
struct Octant {
  V y, x;
  Mask<V> steep = notLess(abs(y), abs(x));

  V numerator() const { return flipSign(min(abs(y), abs(x)), steep & Format<V>::signBit); }
  V denominator() const { return max(abs(x), abs(y)); }
  V angle(V atanT) const { return intoQuadrant(atanT + keepWhere(steep, splat(HalfPi<V>.high)), y, x); }
};

// Arg z = atan2(im, re).
template <auto atan2, class V>
inline Checked<V> argBy(Complex<V> z) {
  return atan2(z.im, z.re);
}

}  // namespace mthvm
