// The distribution function of the standard normal distribution.
//
// It is the upper tail Q(|x|) for a negative x, and 1 - Q(|x|) otherwise. With x0 the grid point nearest to
// |x| and r = |x| - x0,
//
//   Q(x0 + r) = Q(x0) - density(x0) * r * G(u, w),   u = x0 * r,  w = r^2,
//   G(u, w) = the integral of e^(-us - ws^2/2) for s from 0 to 1 = 1 - u/2 + u^2/6 - w/6 + ...
//
// A table gives the two values at x0, scaled up so that nothing is subnormal before the last
// multiplication, and a polynomial stands for G.

#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"
#include "special/cdf_norm_special.h"
#include "special/cdf_norm_tables.h"
#include "special/grid.h"

namespace mthvm {
namespace {

template <class V>
struct Reduced {
  V r, u;
  Bits<V> index;
};

// |x| is clamped to the last row of the table, and raised to `floor` so that no power of r underflows.
template <int PerUnit, class V, class Table>
Reduced<V> reduce(V x, const Table& table, Scalar<V> floor) {
  const V a = min(abs(x), splat(Scalar<V>(std::size(table) - 1) / PerUnit));
  const auto [x0, index] = nearestGridPoint<PerUnit>(a);
  const V r = max(a, splat(floor)) - x0;
  return {r, x0 * r, index};
}

// The lowest argument whose result is normal: -12.9499521 or -37.509853963340928.
template <class T>
constexpr T firstNormalResult = std::is_same_v<T, float> ? -0x1.9e6602p3f : -0x1.2c27b05bf1a0ap5;

// From Q(|x|) * 2^ScaleExponent to the result. A true result just above the smallest normal number can come
// out a little below it, and flush-to-zero would make that 0 (denormals-are-zero reads it so); it is the
// smallest normal number then. Without them such a result is subnormal, never 0, and stands.
template <int ScaleExponent, class V>
Checked<V> finish(V x, V tail) {
  using T = Scalar<V>;
  constexpr T scale = powerOfTwo<T>(ScaleExponent), unscale = powerOfTwo<T>(-ScaleExponent);
  const V y = abs(tail - zeroWhere(signMask(x), splat(scale))) * unscale;
  // Above -12 or -37 every result is far above the smallest normal number, and no lane is special. A pack
  // with no lower argument, nor NaN, needs one test of its arguments.
  const Mask<V> low = notGreater(x, std::is_same_v<T, float> ? T(-12) : T(-37));
  if (laneBits(low) == 0) [[likely]] {
    return {y, low};
  }
  const Mask<V> flushed = equal(y, 0) & greaterEqual(x, firstNormalResult<T>);
  return {select(flushed, splat(Format<T>::smallestNormal), y), notGreater(x, CdfNormLastNonzero<T>)};
}

// ---- A11, A21, A26 and A50 --------------------------------------------------------------------------
// Each series is G - 1.

// Worst error 180 ulp.
F32x4 seriesA11(F32x4 u, F32x4 /*w*/) {
  constexpr float timesU[] = {-0x1.56c28ep-5f, 0x1.569e06p-3f, -0x1.ffff16p-2f};
  return horner(u, timesU) * u;
}

// Worst error 1.6 ulp.
F32x4 seriesA21(F32x4 u, F32x4 w) {
  constexpr float timesU[] = {0x1.114f94p-7f, -0x1.559e44p-5f, 0x1.55554cp-3f, -0x1.fffff8p-2f};
  constexpr float timesW[] = {0x1.00b66cp-3f, -0x1.569db6p-3f};
  return horner(u, timesU) * u + horner(u, timesW) * w;
}

template <const auto& table, int PerUnit, auto series>
Checked<F32x4> cdfNormOfFloats(F32x4 x) {
  const auto [r, u, index] = reduce<PerUnit>(x, table, 0x1p-48f);
  const auto [tail, density] = gather(table, index);
  return finish<48>(x, tail - r * (series(u, r * r) * density + density));
}

// Worst error 2.7e6 ulp.
F64x2 seriesA26(F64x2 u, F64x2 w) {
  constexpr double timesU = -0x1.ffffffffeb794p-2;
  constexpr double timesU2[] = {-0x1.a1fdd30652ea1p-16, 0x1.a1f05f5094fb6p-13, -0x1.6c15c3da087d4p-10,
                                0x1.111066671a484p-7,   -0x1.555555adc4eap-5,  0x1.555555933bc54p-3};
  constexpr double timesW[] = {0x1.cbc5887df9127p-7, -0x1.9e0a0fbe743d2p-5, 0x1.fff6f976a22c5p-4,
                               -0x1.554ee2f28f34dp-3};
  return horner(u, timesU2) * (u * u) + (u * timesU + horner(u, timesW) * w);
}

// Worst error 1.6 ulp.
F64x2 seriesA50(F64x2 u, F64x2 w) {
  constexpr double timesU2[] = {-0x1.282c89a04c65fp-22, 0x1.72360bac04e7p-19,  -0x1.a019f4f234617p-16,
                                0x1.a019f5aeed25fp-13,  -0x1.6c16c16d0642p-10, 0x1.11111111ab082p-7,
                                -0x1.555555555548ap-5,  0x1.55555555554cfp-3};
  constexpr double timesW = -0x1.5555555554addp-3;
  constexpr double timesUW[] = {-0x1.441df86900a46p-14, 0x1.117abf1fea28cp-11, -0x1.8618412bc79ecp-9,
                                0x1.c71c4b73b20b6p-7,   -0x1.9999999f3d838p-5, 0x1.000000037973p-3};
  constexpr double timesW2[] = {-0x1.56433674ba5c2p-9, 0x1.256e8e6045cdfp-7, -0x1.5554e249ff4a7p-6,
                                0x1.9998f9d0729dap-6};
  const F64x2 ofW = horner(u, timesUW) * u + (horner(u, timesW2) * w + timesW);
  return horner(u, timesU2) * (u * u) + (ofW * w - u * 0.5);
}

template <const auto& table, int PerUnit, auto series>
Checked<F64x2> cdfNormOfDoubles(F64x2 x) {
  const auto [r, u, index] = reduce<PerUnit>(x, table, 0x1p-128);
  const auto [tail, density] = gather(table, index);
  const F64x2 fall = density * r;
  return finish<128>(x, tail - (series(u, r * r) * fall + fall));
}

// ---- A24 and A53 ------------------------------------------------------------------------------------

// Q(x0 + r) from a packed row, given r * (G - 1) as its terms in u alone and those with w. Q(x0) has a
// correction below its last bit, in units of the density. The leading bits of density * r are subtracted
// first, and the error of that joins the small terms.
template <int DensityLowBits, class V>
V tailFromPackedRow(std::array<Bits<V>, 2> row, V r, V termsInU, V termsWithW) {
  using T = Scalar<V>;
  using Packed = PackedWord<V>;
  constexpr T correctionBase = powerOfTwo<T>(Packed::numberBits - 8 * int(sizeof(T)));
  const auto [tail, word] = row;
  const V density = fromBits((word & Packed::numberField) + (tail & Format<T>::exponentField) -
                             bits(Format<T>::smallestNormal));
  const V correction = fromBits((word >> Packed::numberBits) | bits(correctionBase)) - correctionBase;

  const auto [densityHigh, densityLow] = splitBits<DensityLowBits>(density);
  const V fall = densityHigh * r;
  const V head = fromBits(tail) - fall;
  const V lost = fall - (fromBits(tail) - head);
  return head - (((termsInU + (termsWithW - correction)) * density + r * densityLow) + lost);
}

// Worst error 0.84 ulp.
Checked<F32x4> cdfNormA24(F32x4 x) {
  constexpr float timesU2[] = {-0x1.6c5faep-10f, 0x1.114528p-7f, -0x1.55554ep-5f, 0x1.55555p-3f};
  constexpr float timesW[] = {-0x1.9a5d02p-5f, 0x1.0088cap-3f, -0x1.555516p-3f};
  const auto [r, u, index] = reduce<64>(x, CdfNormTableA24, 0x1p-32f);
  const F32x4 termsInU = (horner(u, timesU2) * (u * u) - u * 0.5f) * r;
  const F32x4 termsWithW = horner(u, timesW) * r * r * r;
  return finish<64>(x, tailFromPackedRow<15>(gather(CdfNormTableA24, index), r, termsInU, termsWithW));
}

// Worst error 0.77 ulp.
Checked<F64x2> cdfNormA53(F64x2 x) {
  constexpr double timesU2[] = {0x1.aec468d02a083p-26, -0x1.282607c399dbfp-22, 0x1.71de30b781626p-19,
                                -0x1.a019f74e3697p-16, 0x1.a01a01a0f4f8cp-13,  -0x1.6c16c16cc1d1dp-10,
                                0x1.111111111108fp-7,  -0x1.55555555554d9p-5,  0x1.5555555555555p-3};
  constexpr double timesW = -0x1.5555555555019p-3;
  constexpr double timesUW[] = {0x1.4d516d3db4588p-17, -0x1.44103d0fa9378p-14, 0x1.1110ffd4fa97fp-11,
                                -0x1.861848a3ac063p-9, 0x1.c71c71cb27ab6p-7,   -0x1.9999999d359a6p-5,
                                0x1.ffffffffff778p-4};
  constexpr double timesW2[] = {0x1.30107685fc1efp-11, -0x1.561b8921c8bc7p-9, 0x1.24921081babfp-7,
                                -0x1.55550d7299c73p-6, 0x1.999999b2e0d33p-6};
  constexpr double timesW3[] = {0x1.5766603986421p-9, -0x1.898a47706cfa8p-9};
  const auto [r, u, index] = reduce<128>(x, CdfNormTableA53, 0x1p-128);
  const F64x2 w = r * r;
  const F64x2 termsInU = (horner(u, timesU2) * (u * u) - u * 0.5) * r;
  const F64x2 termsWithW =
      (horner(u, timesUW) * u + horner(w, horner(u, timesW3), horner(u, timesW2), timesW)) * (w * r);
  return finish<128>(x, tailFromPackedRow<43>(gather(CdfNormTableA53, index), r, termsInU, termsWithW));
}

}  // namespace

Status KERNEL ownsCdfNorm_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormOfFloats<CdfNormTableA11, 32, seriesA11>, ownCdfNormSpecial_32f>(src, dst,
                                                                                                  len);
}

Status KERNEL ownsCdfNorm_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormOfFloats<CdfNormTableA21, 64, seriesA21>, ownCdfNormSpecial_32f>(src, dst,
                                                                                                  len);
}

Status KERNEL ownsCdfNorm_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormA24, ownCdfNormSpecial_32f>(src, dst, len);
}

Status KERNEL ownsCdfNorm_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormOfDoubles<CdfNormTableA26, 64, seriesA26>, ownCdfNormSpecial_64f>(src, dst,
                                                                                                   len);
}

Status KERNEL ownsCdfNorm_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormOfDoubles<CdfNormTableA50, 128, seriesA50>, ownCdfNormSpecial_64f>(src, dst,
                                                                                                    len);
}

Status KERNEL ownsCdfNorm_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormA53, ownCdfNormSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
