// cosh x on doubles at A53, from e^y/2 with a low part, the two halves added last.

#include "hyperbolic/addition.h"
#include "hyperbolic/cosh_64f.h"
#include "hyperbolic/cosh_64f_tables.h"
#include "hyperbolic/near_overflow.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// e^y/2 has a low part, and the two halves are added last. In row 0 that part is zero, which the octaves turn
// into 2^-1022 of the high part: harmless. Worst error 0.75 ulp.
Checked<F64x2> coshA53(F64x2 x) {
  constexpr Step<double> step = {0x1.71547652b82fep7, 0x1.62e42fefap-8, 0x1.cf79abc9e3b3ap-47};  // ln 2/128
  constexpr double odd[] = {0x1.1111121a1cf67p-7, 0x1.55555555555e6p-3};
  constexpr double even[] = {0x1.55555acca171dp-5, 0x1.fffffffffff58p-2};

  const auto [r, k] = reduce(abs(x), step);
  const auto [high, low, down] = gather(CoshTable128d, k & 127);
  const U64x2 scale = octaves<7>(k);
  const Halves<F64x2> y = {fromBits(bits(high) + scale), fromBits(bits(down) - scale)};
  const auto [sinhR, coshRMinusOne] = remainderOf(r, odd, even);
  const F64x2 rest = sinhR * y.sinh() + (coshRMinusOne * y.cosh() + fromBits(bits(low) + scale));
  return {(rest + y.down) + y.up, beyondFastRange(x)};
}

}  // namespace

Status KERNEL ownsCosh_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, coshA53, ownCoshScalar_64f>(src, dst, len);
}

}  // namespace mthvm
