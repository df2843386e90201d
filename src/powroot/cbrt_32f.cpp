// The cube root of floats.

#include "kernel/skeletons.h"
#include "powroot/cube_roots_32f.h"

namespace mthvm {
namespace {

// Worst error 2.4 ulp.
Checked<F32x4> cbrtA21(F32x4 x) {
  constexpr float cbrtOfOnePlus[] = {0x1.a4fd4ep-10f, -0x1.1321c8p-7f, 0x1.5bb9e4p-6f, -0x1.35ee1cp-5f,
                                     0x1.f3f56p-5f,   -0x1.c6d1a4p-4f, 0x1.5554b2p-2f, 1.0f};
  const ExponentInThirds exponent(exponentFieldOf(x));
  // The polynomial is in m - 1 and ends in 1.0, so m = 1 gives exactly 1. For x = 8, k = 1, r = 0
  // and m = 1, which gives 1 * 1 * 2 = 2.
  const F32x4 root = horner(mantissaOf(x) - 1.0f, cbrtOfOnePlus);
  return {(root * exponent.factors()) * exponent.scaleWithSignOf(x), notNormal(x)};
}

template <auto formula>
Status cbrtKernel(const float* src, float* dst, int len) {
  // Lanes the formula flags are redone by the A24 formula, whichever kernel runs:
  // ownCbrtSpecialVec_32f scales subnormals first and handles zeros, infinities and NaNs apart.
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 8, formula, ownCbrtSpecialVec_32f>(src, dst, len);
}

}  // namespace

Status KERNEL ownsCbrt_32f_A11(const float* src, float* dst, int len) {
  return cbrtKernel<cbrtA11>(src, dst, len);
}

Status KERNEL ownsCbrt_32f_A21(const float* src, float* dst, int len) {
  return cbrtKernel<cbrtA21>(src, dst, len);
}

Status KERNEL ownsCbrt_32f_A24(const float* src, float* dst, int len) {
  return cbrtKernel<cbrtA24>(src, dst, len);
}

}  // namespace mthvm
