// e^x on floats by the table of 2^(j/128), which Exp on floats and on complex floats share.
#pragma once

#include "kernel/exp2_tables.h"
#include "kernel/gather.h"

namespace mthvm::exp32f {

// e^x = 2^m * 2^(j/128) * e^r, with 128 m + j = n = round(x * 128/ln 2), to nearest in every mode, and
// |r| <= ln 2/256.

constexpr struct {
  float perUnit = 0x1.715476p7f;  // 128/ln 2
  float high = 0x1.63p-8f;        // ln 2/128 in two parts; this one has 9 bits, so n * high is exact
  float low = -0x1.bd0106p-20f;
} step;

struct Reduced {
  F32x4 r;
  U32x4 j;
  U32x4 scale;  // the bits of 2^m
};

inline Reduced reduce(F32x4 x) {
  const F32x4 n = roundToNearest(x * step.perUnit);
  const U32x4 steps = toInt(n);
  return {(x - n * step.high) - n * step.low, steps & 127, ((steps >> 7) + 127) << 23};
}

// 2^(j/128) = high * (1 + low), so the low part joins the polynomial. Worst error 0.57 ulp for a normal
// result.
inline F32x4 evaluateA24(Reduced a) {
  const auto [high, low] = gather(Exp2Table128f, a.j);
  const F32x4 g = 0.5f * (a.r * a.r) + (low + a.r);
  return (high * g + high) * fromBits(a.scale);
}

}  // namespace mthvm::exp32f
