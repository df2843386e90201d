// Abs on complex types: the root of s = re^2 + im^2, from the estimate of 1/sqrt(s) and with no division.

#include "arith/complex_parts.h"
#include "arith/plain_loop.h"
#include "kernel/exact.h"
#include "kernel/inv_sqrt_seed_tables.h"
#include "kernel/polynomial.h"

namespace mthvm {
namespace {

// The fast ranges: about 2^-67 <= s <= 2^66.
U32x4 outsideFastRange(F32x4 s) { return wordOutside(s, 0x1E300000, 0x60A00000); }
U64x2 outsideFastRange(F64x2 s) { return wordOutside(s, 0x3BC00000, 0x44100000); }

// s as high + low. The parts are cut to their `Kept` leading fraction bits, and the smaller to nothing if
// it is more than `Kept` binades below the larger: so high, the sum of their squares, is exact.
template <int Kept, class V>
Pair<V> normInTwoParts(Complex<V> z) {
  constexpr int dropped = Format<V>::fractionBits - Kept;
  constexpr uint32_t gap = Kept << Format<V>::fractionBits % 32;
  const V x = abs(z.re), y = abs(z.im);
  const V large = max(y, x), small = min(x, y);
  const auto farApart = Mask<V>(I32x4(leadingWords(large) - leadingWords(small)) > int32_t(gap));

  const auto [largeHigh, largeLow] = splitBits<dropped>(large);
  const V smallHigh = zeroWhere(farApart, clearLowBits<dropped>(small)), smallLow = small - smallHigh;
  return {largeHigh * largeHigh + smallHigh * smallHigh,
          smallLow * smallHigh + (smallLow * small + (large + largeHigh) * largeLow)};
}

// sqrt(s) and half its reciprocal, which one Newton step refines together.
template <class V>
struct Root {
  V root, halfInverse;

  Root refined() const {
    const V e = Scalar<V>(0.5) - root * halfInverse;
    return {root + root * e, halfInverse + e * halfInverse};
  }
};

// ---- Floats -----------------------------------------------------------------------------------------

Root<F32x4> rootOf(F32x4 s) {
  const F32x4 r = rsqrtEstimate(s);
  return Root<F32x4>{s * r, 0.5f * r}.refined();
}

F32x4 modulusA11(Complex<F32x4> z) {
  const F32x4 s = norm(z);
  return s * zeroWhere(equal(s, 0.0f), rsqrtEstimate(s));
}

Checked<F32x4> modulusA21(Complex<F32x4> z) {
  const F32x4 s = norm(z);
  const auto [g, h] = rootOf(s);
  return {g - h * (g * g - s), outsideFastRange(s)};
}

Checked<F32x4> modulusA24(Complex<F32x4> z) {
  const auto [sHigh, sLow] = normInTwoParts<4>(z);
  const F32x4 s = sHigh + sLow;
  const auto [g, h] = rootOf(s);
  const auto [gHigh, gLow] = splitBits<13>(g);
  const F32x4 residual = (((gHigh * gHigh - sHigh) + gHigh * gLow) + g * gLow) - sLow;
  return {g - h * residual, outsideFastRange(s)};
}

// ---- Doubles ----------------------------------------------------------------------------------------
// With r the estimate and t = s r^2 - 1, sqrt(s) = s r (1 + t)^(-1/2), by its Taylor series.

constexpr double series[] = {1, -1 / 2.0, 3 / 8.0, -5 / 16.0, 35 / 128.0, -63 / 256.0};

F64x2 seedOf(F64x2 s) { return widenLow(rsqrtEstimate(narrow(s))); }

template <int Degree>
F64x2 seriesMinusOne(F64x2 t) {
  return hornerOver<Degree, 1>(t, series) * t;
}

template <int Degree>
Checked<F64x2> modulusBySeries(Complex<F64x2> z) {
  const F64x2 s = norm(z), r = seedOf(s);
  return {s * r + (seriesMinusOne<Degree>(s * (r * r) - 1.0) * r) * s, outsideFastRange(s)};
}

Checked<F64x2> modulusA53(Complex<F64x2> z) {
  const auto [sHigh, sLow] = normInTwoParts<6>(z);
  const F64x2 s = sHigh + sLow, r = seedOf(s);
  const F64x2 t = (sHigh * (r * r) - 1.0) + sLow * (r * r);
  return {sHigh * r + (sLow * r + (seriesMinusOne<5>(t) * r) * s), outsideFastRange(s)};
}

// ---- Any magnitude ----------------------------------------------------------------------------------

int exponentField(double positive) { return bits(positive) >> 52; }

// sqrt(x^2 + y^2) for finite x >= y >= 0, x not zero.
double scaledModulus(double x, double y) {
  const int k = (exponentField(x) >= 25 ? 1025 : 1002) - exponentField(x);  // 2^k and 2^-k are both normal
  x *= powerOfTwo<double>(k);
  y *= powerOfTwo<double>(k);

  const auto [xHigh, xLow] = withShortHead(x);
  const auto [yHigh, yLow] = exponentField(x) - exponentField(y) <= 6 ? withShortHead(y) : Pair{0.0, y};
  const auto [squares, squaresError] = fastTwoSum(xHigh * xHigh, yHigh * yHigh);
  const auto [s, sLow] = fastTwoSum(squares, ((yHigh + y) * yLow + xLow * (x + xHigh)) + squaresError);

  // s = 4^h m, with 1 <= m < 4.
  const int n = exponentField(s) - 1023, h = n >> 1;
  const double scale = powerOfTwo<double>(-2 * h), m = s * scale;
  const double seed = InvSqrtSeedTable[(n & 1) * 256 + (bits(s) >> 44 & 255)];
  const auto [u, halfInverse] = Root<double>{m * seed, 0.5 * seed}.refined().refined().refined();

  // In this order the terms cancel without a rounding error.
  const auto [uHigh, uLow] = withShortHead(u);
  const double residual = (((m - uHigh * uHigh) - 2 * uHigh * uLow) - uLow * uLow) + sLow * scale;
  return (u + residual * halfInverse) * powerOfTwo<double>(h) * powerOfTwo<double>(-k);
}

template <class C>
Status modulusSpecial(const C& z, Scalar<C>& result) {
  if (hasInfinity(z)) {
    result = Format<C>::infinity;
  } else if (!isFinite(z)) {
    result = isNan(z.re) ? z.re * z.re : z.im * z.im;
  } else if (isZero(z)) {
    result = 0;
  } else {
    const double x = abs(z.re), y = abs(z.im);
    result = x < y ? scaledModulus(y, x) : scaledModulus(x, y);
  }
  return StatusNoError;
}

constexpr auto ownAbsSpecial_32fc = modulusSpecial<Complex32fc>;
constexpr auto ownAbsSpecial_64fc = modulusSpecial<Complex64fc>;

}  // namespace

Status KERNEL ownsAbs_32fc_A11(const Complex32fc* src, float* dst, int len) {
  return plainKernel<FpEnvStandard, 8, modulusA11>(src, dst, len);
}

Status KERNEL ownsAbs_32fc_A21(const Complex32fc* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, modulusA21, ownAbsSpecial_32fc>(src, dst, len);
}

Status KERNEL ownsAbs_32fc_A24(const Complex32fc* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, modulusA24, ownAbsSpecial_32fc>(src, dst, len);
}

Status KERNEL ownsAbs_64fc_A26(const Complex64fc* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, modulusBySeries<2>, ownAbsSpecial_64fc>(src, dst, len);
}

Status KERNEL ownsAbs_64fc_A50(const Complex64fc* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, modulusBySeries<4>, ownAbsSpecial_64fc>(src, dst, len);
}

Status KERNEL ownsAbs_64fc_A53(const Complex64fc* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, modulusA53, ownAbsSpecial_64fc>(src, dst, len);
}

}  // namespace mthvm
