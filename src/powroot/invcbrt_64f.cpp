// 1/cbrt(x) on doubles, by the table method of centres.h.

#include "kernel/skeletons.h"
#include "powroot/centres.h"

namespace mthvm {
namespace {

// Worst error 0.55 ulp.
Checked<F64x2> invCbrtA53(F64x2 x) {
  constexpr double polynomial[] = {0x1.791d4f50a7b47p-4,  -0x1.9b33ca7a65562p-4, 0x1.c67c9dd3d11bbp-4,
                                   -0x1.ff4c33f90ef5fp-4, 0x1.26fabb85d0196p-3,  -0x1.61f9add3c0ca3p-3,
                                   0x1.c71c71c71c71cp-3,  -0x1.5555555555555p-2};
  // The power -1/3 negates the exponent and, being odd, keeps the sign of x. For x = 8 the
  // quotient is 1026 / 3 = 342, and the new exponent field 1364 - 342 = 1022 makes the scale 2^-1.
  return {nearCentreInThirds<-1>(InvCbrtHiLoTable96d, x).withTail(polynomial), notNormal(x)};
}

Status ownInvCbrtSpecial_64f(const double& x, double& result) {
  // Zeros must leave before the last branch, whose test for subnormals also accepts them.
  if (x == 0) {
    result = copySign(Format<double>::infinity, x);
    return StatusSingularity;
  }
  if (!isFinite(x)) {
    result = isNan(x) ? x + x : copySign(0.0, x);
  } else {
    // The inverse root of the lifted argument is 2^332 times too small, hence the factor upward.
    result = isZeroOrSubnormal(x) ? oneLane(invCbrtA53, x * 0x1p996) * 0x1p332 : oneLane(invCbrtA53, x);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsInvCbrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 2, invCbrtA53, ownInvCbrtSpecial_64f,
                     Options{.name = ownErrorInvCbrt_64f}>(src, dst, len);
}

}  // namespace mthvm
