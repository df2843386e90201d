// atanh x = ln((1 + a)/(1 - a))/2 for a = |x|, with the sign of x, on floats and doubles.

#include "hyperbolic/logarithm.h"
#include "hyperbolic/two_stages.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

template <class V>
constexpr Scalar<V> halfLn2 = ln2<V> / 2;

// For |x| >= 1, where the result is an infinity or `invalid`, and for NaNs, where it is `nan`.
template <Real T>
Status atanhAtEdge(const T& x, T invalid, const T& nan, T& result) {
  if (isNan(x)) {
    result = nan;
    return StatusNoError;
  }
  const bool pole = abs(x) == 1;
  result = pole ? copySign(Format<T>::infinity, x) : invalid;
  return pole ? StatusSingularity : StatusDomain;
}

// ---- Floats -----------------------------------------------------------------------------------------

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

// ---- Doubles, A26 and A50 ---------------------------------------------------------------------------

// x p(x).
F64x2 timesInTwoChains(F64x2 x, const auto& p) {
  const F64x2 square = x * x;
  return hornerChain<0, 2>(square, p) * x + hornerChain<1, 2>(square, p) * square;
}

// The same two forms as seriesOrLn. Worst error 4.7 ulp.
Checked<F64x2> atanhA50(F64x2 x) {
  constexpr double series[] = {0x1.b3fdb060ebdc9p-3, -0x1.e4242b0e6349dp-4, 0x1.feb7dbeb0347ap-4,
                               0x1.edaa3f6ebe7ebp-6, 0x1.029ef7a458d16p-4,  0x1.0ec716a4e777dp-4,
                               0x1.3b46f72ecff01p-4, 0x1.745a1e4f6e389p-4,  0x1.c71c8dbd0b23fp-4,
                               0x1.249248d7c174cp-3, 0x1.9999999a6cc76p-3,  0x1.5555555554f04p-2};
  constexpr double halfLn[] = {
      0x1.d2ae4d0012b7ep-16, -0x1.36370bc24ac08p-12, 0x1.865419764388p-10, -0x1.374866a05b5a1p-8,
      0x1.64f1322b1868ep-7,  -0x1.3e2b38dc880d5p-6,  0x1.d4bf56a4a40d1p-6, -0x1.2d919d716c2fdp-5,
      0x1.64aa5c6b14d6dp-5,  -0x1.94b6c9d9f7efcp-5,  0x1.c5eef1a3bc1abp-5, -0x1.ffc8f12eceff5p-5,
      0x1.248e95e7eb814p-4,  -0x1.5554fb42801edp-4,  0x1.999993dfec865p-4, -0x1.ffffffc6e254dp-4,
      0x1.55555554be332p-3,  -0x1.fffffffffec1ap-3,  0x1.ffffffffffffdp-2};

  const F64x2 a = abs(x), a2 = a * a;
  const F64x2 bySeries = timesInTwoChains(a2, series) * a + a;
  const auto [e, m] = factor((1.0 + a) / (1.0 - a));
  const F64x2 byLn = timesInTwoChains(m - 1.0, halfLn) + e * halfLn2<F64x2>;
  return {copySign(select(less(a2, 0.25), bySeries, byLn), x), notLess(a, 1.0)};
}

// ---- Doubles, A53 -----------------------------------------------------------------------------------

// Worst error 0.67 ulp.
struct AtanhA53 {
  static constexpr double scale = 0.5, first = 0x1p-8;

  static U64x2 outside(F64x2 x) { return wordOutside(abs(x), highWord(first), highWord(1) - 1); }

  // (1 + a)/(1 - a) = -2/(a - 1) - 1, with one division for both.
  static void arguments(const double& a, const double& b, Extended* y) {
    const Extended aLessOne = abs(Extended(a)) - 1, bLessOne = abs(Extended(b)) - 1;
    const Extended inverse = -2 / (aLessOne * bLessOne);
    y[0] = bLessOne * inverse - 1;
    y[1] = aLessOne * inverse - 1;
  }
};

Status ownAtanhSpecial_64f(const double& x, double& result) {
  constexpr double series[] = {1.0 / 7, 1.0 / 5, 1.0 / 3};
  if (abs(x) < AtanhA53::first) {
    byOddSeries(x, series, result);
  } else if (abs(x) < 1) {
    byLogarithm<AtanhA53>(x, result);
  } else {
    const double nan = copySign(fullNan<double>, x);
    return atanhAtEdge(x, nan, nan, result);
  }
  return StatusNoError;
}

// ---- All but A53 ------------------------------------------------------------------------------------

template <Real T>
Status atanhSpecial(const T& x, T& result) {
  return atanhAtEdge(x, Format<T>::defaultNan, x, result);
}

// A block is two vectors, and its domain errors are reported before its poles.
template <auto formula, NameHelper name, Real T>
Status atanhKernel(const T* src, T* dst, int len) {
  constexpr Options options = {.name = name, .tailOneByOne = true, .reportedFirst = StatusDomain};
  return laneKernel<FpEnvStandard, X87MaskAll, 2 * Format<T>::lanes, formula, atanhSpecial<T>, options>(
      src, dst, len);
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

Status KERNEL ownsAtanh_64f_A50(const double* src, double* dst, int len) {
  return atanhKernel<atanhA50, ownErrorAtanh_64f>(src, dst, len);
}

Status KERNEL ownsAtanh_64f_A53(const double* src, double* dst, int len) {
  return twoStageKernel<AtanhA53, ownAtanhSpecial_64f, ownErrorAtanh_64f>(src, dst, len);
}

}  // namespace mthvm
