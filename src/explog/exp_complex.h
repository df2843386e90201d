// What the complex exponentials share: e^z = e^x (cos y + i sin y), the overflow rule, and the sine and
// cosine at the nearest multiple of pi/32 for their double-precision paths.
#pragma once

#include "explog/exp_64f_tables.h"
#include "explog/exp_steps.h"
#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/sine_tables.h"
#include "kernel/skeletons.h"

namespace mthvm {

// An element is reported when both parts of its argument are finite and nonzero, and a part of its result
// is infinite.
template <class C>
inline Status overflowOf(const C& z, const C& result) {
  const auto ordinary = [](auto part) { return isFinite(part) && !isZero(part); };
  const bool overflows = ordinary(z.re) && ordinary(z.im) && (isInfinite(result.re) || isInfinite(result.im));
  return overflows ? StatusOverflow : StatusNoError;
}

// The parts of both paths that stay within |x| < 512 and |y| < 512, with the others zero, so that the
// arithmetic on them raises nothing.
struct ModerateParts {
  F64x2 x, y;
  U64x2 beyond;

  ModerateParts(F64x2 re, F64x2 im) {
    beyond = notLess(abs(re), 512.0) | notLess(abs(im), 512.0);
    x = zeroWhere(beyond, re);
    y = zeroWhere(beyond, im);
  }
};

// e^x = 2^m * 2^(j/64) * e^r, with n = 64 m + j = round(x * 64/ln 2), to nearest in every mode.
struct ExpSteps {
  F64x2 r, scale;  // scale = 2^m
  U64x2 j;

  explicit ExpSteps(F64x2 x) {
    constexpr double perUnit = 0x1.71547652b82fep6, high = 0x1.62e42fefap-7, low = 0x1.cf79abc9e3b3ap-46;
    const F64x2 n = roundToNearest(x * perUnit);
    r = (x - n * high) - n * low;
    const Steps<F64x2> steps = splitSteps<64>(n);
    j = steps.j;
    scale = steps.scale;
  }
};

// y = k pi/32 + w + wLow, with k = round(y * 32/pi), to nearest in every mode.
struct EighthTurns {
  F64x2 w, wLow, z;
  U64x2 k;

  explicit EighthTurns(F64x2 y) {
    constexpr double perUnit = 0x1.45f306dc9c883p3;
    constexpr double step[] = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};  // pi/32
    const F64x2 kf = roundToNearest(y * perUnit);
    const F64x2 first = y - kf * step[0];
    w = first - kf * step[1];
    wLow = ((first - w) - kf * step[1]) - kf * step[2];
    z = w * w;
    k = toInt(kf);
  }
};

// sin(a + w) = sin a + w cos a + (sin w - w) cos a + (cos w - 1) sin a, with a the angle of a row of the
// table, as head + tail: the head is two additions of exact products, the tail their errors and the rest.
inline Pair<F64x2> sineNear(const Rows<double>& row, const EighthTurns& t, F64x2 sinMinusW,
                            F64x2 cosMinusOne) {
  const auto [sinHigh, sinLow, cosHigh, cosLow] = row.columns<0, 4>();
  const F64x2 cosine = cosLow + cosHigh;
  const F64x2 a = cosHigh * t.w, b = cosLow * t.w;  // cosHigh is a power of two
  const F64x2 s1 = sinHigh + a, s2 = s1 + b;
  const F64x2 e1 = (sinHigh - s1) + a, e2 = (s1 - s2) + b;  // the errors of the two additions
  const F64x2 slope = t.wLow * (cosine - t.w * sinHigh);
  return {s2, ((((slope + sinLow) + e1) + e2) + cosine * sinMinusW) + sinHigh * cosMinusOne};
}

// cos y and sin y, each as head + tail.
inline Both<Pair<F64x2>> cosAndSin(const EighthTurns& t, F64x2 sinMinusW, F64x2 cosMinusOne) {
  return {sineNear(lookUp(SinCosTable64d, (t.k + 16) & 63), t, sinMinusW, cosMinusOne),
          sineNear(lookUp(SinCosTable64d, t.k & 63), t, sinMinusW, cosMinusOne)};
}

// Where y is zero, the imaginary part is y, also -0. Under denormals-are-zero a subnormal y compares equal
// to zero, and gets the result of zero: only its sign is kept.
template <class V>
inline V imaginaryOfZero(V y, V im) {
  return select(equal(y, Scalar<V>(0)), fromBits(signBit(y)), im);
}

}  // namespace mthvm
