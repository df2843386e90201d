// tanh x on doubles: a polynomial for each interval of a = |x|.

#include "hyperbolic/tanh.h"
#include "kernel/exact.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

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

Status KERNEL ownsTanh_64f_A50(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, tanhA50, tanhOfNonFinite>(src, dst, len);
}

Status KERNEL ownsTanh_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 4, tanhA53, tanhOfTinyOrNonFinite>(src, dst, len);
}

}  // namespace mthvm
