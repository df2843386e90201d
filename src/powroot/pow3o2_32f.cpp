// x^(3/2) on floats: x times its square root, which starts from the estimate of 1/sqrt(x).

#include "kernel/skeletons.h"
#include "powroot/pow3o2.h"

namespace mthvm {
namespace {

constexpr Pow3o2Range<float> range = {.firstNonzero = 0x1p-101f,
                                      .firstUnscaled = 0x1p-60f,
                                      .endOfUnscaled = 0x1p85f,
                                      .firstOverflowing = 0x1p86f};

U32x4 beyondFastRange(F32x4 x, float first = 0x1p-83f) { return wordOutside(x, bits(first), bits(0x1p84f)); }

// Worst error 4152 ulp.
Checked<F32x4> pow3o2A11(F32x4 x) { return {(rsqrtEstimate(x) * x) * x, beyondFastRange(x)}; }

// Worst error 3.0 ulp.
Checked<F32x4> pow3o2A21(F32x4 x) { return {coupledRoots(x).root * x, beyondFastRange(x)}; }

// Halves of 12 bits make the residual of the root, and its product with x, nearly exact.
// Worst error 0.77 ulp.
Checked<F32x4> pow3o2A24(F32x4 x) {
  const auto [root, halfInverse] = coupledRoots(x);
  const auto [rootHigh, rootLow] = splitBits<12>(root);
  const auto [xHigh, xLow] = splitBits<12>(x);
  const F32x4 residual = ((x - rootHigh * rootHigh) - rootHigh * rootLow) - rootLow * root;
  const F32x4 correction = residual * (halfInverse * x);
  return {rootHigh * xHigh + (rootLow * xHigh + (root * xLow + correction)),
          beyondFastRange(x, range.firstUnscaled)};
}

F32x4 byTable(F32x4 x) {
  constexpr float polynomial[] = {-0x1.8008cap0f, 0x1.8006ccp-6f, -0.0625f, 0.375f, 1.5f};
  return nearCentreInHalves(Pow3o2CentreTable32f, x).polynomialFirst(polynomial);
}

constexpr auto ownPow3o2Special_32f = pow3o2Special<float, range, byTable>;

template <int Width, auto formula>
Status pow3o2Kernel(const float* src, float* dst, int len) {
  return alignedKernel<Width, formula, ownPow3o2Special_32f>(src, dst, len);
}

}  // namespace

Status KERNEL ownsPow3o2_32f_A11(const float* src, float* dst, int len) {
  return pow3o2Kernel<16, pow3o2A11>(src, dst, len);
}

Status KERNEL ownsPow3o2_32f_A21(const float* src, float* dst, int len) {
  return pow3o2Kernel<8, pow3o2A21>(src, dst, len);
}

Status KERNEL ownsPow3o2_32f_A24(const float* src, float* dst, int len) {
  return pow3o2Kernel<8, pow3o2A24>(src, dst, len);
}

}  // namespace mthvm
