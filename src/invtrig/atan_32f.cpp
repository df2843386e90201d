// The arc tangent on floats. The method is described in atan.h.

#include "invtrig/atan.h"

namespace mthvm {
namespace {

// ---- A11 and A21 ------------------------------------------------------------------------------------

template <size_t Count>
F32x4 atanByReciprocal(F32x4 x, F32x4 minusReciprocal, const float (&series)[Count]) {
  const U32x4 large = greaterEqual(abs(x), 1.0f);
  const F32x4 t = select(large, minusReciprocal, abs(x));
  return flipSign(atanSeries(t, series) + keepWhere(large, splat(HalfPi<float>.high)), signBit(x));
}

// Worst error 2935 ulp. Rounding to nearest on gradual underflow, the result is 0 only at 0, where it is
// x: the guard against flushing is needed only in the other states.
template <bool guarded>
F32x4 atanA11(F32x4 x) {
  constexpr float series[] = {0x1.7db9a8p-6f, -0x1.747528p-4f, 0x1.7a39a2p-3f, -0x1.5391eep-2f,
                              0x1.fffbc8p-1f};
  const F32x4 y = atanByReciprocal(x, -reciprocalEstimate(abs(x)), series);
  return guarded ? unflushed(x, y) : y;
}

// One Newton step on the reciprocal, which fails for an infinity. Worst error 3.85 ulp.
Checked<F32x4> atanA21(F32x4 x) {
  constexpr float series[] = {0x1.758a6ep-9f,  -0x1.0744b8p-6f, 0x1.5dba9cp-5f,
                              -0x1.33603cp-4f, 0x1.b3da48p-4f,  -0x1.22e4p-3f,
                              0x1.9972e8p-3f,  -0x1.5554a6p-2f, 1.0f};
  const F32x4 a = abs(x), r = reciprocalEstimate(a);
  return {atanByReciprocal(x, (r * a - 2.0f) * r, series), equal(a, Format<float>::infinity)};
}

Status atanOnX87(const float& x, float& result) { return atan2OnX87(x, 1.0f, result); }

// ---- A24 --------------------------------------------------------------------------------------------

// The break points after 0, and where they take over. The last is infinity.
constexpr struct {
  float above[3] = {0.4375f, 0x1.70a3d8p-1f, 0x1.251eb8p1f};
  F32x4 c = {0.53125f, 1.0f, 1.0f};
  F32x4 high = {0x1.fp-2f, 0x1.8p-1f, 0x1.9p0f};
  F32x4 low = {0x1.03742ep-8f, 0x1.21fb54p-5f, 0x1.0fdaa2p-7f};
} breaks;

BreakPoint<F32x4> breakPointOf(F32x4 a) {
  const auto above = [&](int i) { return magnitudeAbove(a, bits(breaks.above[i])); };
  const U32x4 index = ~(above(0) + above(1) + above(2));  // -1 for c = 0
  return {pick(breaks.c, index), {pick(breaks.high, index), pick(breaks.low, index)}, above(2)};
}

// The sum is -0 for a zero when rounding down, hence copySign. Worst error 0.96 ulp.
F32x4 atanA24(F32x4 x) {
  constexpr float series[] = {-0x1.dc9c22p-5f, 0x1.adaf34p-4f, -0x1.236ba4p-3f, 0x1.998db8p-3f,
                              -0x1.555542p-2f};
  const F32x4 a = abs(x);
  const BreakPoint point = breakPointOf(a);
  const F32x4 t = point.reduce(a), s = t * t;
  return copySign((((horner(s, series) * s) * t + point.angle.low) + t) + point.angle.high, x);
}

}  // namespace

Status KERNEL ownsAtan_32f_A11(const float* src, float* dst, int len) {
  using Plain = Blocks<atanA11<false>, SpecialLanes<atanA11<false>>>;
  using Unflushed = Blocks<atanA11<true>, SpecialLanes<atanA11<true>>>;
  return byStateKernel<FpEnvStandard, X87MaskAll, 8, Plain, Unflushed>(src, dst, len);
}

// A block that holds an infinity goes to the x87 unit as a whole.
Status KERNEL ownsAtan_32f_A21(const float* src, float* dst, int len) {
  return runKernel<FpEnvStandard, X87MaskAll, 8, atanA21, EveryElement<atanOnX87>,
                   SpecialLanes<atanA21, atanOnX87>>(src, dst, len);
}

Status KERNEL ownsAtan_32f_A24(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, atanA24>(src, dst, len);
}

}  // namespace mthvm
