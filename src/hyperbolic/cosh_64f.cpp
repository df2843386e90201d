// cosh x on doubles at A26 and A50, from e^y/2 and e^-y/2 out of one table.

#include "hyperbolic/cosh_64f.h"
#include "hyperbolic/addition.h"
#include "hyperbolic/cosh_64f_tables.h"
#include "hyperbolic/near_overflow.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// One table serves both ways: 2^(-j/256) = 2^((256 - j)/256) / 2. Worst error 1.5 ulp.
Checked<F64x2> coshA50(F64x2 x) {
  constexpr Step<double> step = {0x1.71547652b82fep8, 0x1.62e42fefcp-9, -0x1.c610ca86c3899p-45};  // ln 2/256
  constexpr double odd = 0x1.5555570813e14p-3, even[] = {0x1.55555cf16d299p-5, 0x1.ffffffffffdbdp-2};

  const auto [r, k] = reduce(abs(x), step);
  const U64x2 j = k & 255;
  const Halves<F64x2> y = {fromBits(bits(gather(Exp2Table257d, j)) + octaves<8>(k)),
                           fromBits(bits(gather(Exp2Table257d, 256 - j)) - octaves<8>(k + 256))};
  return {remainderOf(r, odd, even).advance(y.cosh(), y.sinh()), beyondFastRange(x)};
}

// The same under a name of its own, which gives its kernel a KernelNameSlot of its own.
Checked<F64x2> coshA26(F64x2 x) { return coshA50(x); }

}  // namespace

Status KERNEL ownsCosh_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, coshA26, ownCoshScalar_64f>(src, dst, len);
}

Status KERNEL ownsCosh_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<8, coshA50, ownCoshScalar_64f>(src, dst, len);
}

}  // namespace mthvm
