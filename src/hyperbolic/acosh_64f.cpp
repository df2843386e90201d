// acosh x = ln(x + sqrt(x^2 - 1)) on doubles.

#include "hyperbolic/acosh.h"
#include "hyperbolic/logarithm.h"
#include "hyperbolic/two_stages.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// ---- Doubles, A26 and A50 ---------------------------------------------------------------------------

// ln(2^Doublings y) = e ln 2 + ln c + ln(1 + f), where 2^e c is y cut to 9 bits.
template <int Doublings>
F64x2 lnByReciprocals(F64x2 y) {
  constexpr double series[] = {-0x1.51e49a83c3738p-3, 0x1.9995b309bee6fp-3,  -0x1.fffffdf59c703p-3,
                               0x1.55555555178bp-2,   -0x1.fffffffffffaap-2, 1.0};
  const auto [e, m] = factor(y);
  const auto [high, low, reciprocal] = gather(LnRcpTable256d, rowOf256(y));
  const F64x2 f = m * reciprocal - 1.0;
  return ((horner(f, series) * f + low) + high) + (Doublings ? e + double(Doublings) : e) * ln2<F64x2>;
}

// Below 1.13001, acosh(1 + u) = sqrt(u) series(u). One root serves both forms.
// Worst error 3.4 ulp.
Checked<F64x2> acoshA50(F64x2 x) {
  constexpr double series[] = {-0x1.05dc692b3eb5p-13, 0x1.8bca1a454c0acp-12, -0x1.03043f3a2aee4p-10,
                               0x1.5ffa156cdb465p-9,  -0x1.029958a51df0fp-7, 0x1.b27247aa24663p-6,
                               -0x1.e2b7dddfed593p-4, 0x1.6a09e667f3bccp0};
  constexpr double firstByLn = 1.13001;

  const U64x2 nearOne = less(x, firstByLn);
  const F64x2 u = select(nearOne, x, x * x) - 1.0;
  const F64x2 root = sqrt(u);
  const F64x2 bySeries = oddPlusEven(u, series) * abs(root);  // 1 - 1 is -0 when rounding down
  return {select(nearOne, bySeries, lnByReciprocals<0>(x + root)),
          wordOutside(x, highWord(1), highWord(0x1p512) - 1)};
}

// Where the square would overflow, acosh x = ln 2x.
Checked<F64x2> acoshHugeA50(F64x2 x) {
  return {lnByReciprocals<1>(x), wordOutside(x, highWord(0x1p512), highWord(Format<double>::largest))};
}

Status ownAcoshSpecial_64f_A50(const double& x, double& result) {
  if (!isNan(x)) return acoshAtEdge(x, Format<double>::defaultNan, result);
  result = x + x;
  return StatusNoError;
}

// ---- Doubles, A53 -----------------------------------------------------------------------------------

// Worst error 0.76 ulp.
struct AcoshA53 : LnOfRootSum<-1> {
  static constexpr double first = 1 + 0x1p-11;

  static U64x2 outside(F64x2 x) { return wordOutside(x, highWord(first), highWord(Format<double>::largest)); }
};

// Next to 1, acosh(1 + u) = sqrt(2u) series(u).
Status ownAcoshSpecial_64f(const double& x, double& result) {
  constexpr double series[] = {-0x1.6d772cca47234p-8, 0x1.333330a736759p-6, -0x1.555555554cfd2p-4, 1.0};
  if (isNan(x)) {
    result = hasSignBit(x) ? fullNan<double> : x + x;
  } else if (x <= 1 || isInfinite(x)) {
    return acoshAtEdge(x, fullNan<double>, result);
  } else if (x < AcoshA53::first) {
    const Extended u = toExtended(x) - 1;
    storeRounded(result, sqrt(u + u) * horner(u, series));
  } else {
    byLogarithm<AcoshA53>(x, result);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsAcosh_64f_A50(const double* src, double* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 4, acoshA50, acoshHugeA50, ownAcoshSpecial_64f_A50,
                        Options{.name = ownErrorAcosh_64f}>(src, dst, len);
}

Status KERNEL ownsAcosh_64f_A53(const double* src, double* dst, int len) {
  return twoStageKernel<AcoshA53, ownAcoshSpecial_64f, ownErrorAcosh_64f>(src, dst, len);
}

}  // namespace mthvm
