// The square root of complex floats. With z = x + iy and u = |x| + |z|, its parts are u/sqrt(2u) and
// |y|/sqrt(2u).

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"
#include "powroot/square_roots.h"

namespace mthvm {
namespace {

// The lanes whose magnitude is not above the smallest normal number and below `end`.
U32x4 uncovered(F32x4 magnitude, float end) { return notBetween(magnitude, 0x1.000002p-126f, end); }

// ---- A21 --------------------------------------------------------------------------------------------

// 1/sqrt(x) = seed + correction; both are zero if x is.
struct InverseRoot {
  F32x4 seed, correction;

  explicit InverseRoot(F32x4 x)
      : seed(keepWhere(notEqual(x, 0.0f), rsqrtEstimate(x))),
        correction(rsqrtCorrection<3>((seed * seed) * x - 1.0f) * seed) {}
};

// Both parts are scaled by a power 4^-k that takes x into [1, 4), or y if x is negligible beside it.
// Worst error 3.3 ulp.
Checked<Complex<F32x4>> sqrtA21(Complex<F32x4> z) {
  constexpr int negligibleGap = 30;
  const F32x4 x = abs(z.re), y = abs(z.im);
  const I32x4 gap = I32x4(bits(x) >> 23) - I32x4(bits(y) >> 23);
  const U32x4 zeroX = equal(x, 0.0f), dropX = U32x4(gap < -negligibleGap) | zeroX;

  // 2k in the exponent field. The k of a zero, -64, has no scale: it is raised by one.
  const F32x4 reference = max(select(dropX, y, x), splat(Format<float>::smallestNormal));
  const U32x4 even = (bits(reference) - bits(1.0f)) & 0xFF000000;
  const F32x4 down = fromBits(bits(1.0f) - even), up = fromBits(bits(1.0f) + even);
  const F32x4 a = zeroWhere(dropX, x) * down, b = zeroWhere(U32x4(gap > negligibleGap), y) * down;

  const F32x4 sum = a * a + b * b;
  const InverseRoot ofSum(sum);
  const F32x4 u = (ofSum.correction * sum + ofSum.seed * sum) + a;
  const InverseRoot ofU(u);
  const F32x4 rootOfHalf = fromBits(bits(0x1.6a09e6p-1f) - U32x4(I32x4(even) >> 1));  // times 2^-k
  const F32x4 inverse = (ofU.correction + ofU.seed) * rootOfHalf;

  // 4^k comes last: u * 4^k can overflow.
  return {principalRoot(z, (u * inverse) * up, inverse * y),
          (uncovered(x, 0x1p127f) & ~zeroX) | (uncovered(y, 0x1p127f) & notEqual(y, 0.0f))};
}

// ---- A24 --------------------------------------------------------------------------------------------

// In double precision, where no square can leave the range.
Both<F64x2> majorAndMinor(F64x2 x, F64x2 y) {
  const F64x2 half = (sqrt(x * x + y * y) + x) * 0.5;
  const F64x2 seed = rsqrtSeed(half), e = (half * seed) * seed - 1.0;
  const F64x2 inverse = seed + (horner(e, 0x1.80011800e700dp-2, -0x1.000050002fb02p-1) * e) * seed;
  return {half * inverse, inverse * (y * 0.5)};
}

// Worst error 0.52 ulp.
Checked<Complex<F32x4>> sqrtA24(Complex<F32x4> z) {
  const F32x4 x = abs(z.re), y = abs(z.im);
  const auto low = majorAndMinor(widenLow(x), widenLow(y)), high = majorAndMinor(widenHigh(x), widenHigh(y));
  return {principalRoot(z, narrow(low.first, high.first), narrow(low.second, high.second)),
          uncovered(x, Format<float>::infinity) | uncovered(y, Format<float>::infinity)};
}

constexpr ViaCore<ownCsqrt> ownSqrtElement_32fc;

}  // namespace

Status KERNEL ownsSqrt_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision64Mode, 8, sqrtA21, ownSqrtElement_32fc>(src, dst, len);
}

Status KERNEL ownsSqrt_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision64Mode, 4, sqrtA24, ownSqrtElement_32fc>(src, dst, len);
}

}  // namespace mthvm
