// atanh x = ln((1 + a)/(1 - a))/2 for a = |x|, with the sign of x, on floats.

#include "hyperbolic/atanh.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// The result with the sign of x, for |x| < 1.
Checked<F32x4> checked(F32x4 x, F32x4 magnitude) {
  return {copySign(magnitude, x), magnitudeAbove(x, bits(1.0f) - 1)};
}

// Below 1/2, a + a^3 series(a^2). From there on, the quotient is 2^e (1 + f) and ln(1 + f)/2 = f halfLn(f).
F32x4 seriesOrLn(F32x4 a, F32x4 quotient, const auto& series, const auto& halfLn) {
  const F32x4 a2 = a * a;
  const auto [e, m] = factor(quotient);
  const F32x4 f = m - 1.0f;
  return select(less(a2, 0.25f), a + (horner(a2, series) * a2) * a,
                f * horner(f, halfLn) + e * halfLn2<F32x4>);
}

// Worst error 2865 ulp.
Checked<F32x4> atanhA11(F32x4 x) {
  constexpr float series[] = {0x1.0e451ap-2f, 0x1.4fd26ap-2f};
  constexpr float halfLn[] = {0x1.4e9322p-6f, -0x1.4094a6p-4f, 0x1.3927fap-3f, -0x1.fcd246p-3f,
                              0x1.fff84ap-2f};
  const F32x4 a = abs(x);
  return checked(x, seriesOrLn(a, (1.0f + a) * reciprocalEstimate(1.0f - a), series, halfLn));
}

// Worst error 3.1 ulp.
Checked<F32x4> atanhA21(F32x4 x) {
  constexpr float series[] = {0x1.755c02p-3f, 0x1.5063d6p-4f, 0x1.2c8b14p-3f, 0x1.99252cp-3f, 0x1.555666p-2f};
  constexpr float halfLn[] = {-0x1.1206bap-8f, 0x1.64728ap-6f, -0x1.b6097cp-5f, 0x1.6a7812p-4f,
                              -0x1.f55c7p-4f,  0x1.54b7bep-3f, -0x1.fff8dep-3f, 0x1.fffffap-2f};
  const F32x4 a = abs(x);
  return checked(x, seriesOrLn(a, (1.0f + a) / (1.0f - a), series, halfLn));
}

// Below 3/4, atanh a = atanh c + atanh t with t = (a - c)/(1 - a c), where the centre c is 0 up to 0.6 and
// then 11/16. From 3/4 on, ln(1 + 2a/(1 - a))/2. One division serves both. Worst error 0.93 ulp.
Checked<F32x4> atanhA24(F32x4 x) {
  constexpr float lastUncentred = 0.6f;
  constexpr float centre = 0x1.6p-1f, atCentreHigh = 0x1.afb7d8p-1f, atCentreLow = -0x1.f9a104p-27f;
  constexpr float series[] = {0x1.2c5a7cp-2f, -0x1.7cc586p-4f, 0x1.3134dap-3f, 0x1.9c7da6p-4f,
                              0x1.269014p-3f, 0x1.998354p-3f,  0x1.55558p-2f};
  constexpr float halfLn[] = {
      -0x1.3d27e4p-5f, 0x1.0c3a2ap-4f,  -0x1.102bfp-4f, 0x1.21e816p-4f,  -0x1.53fb58p-4f,
      0x1.99a97cp-4f,  -0x1.000518p-3f, 0x1.555548p-3f, -0x1.fffff6p-3f, 0.5f};
  constexpr float halfLn2High = 0x1.62e4p-2f, halfLn2Low = 0x1.7f7d1cp-21f;

  const F32x4 a = abs(x);
  const U32x4 centred = greater(a, lastUncentred), far = greaterEqual(a, 0.75f);
  const auto ifCentred = [&](float value) { return keepWhere(centred, splat(value)); };
  const F32x4 c = ifCentred(centre);
  const F32x4 t = select(far, a + a, c - a) / select(far, 1.0f - a, a * c - 1.0f), t2 = t * t;

  const F32x4 bySeries =
      (((horner(t2, series) * t2) * t + t) + ifCentred(atCentreLow)) + ifCentred(atCentreHigh);
  const auto [e, m] = factor(t + 1.0f, 0x1.6a09e6p-1f);
  const F32x4 f = m - 1.0f;
  const F32x4 byLn = (f * horner(f, halfLn) + e * halfLn2Low) + e * halfLn2High;
  return checked(x, select(far, byLn, bySeries));
}

}  // namespace

Status KERNEL ownsAtanh_32f_A11(const float* src, float* dst, int len) {
  return atanhKernel<atanhA11, ownErrorAtanh_32f>(src, dst, len);
}

Status KERNEL ownsAtanh_32f_A21(const float* src, float* dst, int len) {
  return atanhKernel<atanhA21, ownErrorAtanh_32f>(src, dst, len);
}

Status KERNEL ownsAtanh_32f_A24(const float* src, float* dst, int len) {
  return atanhKernel<atanhA24, ownErrorAtanh_32f>(src, dst, len);
}

}  // namespace mthvm
