// tanh x on floats and doubles: a polynomial in double precision for each interval of a = |x|.

#include "hyperbolic/tanh_tables.h"
#include "kernel/exact.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

// From here on the result is 1.
template <class V>
constexpr Scalar<V> saturation = std::is_same_v<V, F32x4> ? 10 : 20;

// The row of a table that cuts each binade into 2^IntervalBits intervals. Its last row starts at the
// saturation, and its first reaches down to zero. A NaN gets the first.
template <int IntervalBits, size_t Length, size_t Columns, class V>
Bits<V> rowOf(const double (&)[Length][Columns], V a) {
  constexpr int shift = Format<V>::fractionBits - IntervalBits;
  constexpr Word<V> first = (bits(saturation<V>) >> shift) - (Length - 1);
  return (bits(min(max(a, splat(fromBits(first << shift))), splat(saturation<V>))) >> shift) - first;
}

// ---- Floats -----------------------------------------------------------------------------------------

// Infinities are taken as the saturation, and a NaN passes through, so no lane is special.
// Worst errors 2731 ulp at A11, 1.03 at A21 and 0.52 at A24.
template <const auto& table, int IntervalBits, int Degree>
F32x4 tanhOfFloats(F32x4 x) {
  const F32x4 a = min(splat(saturation<F32x4>), abs(x));
  const auto [lowRows, highRows] = lookUpWidened(table, rowOf<IntervalBits>(table, abs(x)));
  const F64x2 low = hornerOver<Degree, 0>(widenLow(a), lowRows);
  const F64x2 high = hornerOver<Degree, 0>(widenHigh(a), highRows);
  return narrow(copySign(low, widenLow(x)), copySign(high, widenHigh(x)));
}

constexpr auto tanhA11 = tanhOfFloats<TanhLinearTable134, 4, 1>;

// The first row's slope is a little below 1, and its constant term is 0. Rounding to nearest on gradual
// underflow, the result is 0 only at 0, where it is x.
F32x4 tanhA11Unflushed(F32x4 x) { return unflushed(x, tanhA11(x)); }

// ---- Doubles ----------------------------------------------------------------------------------------

// Horner's rule on four packs in step: one chain is too long for the processor to find the next.
// Worst error 1.4 ulp.
Block<Checked<F64x2>, 8> tanhA50(const Block<F64x2, 8>& x) {
  constexpr int packs = 4, degree = 13;
  Rows<double> rows[packs];
  F64x2 y[packs], sum[packs];
#pragma GCC unroll packs
  for (int p = 0; p < packs; ++p) {
    rows[p] = lookUp(TanhPoly13Table31d, rowOf<2>(TanhPoly13Table31d, abs(x[p])));
    const auto [centre, scale] = rows[p].twoColumns(degree + 1);
    const auto [c12, c13] = rows[p].twoColumns(degree - 1);
    y[p] = abs(x[p]) * scale - centre;
    sum[p] = inOrder(horner(y[p], c13, c12));
  }
#pragma GCC unroll degree
  for (int power = degree - 3; power >= 0; power -= 2) {
#pragma GCC unroll packs
    for (int p = 0; p < packs; ++p) {
      const auto [even, odd] = rows[p].twoColumns(power);
      sum[p] = inOrder(horner(y[p], sum[p], odd, even));
    }
  }
  const auto result = [&](int p) { return Checked<F64x2>{copySign(sum[p], x[p]), notFinite(x[p])}; };
  return {result(0), result(1), result(2), result(3)};
}

// c0 + y (c1 + y p(y)), with the errors of the two outer sums and of the product between them carried along.
// Worst error 0.64 ulp.
Checked<F64x2> tanhA53(F64x2 x) {
  constexpr int c0Low = 0, c0High = 1, c1 = 2, c2 = 3, c10 = 11, minusCentre = 12;
  const F64x2 a = abs(x);
  const Rows row = lookUp(TanhPoly10Table60d, rowOf<3>(TanhPoly10Table60d, a));
  const F64x2 y = a + row[minusCentre];

  const Pair slope = twoSum(hornerOver<c10, c2>(y, row) * y, row[c1]);
  const auto [slopeHigh, slopeRest] = splitBits<27>(slope.high);
  const auto [yHigh, yLow] = splitBits<27>(y);
  const F64x2 slopeLow = slope.low + slopeRest;
  const F64x2 productLow = (slopeLow * yLow + yLow * slopeHigh) + yHigh * slopeLow;

  const Pair sum = twoSum(slopeHigh * yHigh, row[c0High]);
  const F64x2 t = sum.high + ((sum.low + productLow) + row[c0Low]);
  // Below 2^-900 (a leading word below 0x07B00000) tanh x rounds to x, and the low halves of x would be
  // subnormal, which flush-to-zero drops: such x go with the infinities and NaNs to the routine.
  return {copySign(t, x), wordOutside(a, 0x07B00000, 0x7FEFFFFF)};
}

Status tanhOfNonFinite(const double& x, double& result) {
  result = isNan(x) ? x : copySign(1.0, x);
  return StatusNoError;
}

Status tanhOfTinyOrNonFinite(const double& x, double& result) {
  if (isFinite(x)) {
    result = x;
    return StatusNoError;
  }
  return tanhOfNonFinite(x, result);
}

}  // namespace

Status KERNEL ownsTanh_32f_A11(const float* src, float* dst, int len) {
  using Plain = Blocks<tanhA11, SpecialLanes<tanhA11>>;
  using Unflushed = Blocks<tanhA11Unflushed, SpecialLanes<tanhA11Unflushed>>;
  return byStateKernel<FpEnvStandard, X87Untouched, 4, Plain, Unflushed>(src, dst, len);
}

Status KERNEL ownsTanh_32f_A21(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, tanhOfFloats<TanhCubicTable134, 4, 3>>(src, dst, len);
}

Status KERNEL ownsTanh_32f_A24(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, tanhOfFloats<TanhPoly6Table27, 2, 6>>(src, dst, len);
}

Status KERNEL ownsTanh_64f_A50(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, tanhA50, tanhOfNonFinite>(src, dst, len);
}

Status KERNEL ownsTanh_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 4, tanhA53, tanhOfTinyOrNonFinite>(src, dst, len);
}

}  // namespace mthvm
