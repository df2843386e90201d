// The error function.
//
// erf is odd. With x0 the grid point nearest to |x| and r = |x| - x0,
//
//   erf(x0 + r) = erf(x0) + 2/sqrt(pi) * e^(-x0^2) * r * F(u, w),   u = x0 * r,  w = r^2,
//   F(u, w) = the integral of e^(-2us - ws^2) for s from 0 to 1 = 1 - u + 2/3 u^2 - w/3 + ...
//
// A table gives the two values at x0, and a short polynomial stands for F. No argument is special.

#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"
#include "special/erf_tables.h"
#include "special/grid.h"

namespace mthvm {
namespace {

// The last grid point: from here on erf rounds to 1.
template <class T>
constexpr T cut = std::is_same_v<T, float> ? 3.9296875 : 5.9921875;

template <class V>
struct Reduced {
  V r, u, w;
  Bits<V> index;
};

// The grid starts with a wide step, to `FirstRow`, if its table does. Up to `negligible`, w is taken as 0
// so that it cannot underflow. A NaN is reduced as if it were the cut.
template <int PerUnit, int FirstRow = 1, class V>
Reduced<V> reduce(V x, Scalar<V> negligible) {
  constexpr Scalar<V> halfwayToFirstRow = (FirstRow - 0.5) / PerUnit;
  const V a = min(abs(x), splat(cut<Scalar<V>>));
  auto [x0, index] = nearestGridPoint<PerUnit>(a);
  if constexpr (FirstRow > 1) x0 = zeroWhere(less(a, halfwayToFirstRow), x0);
  const V r = a - x0;
  const V kept = keepWhere(greater(a, negligible), r);
  return {r, x0 * r, kept * kept, index};
}

// `small`, which is at most |x|; but a NaN if x is one.
template <class V>
V orNan(V small, V x) {
  return min(small, abs(x));
}

// ---- A11, A21, A26 and A50 --------------------------------------------------------------------------

// F = 1. Worst error 277 ulp.
F32x4 erfA11(F32x4 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0.0f);
  const auto [value, slope] = gather(ErfTableA21, index);
  return copySign(value + slope * orNan(r, x), x);
}

// Worst error 2.0 ulp.
F32x4 erfA21(F32x4 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0x1p-32f);
  const auto [value, slope] = gather(ErfTableA21, index);
  const F32x4 step = orNan(r, x);
  return copySign(((-0x1.5555bcp-2f * w - u) * step + step) * slope + value, x);
}

// F - 1. Worst error 3.1e5 ulp.
F64x2 seriesA26(F64x2 u, F64x2 w) {
  constexpr double timesW[] = {0x1.0000400005666p-1, -0x1.5555c88892f64p-2};
  constexpr double timesU[] = {0x1.55557bbbbdca6p-1, -0x1.0000180001429p0};
  return horner(u, timesW) * w + horner(u, timesU) * u;
}

// F - 1. Worst error 2.6 ulp.
F64x2 seriesA50(F64x2 u, F64x2 w) {
  constexpr double timesU2[] = {-0x1.6c16db05bdea5p-5, 0x1.1111235a363b1p-3, -0x1.55555555547f6p-2,
                                0x1.5555555554b0cp-1};
  constexpr double timesUW[] = {0x1.c71ca1c71eb57p-3, -0x1.9999c2be2dda8p-2, 0x1.fffffffffd4cdp-2};
  constexpr double timesW2[] = {-0x1.5555800001b4fp-3, 0x1.9999e2be2f122p-4};
  constexpr double timesW = -0x1.5555555555555p-2;
  return (horner(u, timesUW) * u + (horner(u, timesW2) * w + timesW)) * w +
         (horner(u, timesU2) * (u * u) - u);
}

template <auto series>
F64x2 erfBySeries(F64x2 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0x1p-256);
  const auto [value, slope] = gather(ErfTableA50, index);
  const F64x2 rise = slope * orNan(r, x);
  return copySign((series(u, w) * rise + rise) + value, x);
}

// ---- A24 and A53 ------------------------------------------------------------------------------------
// erf(x0) has a correction below its last bit. The factor 2/sqrt(pi) is in the series, so that the first
// term of the rise is exact at x0 = 0, and the small terms are scaled up so that none of them underflows.

// `series` is 2/sqrt(pi) * F - 1. The row's exponential is scaled by 2^ScaleExponent, and so is the
// correction when it is read as the last bits of a number next to 1.
template <int ScaleExponent, int CorrectionShift, class V>
V erfFromPackedRow(V x, V r, V series, std::array<Bits<V>, 2> row) {
  using T = Scalar<V>;
  constexpr T unpack = powerOfTwo<T>(Format<T>::bias - 7), unscale = powerOfTwo<T>(-ScaleExponent);
  const auto [word, exponential] = row;
  const V value = orNan(fromBits(word & PackedWord<V>::numberField), x) * unpack;
  const V correction = fromBits((word >> CorrectionShift) | bits(T(1))) * value - value;
  const V rise = fromBits(exponential) * r;
  return copySign(((series * rise + correction) + rise) * unscale + value, x);
}

// Worst error 0.79 ulp.
F32x4 erfA24(F32x4 x) {
  constexpr float timesU[] = {0x1.81274cp-1f, -0x1.20dd78p0f};
  constexpr float inW[] = {-0x1.812764p-2f, 0x1.06eba8p-3f};
  const auto [r, u, w, index] = reduce<256, 4>(x, 0x1p-48f);
  return erfFromPackedRow<6, 26>(x, r, horner(u, timesU) * u + horner(w, inW), gather(ErfTableA24, index));
}

// Worst error 0.78 ulp.
F64x2 erfA53(F64x2 x) {
  constexpr double inU[] = {-0x1.9ad4ac8de7654p-5, 0x1.341f806247cecp-3, -0x1.812746b036adp-2,
                            0x1.812746b036e4cp-1,  -0x1.20dd750429b6dp0, 0x1.06eba8214db69p-3};
  constexpr double timesW[] = {0x1.00c4f4df93fe6p-2, -0x1.ce2f500d00e98p-2, 0x1.20dd75042830ep-1,
                               -0x1.812746b0379e7p-2};
  constexpr double timesW2[] = {0x1.4a21da72d2522p-3, -0x1.81277cd9c0edfp-3, 0x1.ce2f21a042be2p-4};
  constexpr double timesW3 = -0x1.b82ce31288b51p-6, timesW4 = 0x1.565bcd0e6a53fp-8;
  const auto [r, u, w, index] = reduce<128, 4>(x, 0x1p-256);
  const F64x2 series = horner(w, timesW4, timesW3, horner(u, timesW2), horner(u, timesW), horner(u, inU));
  return erfFromPackedRow<32, 32>(x, r, series, gather(ErfTableA53, index));
}

}  // namespace

Status KERNEL ownsErf_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA11>(src, dst, len);
}

Status KERNEL ownsErf_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA21>(src, dst, len);
}

Status KERNEL ownsErf_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA24>(src, dst, len);
}

Status KERNEL ownsErf_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, erfBySeries<seriesA26>>(src, dst, len);
}

Status KERNEL ownsErf_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<8, erfBySeries<seriesA50>>(src, dst, len);
}

Status KERNEL ownsErf_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<8, erfA53>(src, dst, len);
}

}  // namespace mthvm
