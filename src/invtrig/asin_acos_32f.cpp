// The arc sine and the arc cosine on floats. The method is described in asin_acos.h.

#include "invtrig/asin_acos.h"

namespace mthvm {
namespace {

constexpr auto ownAcosSpecial_32f = outsideDomain<float>;
constexpr auto ownAsinSpecial_32f = outsideDomain<float>;

F32x4 seriesA21(F32x4 s) {
  constexpr float c4 = 0x1.5db80ep-5f, c3 = 0x1.8654d6p-6f, c2 = 0x1.753568p-5f, c1 = 0x1.32f824p-4f,
                  c0 = 0x1.5555fep-3f;
  return (horner(s * s, c4 * s + c3, c2 * s + c1) * s + c0) * s;
}

// ---- Acos -------------------------------------------------------------------------------------------

F32x4 acosSeriesA11(F32x4 s) { return horner(s, 0x1.898d5cp-4f, 0x1.50ed64p-3f, 0x1.0ac346p-15f); }

// The high parts have 11 bits and the seed 13, so their products are exact.
TwiceRoot<F32x4> twiceRootA24(F32x4 t) {
  constexpr float correction[] = {-0x1.800008p-4f, 0x1.000002p-2f};
  const F32x4 r = rootSeed(t);
  const auto [high, low] = splitBits<13>(t + t);
  const F32x4 yHigh = high * r, yLow = low * r;
  const auto [yFirst, ySecond] = splitBits<13>(yHigh);
  const F32x4 e = ((yFirst * r - 2.0f) + r * yLow) + ySecond * r;
  return {yHigh, horner(e, correction) * ((yHigh + yLow) * e) - yLow};
}

// Worst errors, in this order: 533, 1.24 and 0.80 ulp.
constexpr auto acosA11 = acosPlain<F32x4, minusTwiceSqrt<F32x4>, acosSeriesA11>;
constexpr auto acosA21 = acosPlain<F32x4, minusTwiceSqrt<F32x4>, seriesA21>;
constexpr auto acosA24 = acosAccurate<F32x4, twiceRootA24, seriesA21>;

// ---- Asin -------------------------------------------------------------------------------------------

// Worst error 2.28 ulp.
constexpr auto asinA21 = asinPlain<F32x4, minusTwiceSqrt<F32x4>, seriesA21>;

// -2 sqrt(t) by one Newton step. It fails at t = 0, so A11 and A24 leave |x| = 1 to their routine.
F32x4 minusTwiceRootByNewton(F32x4 t) {
  const F32x4 r = rsqrtEstimate(t), y = t * r;
  return (r * y - 3.0f) * y;
}

U32x4 notBelowOne(F32x4 x) { return magnitudeAbove(x, bits(1.0f) - 1); }

Status asinFromOneOn(const float& x, float& result) {
  if (isNan(x)) {
    result = x;
  } else if (magnitudeBits(x) == bits(1.0f)) {
    result = copySign(HalfPi<float>.high, x);
  } else {
    return outsideDomain(x, result);
  }
  return StatusNoError;
}

F32x4 asinSeriesA11(F32x4 s) { return horner(s, 0x1.82a42ep-4f, 0x1.5201ecp-3f) * s; }

// Worst error 627 ulp.
Checked<F32x4> asinA11(F32x4 x) {
  Folded f(x);
  f.outer = greater(f.a, 0.5f);
  return {unfoldAsin(x, f, foldedAsin<minusTwiceRootByNewton, asinSeriesA11>(f)), notBelowOne(x)};
}

F32x4 asinSeriesA24(F32x4 s) {
  constexpr float d[] = {0x1.5a67dap-5f, 0x1.8b13b6p-6f, 0x1.749846p-5f, 0x1.3300f2p-4f, 0x1.5555ccp-3f};
  const F32x4 w = s * s;
  return hornerChain<0, 2>(w, d) * s + hornerChain<1, 2>(w, d) * w;
}

// The root is cut to a head of 8 bits, whose square is exact; the rest of it is
// (t - head^2) / (root + head). The head cancels against pi/8 before anything is rounded.
// Worst error 0.90 ulp.
Checked<F32x4> asinA24(F32x4 x) {
  constexpr Pair<float> quarterPi = {0x1.921fb4p-1f, 0x1.4442dp-25f};
  const Folded f(x);
  const F32x4 root = minusTwiceRootByNewton(f.t) * -0.5f, head = clearLowBits<16>(root);
  const F32x4 sum = root + head, r = reciprocalEstimate(sum);
  const F32x4 rest = (head * head - f.t) * ((sum * r - 2.0f) * r);

  const F32x4 series = asinSeriesA24(f.s) * select(f.outer, root, f.a);
  const F32x4 half = (series + (rest - quarterPi.low)) - (0.5f * quarterPi.high - head);
  const F32x4 angle = select(f.outer, half * -2.0f + quarterPi.high, series + f.a);
  return {flipSign(angle, signBit(x)), notBelowOne(x)};
}

template <auto formula>
Status asinByNewtonKernel(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, formula, asinFromOneOn, Options{.name = ownErrorAsin_32f}>(
      src, dst, len);
}

}  // namespace

Status KERNEL ownsAcos_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, acosA11, ownAcosSpecial_32f>(src, dst, len);
}

Status KERNEL ownsAcos_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, acosA21, ownAcosSpecial_32f>(src, dst, len);
}

Status KERNEL ownsAcos_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, acosA24, ownAcosSpecial_32f>(src, dst, len);
}

Status KERNEL ownsAsin_32f_A11(const float* src, float* dst, int len) {
  return asinByNewtonKernel<asinA11>(src, dst, len);
}

Status KERNEL ownsAsin_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, asinA21, ownAsinSpecial_32f>(src, dst, len);
}

Status KERNEL ownsAsin_32f_A24(const float* src, float* dst, int len) {
  return asinByNewtonKernel<asinA24>(src, dst, len);
}

}  // namespace mthvm
