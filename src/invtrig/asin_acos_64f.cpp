// The arc sine and the arc cosine on doubles. The method is described in asin_acos.h.

#include "invtrig/asin_acos.h"

namespace mthvm {
namespace {

constexpr auto ownAcosSpecial_64f = outsideDomain<double>;
constexpr auto ownAsinSpecial_64f = outsideDomain<double>;

// Q(s) = s P(s).
constexpr double P26[] = {0x1.36c5af645a11ep-5, 0x1.ce147ea9e9282p-7, 0x1.056b4151fa155p-5,
                          0x1.6c8ed2a4cce54p-5, 0x1.33399ebf85b6ap-4, 0x1.5555480c83a45p-3};
constexpr double P53[] = {0x1.07520c70eb909p-5, -0x1.0fb17f7dbb0edp-6, 0x1.43f44bfbc3baep-6,
                          0x1.a583395d45ed5p-8, 0x1.8f8dc2afccad6p-7,  0x1.c6dbbcb88bd57p-7,
                          0x1.1c6dcf538ad2ep-6, 0x1.6e89cebdefaddp-6,  0x1.f1c72e13ad8bep-6,
                          0x1.6db6db3b445f8p-5, 0x1.333333337e0dep-4,  0x1.555555555529cp-3};

// The correction of the root: see TwiceRoot.
constexpr double K[] = {-0x1.18000993b24c3p-6, 0x1.400006f70d42dp-5, -0x1.7fffffffffe97p-4,
                        0x1.fffffffffff9dp-3};

template <int Power, size_t Count>
constexpr double coefficient(const double (&p)[Count]) {
  return p[Count - 1 - Power];
}

// The terms of s^Power and s^(Power + 1), over s^Power. Such pairs do not wait for each other (Estrin).
template <int Power, size_t Count>
F64x2 pair(F64x2 s, const double (&p)[Count]) {
  return coefficient<Power + 1>(p) * s + coefficient<Power>(p);
}

// ---- A26 --------------------------------------------------------------------------------------------

F64x2 seriesA26(F64x2 s) { return horner(s * s, pair<4>(s, P26), pair<2>(s, P26), pair<0>(s, P26)) * s; }

F64x2 minusTwiceRootA26(F64x2 t) {
  const F64x2 r = rootSeed(t), y = (t + t) * r, e = r * y - 2.0;
  return pair<0>(e, K) * (e * y) - y;
}

// Worst errors 2^22.3 and 2^22.2 ulp.
constexpr auto acosA26 = acosPlain<F64x2, minusTwiceRootA26, seriesA26>;
constexpr auto asinA26 = asinPlain<F64x2, minusTwiceRootA26, seriesA26>;

// ---- A50 --------------------------------------------------------------------------------------------

// The terms of P53 from s^2 on, over s^2.
F64x2 upperTerms(F64x2 s) {
  const F64x2 w = s * s;
  const F64x2 from8 = pair<10>(s, P53) * w + pair<8>(s, P53), from4 = pair<6>(s, P53) * w + pair<4>(s, P53);
  return (from8 * (w * w) + from4) * w + pair<2>(s, P53);
}

F64x2 seriesA50(F64x2 s) { return (upperTerms(s) * (s * s) + pair<0>(s, P53)) * s; }

// Worst errors 1.3 and 2.2 ulp.
constexpr auto acosA50 = acosPlain<F64x2, minusTwiceSqrt<F64x2>, seriesA50>;
constexpr auto asinA50 = asinPlain<F64x2, minusTwiceSqrt<F64x2>, seriesA50>;

// ---- A53 --------------------------------------------------------------------------------------------

F64x2 seriesA53(F64x2 s) { return horner(s, upperTerms(s), coefficient<1>(P53), coefficient<0>(P53)) * s; }

// The high part has 27 bits and the seed 13, so even high * r * r is exact.
TwiceRoot<F64x2> twiceRootA53(F64x2 t) {
  const F64x2 r = rootSeed(t);
  const auto [high, low] = splitBits<26>(t + t);
  const F64x2 yHigh = high * r, yLow = low * r;
  const F64x2 e = (r * yHigh - 2.0) + r * yLow;
  return {yHigh, horner(e, K) * ((yHigh + yLow) * e) - yLow};
}

// Worst error found 0.86 ulp, at 0x1.36284d1a156dbp-1.
constexpr auto acosA53 = acosAccurate<F64x2, twiceRootA53, seriesA53>;

// pi/2 - 2 sqrt(t) is formed in two parts, and the series joins the low one. Worst error found 0.90 ulp, at
// -0x1.000037a1b3e99p-1, just beyond |x| = 1/2, where the series meets its largest argument, t = 1/4, and
// the result lies just above 2^-1 in magnitude.
Checked<F64x2> asinA53(F64x2 x) {
  constexpr Pair<double> halfPi = HalfPi<double>;
  const Folded f(x);
  const auto [estimate, excess] = twiceRootA53(f.t);
  const F64x2 high = halfPi.high - estimate;
  const F64x2 low = (excess + halfPi.low) - (estimate - (halfPi.high - high));
  const F64x2 z = select(f.outer, excess - estimate, f.a);
  const F64x2 angle = select(f.outer, high, f.a) + (seriesA53(f.s) * z + keepWhere(f.outer, low));
  return {flipSign(angle, signBit(x)), f.outsideDomain()};
}

}  // namespace

Status KERNEL ownsAcos_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<4, acosA26, ownAcosSpecial_64f>(src, dst, len);
}

Status KERNEL ownsAcos_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, acosA50, ownAcosSpecial_64f>(src, dst, len);
}

Status KERNEL ownsAcos_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, acosA53, ownAcosSpecial_64f>(src, dst, len);
}

Status KERNEL ownsAsin_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<4, asinA26, ownAsinSpecial_64f>(src, dst, len);
}

Status KERNEL ownsAsin_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, asinA50, ownAsinSpecial_64f>(src, dst, len);
}

Status KERNEL ownsAsin_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, asinA53, ownAsinSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
