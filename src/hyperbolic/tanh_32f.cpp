// tanh x on floats: a polynomial in double precision for each interval of a = |x|.

#include "hyperbolic/tanh.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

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

}  // namespace mthvm
