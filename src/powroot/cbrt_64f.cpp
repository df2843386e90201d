// The cube root of doubles, by the table method of centres.h.

#include "kernel/skeletons.h"
#include "powroot/centres.h"

namespace mthvm {
namespace {

// Worst error 2.2 ulp.
Checked<F64x2> cbrtA50(F64x2 x) {
  constexpr double polynomial[] = {-0x1.80b146062413p-6, 0x1.ee8e4463c649dp-6,  -0x1.511e8c911a96p-5,
                                   0x1.f9add36935873p-5, -0x1.c71c71c71d347p-4, 0x1.55555555555f1p-2};
  return {nearCentreInThirds<1>(CbrtHiLoTable96d, x).withoutTail(polynomial), notNormal(x)};
}

// Worst error 0.52 ulp.
Checked<F64x2> cbrtA53(F64x2 x) {
  // Highest power first. These follow the binomial series of (1 + rho)^(1/3) = 1 + rho * P(rho),
  // where P starts 1/3 - rho/9 + 5 rho^2/81.
  constexpr double binomial[] = {-0x1.036de5c9cc8e7p-6, 0x1.3750ad588f115p-6,  -0x1.8090d6221a247p-6,
                                 0x1.ee7113506ac12p-6,  -0x1.511e8d2b3183bp-5, 0x1.f9add3c0ca458p-5,
                                 -0x1.c71c71c71c71cp-4, 0x1.5555555555555p-2};
  return {nearCentreInThirds<1>(CbrtHiLoTable96d, x).withTail(binomial), notNormal(x)};
}

template <auto formula>
Status ownCbrtSpecial_64f(const double& x, double& result) {
  if (x == 0 || !isFinite(x)) {
    // Keeps the sign of a zero or an infinity, and quiets a NaN.
    result = x + x;
  } else {
    // The formula needs a normal argument. As 996 = 3 * 332, the lift is undone by an exact power
    // of two: 2^-1074 becomes 2^-78, its root is 2^-26, and the result 2^-358.
    result = isZeroOrSubnormal(x) ? oneLane(formula, x * 0x1p996) * 0x1p-332 : oneLane(formula, x);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsCbrt_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 2, cbrtA50, ownCbrtSpecial_64f<cbrtA50>>(src, dst, len);
}

Status KERNEL ownsCbrt_64f_A53(const double* src, double* dst, int len) {
  // The formula is named twice so that special elements go through the same one as the rest.
  return blockKernel<FpEnvStandard, X87MaskAll, 2, cbrtA53, ownCbrtSpecial_64f<cbrtA53>>(src, dst, len);
}

}  // namespace mthvm
