// 1/sqrt(x) on floats.

#include "kernel/skeletons.h"
#include "powroot/square_roots.h"

namespace mthvm {
namespace {

// `value`, except at the zeros and +inf. The lanes that deserve a warning are special.
Checked<F32x4> withLimits(F32x4 x, F32x4 value) {
  constexpr float infinity = Format<float>::infinity;
  return {select(equal(x, 0.0f), copySign(splat(infinity), x), zeroWhere(equal(x, infinity), value)),
          lessEqual(x, 0.0f)};
}

// The warning of a special lane, whose result is in place.
Status ownInvSqrtLanes_32f(const float& x, float&) { return x < 0 ? StatusDomain : StatusSingularity; }

// ---- A11 and A21 ------------------------------------------------------------------------------------
// A11 is the processor's estimate. Worst error 2941 ulp.

// One Newton step on it. Worst error 2.7 ulp.
F32x4 newtonStep(F32x4 x) {
  const F32x4 y = rsqrtEstimate(x);
  return (y * -0.5f) * ((x * y) * y - 3.0f);
}

template <auto evaluate>
Checked<F32x4> invSqrtOfNormal(F32x4 x) {
  return {evaluate(x), notPositiveNormal(x)};
}

template <auto evaluate>
Checked<F32x4> ownInvSqrtSpecialVec_32f(F32x4 x) {
  const U32x4 small = less(x, Format<float>::smallestNormal);
  return withLimits(x, select(small, evaluate(x * 0x1p126f) * 0x1p63f, evaluate(x)));
}

template <auto evaluate>
Status estimateKernel(const float* src, float* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Precision53Mode, 8, invSqrtOfNormal<evaluate>,
                        ownInvSqrtSpecialVec_32f<evaluate>, ownInvSqrtLanes_32f,
                        Options{.name = ownErrorInvSqrt_32f}>(src, dst, len);
}

// ---- A24 --------------------------------------------------------------------------------------------

// The estimate is cut to 9 bits, so that its square is exact; the range ends before that square could be
// subnormal. Worst error 0.98 ulp.
Checked<F32x4> invSqrtA24(F32x4 x) {
  const F32x4 y = clearLowBits<15>(rsqrtEstimate(x));
  return {rsqrtCorrection<3>(x * (y * y) - 1.0f) * y + y,
          notBetween(x, Format<float>::smallestNormal, 0x1p124f)};
}

Checked<F32x4> invSqrtInDouble(F32x4 x) {
  return withLimits(x, inDouble([](F64x2 wide) { return sqrt(wide) / wide; }, x));
}

}  // namespace

Status KERNEL ownsInvSqrt_32f_A11(const float* src, float* dst, int len) {
  return estimateKernel<rsqrtEstimate>(src, dst, len);
}

Status KERNEL ownsInvSqrt_32f_A21(const float* src, float* dst, int len) {
  return estimateKernel<newtonStep>(src, dst, len);
}

Status KERNEL ownsInvSqrt_32f_A24(const float* src, float* dst, int len) {
  using Detour = WideBlock<invSqrtA24, invSqrtInDouble, ownInvSqrtLanes_32f>;
  constexpr Options options = {
      .name = ownErrorInvSqrt_32f, .tailOneByOne = true, .reportedFirst = StatusSingularity};
  return runKernel<FpEnvStandard, X87MaskAll, 8, invSqrtA24, Detour, Detour, options>(src, dst, len);
}

}  // namespace mthvm
