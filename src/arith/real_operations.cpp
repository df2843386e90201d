// Add, Sub, Mul, Sqr and Abs on real types: one IEEE operation for each element.

#include "arith/plain_loop.h"

namespace mthvm {
namespace {

// Generic, so that one formula serves packs of floats and packs of doubles; oneLane applies the
// same formula to the single elements.
constexpr auto add = [](auto a, auto b) { return a + b; };
constexpr auto subtract = [](auto a, auto b) { return a - b; };
constexpr auto multiply = [](auto a, auto b) { return a * b; };
constexpr auto square = [](auto x) { return x * x; };

// A product with +1 or -1 rather than a cleared bit: a NaN is quieted, and keeps its sign.
template <class V>
V magnitude(V x) {
  // x = -3 gives -3 * -1 = 3, and -0 gives -0 * -1 = +0. The product is exact, so no rounding mode
  // changes it.
  return x * fromBits(signBit(x) | bits(Scalar<V>(1)));
}

// A float dst 4 bytes past a 16-byte boundary gets 12 / 4 = 3 single elements first.
constexpr PlainOptions aligned = {.aligned = true};
// With dst = src1 + 1 each result is an operand of the next, and a pack would load it before it is
// stored; such calls go wholly through singleElements, in ascending order. Arrays that coincide
// exactly do not count as overlapping and keep the packs.
constexpr PlainOptions ordered = {.aligned = true, .ordersOverlap = true};

}  // namespace

Status KERNEL ownsAdd_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  // Blocks of 32 floats, so the aligning elements come only from len = 64 on.
  return plainKernel<FpEnvStandard, 32, add, aligned>(src1, src2, dst, len);
}

Status KERNEL ownsAdd_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, add, ordered>(src1, src2, dst, len);
}

Status KERNEL ownsSub_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return plainKernel<FpEnvStandard, 32, subtract, aligned>(src1, src2, dst, len);
}

Status KERNEL ownsSub_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, subtract, ordered>(src1, src2, dst, len);
}

Status KERNEL ownsMul_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return plainKernel<FpEnvStandard, 32, multiply, aligned>(src1, src2, dst, len);
}

Status KERNEL ownsMul_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, multiply, ordered>(src1, src2, dst, len);
}

Status KERNEL ownsSqr_32f_A24(const float* src, float* dst, int len) {
  return plainKernel<FpEnvStandard, 8, square, ordered>(src, dst, len);
}

Status KERNEL ownsSqr_64f_A53(const double* src, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, square, ordered>(src, dst, len);
}

Status KERNEL ownsAbs_32f_A24(const float* src, float* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 16, magnitude<F32x4>, aligned>(src, dst, len);
}

Status KERNEL ownsAbs_64f_A53(const double* src, double* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 8, magnitude<F64x2>, aligned>(src, dst, len);
}

}  // namespace mthvm
