// cosh x on doubles.

#include "hyperbolic/addition.h"
#include "hyperbolic/cosh_64f_tables.h"
#include "hyperbolic/near_overflow.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// Below 707.7001953125 e^-y/2 is a normal number, so the octaves can go straight into the exponent fields.
U64x2 beyondFastRange(F64x2 x) { return magnitudeAbove(x, highWord(0x1.61d9ap9) - 1); }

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

Status KERNEL ownsCosh_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, coshA26, ownCoshScalar_64f>(src, dst, len);
}

Status KERNEL ownsCosh_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<8, coshA50, ownCoshScalar_64f>(src, dst, len);
}

Status KERNEL ownsCosh_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, coshA53, ownCoshScalar_64f>(src, dst, len);
}

}  // namespace mthvm
