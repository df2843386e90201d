// x^(3/2) on doubles.

#include "kernel/skeletons.h"
#include "powroot/pow3o2.h"

namespace mthvm {
namespace {

// ---- A26 and A53 ------------------------------------------------------------------------------------

constexpr Pow3o2Range<double> range = {.firstNonzero = 0x1.ffp-717,
                                       .firstUnscaled = 0x1p-620,
                                       .endOfUnscaled = 0x1p682,
                                       .firstOverflowing = 0x1p683};

// x times its square root, from a seed and a correction of the second order. Worst error 2^18.6 ulp.
Checked<F64x2> pow3o2A26(F64x2 x) {
  const auto seeded = CoupledRoots<F64x2>::fromSeed(x, rsqrtSeed(x));
  const F64x2 e = seeded.shortfall();
  // 1 + e + 1.5 e^2 begins the series of 1/sqrt(1 - 2e): for e = 0.01 it is 1.01015, against
  // 1.010153. The range keeps the power normal, from 2^-1020 up to about 2^1021.5. Negative
  // numbers and NaNs have high words outside it.
  return {(seeded.root + (e * (1.5 * e + 1.0)) * seeded.root) * x,
          wordOutside(x, highWord(0x1p-680), highWord(0x1p681))};
}

// By the table method. Worst error 0.997 ulp, where the result underflows.
Checked<F64x2> pow3o2A53(F64x2 x) {
  constexpr double polynomial[] = {-0x1.20173e4f13a7fp-8,
                                   0x1.c018c0c6839e2p-8,
                                   -0x1.7fffff677ffeap-7,
                                   0x1.7fffffc21e7d7p-6,
                                   -0x1.00000000004d4p-4,
                                   0x1.80000000000c6p-2,
                                   1.5};
  // At the lower bound the power is 2^-930, 92 binades above the least normal number, which leaves
  // room for the small correcting terms.
  return {nearCentreInHalves(Pow3o2CentreTable32d, x).withTail(polynomial),
          notBetween(x, range.firstUnscaled, range.endOfUnscaled)};
}

F64x2 byTable(F64x2 x) {
  constexpr double polynomial[] = {0x1.8c275dde58ddep-9,
                                   -0x1.20126fdb2336dp-8,
                                   0x1.bffffed69dbfdp-8,
                                   -0x1.7fffffa12d892p-7,
                                   0x1.80000000016f2p-6,
                                   -0x1.000000000024ep-4,
                                   0.375,
                                   1.5};
  // The special routine calls this with x moved by 2^60 either way if need be, and undoes that by
  // 2^90, as 60 * 3/2 = 90. So 2^-700 is worked out as 2^-640, giving 2^-960, and just the last
  // product makes it the subnormal 2^-1050.
  return nearCentreInHalves(Pow3o2CentreTable32d, x).polynomialFirst(polynomial);
}

constexpr auto ownPow3o2Special_64f = pow3o2Special<double, range, byTable>;

template <int Width, auto formula>
Status pow3o2Kernel(const double* src, double* dst, int len) {
  return alignedKernel<Width, formula, ownPow3o2Special_64f>(src, dst, len);
}

// ---- A50 --------------------------------------------------------------------------------------------

// x times its square root: only that last product can overflow or underflow. Zeros stay on this path.
// Worst error 1.3 ulp.
Checked<F64x2> pow3o2A50(F64x2 x) {
  const U64x2 nonzero = notEqual(x, 0.0);
  const F64x2 root = sqrtFromSeed(x, splitBits<32>(x), rsqrtSeed(x));
  // A zero lane is set to 0 and taken out of the special mask. A NaN compares as not equal to 0,
  // so it stays in.
  return {keepWhere(nonzero, root * x), notPositiveNormal(x) & nonzero};
}

Status ownPow3o2Special_64f_A50(const double& x, double& result) {
  if (x < 0) return rootOfNegative(result);
  // A zero or infinity is its own power, and the square of a positive subnormal underflows as its
  // power does. A positive normal x goes through the vector formula, so both paths agree.
  result = isZeroOrSubnormal(x) || !isFinite(x) ? x * x : oneLane(pow3o2A50, x);
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsPow3o2_64f_A26(const double* src, double* dst, int len) {
  return pow3o2Kernel<4, pow3o2A26>(src, dst, len);
}

// A50 has its own special routine because its formula covers the positive normal numbers without
// the range limits of the other two levels.
Status KERNEL ownsPow3o2_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 4, pow3o2A50, ownPow3o2Special_64f_A50,
                     Options{.name = ownErrorPow3o2_64f}>(src, dst, len);
}

Status KERNEL ownsPow3o2_64f_A53(const double* src, double* dst, int len) {
  return pow3o2Kernel<8, pow3o2A53>(src, dst, len);
}

}  // namespace mthvm
