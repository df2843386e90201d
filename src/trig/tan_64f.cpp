// The tangent on doubles.

#include "kernel/skeletons.h"
#include "trig/series_tables.h"
#include "trig/special.h"
#include "trig/tangent.h"

namespace mthvm {
namespace {

// ---- A26 and A50: a quotient, and large arguments by table -------------------------------------------

struct InDoubles : ExactDivision {
  using V = F64x2;
  static constexpr double lastFast = 128000;
};

// Worst error 2^19.5 ulp, next to a large multiple of pi/2.
struct A26 : InDoubles {
  static constexpr double halfPi[] = {0x1.921fb4p0, 0x1.4442dp-24, 0x1.8469898cc517p-48};
  static constexpr double series[] = {0x1.45c936ed9193ap-10, -0x1.079ff5bf6a4dfp-3, 0x1.27e949512aa02p0};
  static constexpr double denominator[] = {0x1.2e825cc67d22p-6, -0x1.072e2e400ec37p-1, 0x1.27e949510e8dep0};

  static F64x2 numerator(F64x2 r, F64x2 z) { return horner(z, series) * r; }
};

// Worst error 4.1 ulp.
struct A50 : InDoubles {
  static constexpr double halfPi[] = {A26::halfPi[0], A26::halfPi[1], 0x1.846988p-48, 0x1.8cc51701b839ap-72};
  static constexpr double series[] = {-0x1.f637dea7c0b2cp-18, 0x1.6fc6fe2982a7bp-9, -0x1.06b97bf03648ap-3, 1};
  static constexpr double denominator[] = {-0x1.b525b10d0a168p-13, 0x1.7e7b68d9a55f3p-6,
                                           -0x1.d8b2134d70767p-2, 1};

  static F64x2 numerator(F64x2 r, F64x2 z) { return horner(z, series) * r; }
};

// No low parts, and for the pole 1/d = seed * (1 + e + e^2 + e^3 + e^4).
Checked<F64x2> tanLarge(F64x2 x) {
  const Angle angle = reduceLarge(x);
  const Rows row = lookUp(TanTable256d, angle.step & 255);
  const F64x2 r = angle.r.high + angle.r.low, d = row[DistanceHigh] - r;
  const F64x2 seed = reciprocalEstimate(d), e = 1 - d * seed;
  const F64x2 inverse = seed + (seed * (e * e) + seed) * (e * e + e);
  return {(row[HasPole] * inverse + (row[ValueHigh] + row[SlopeHigh] * r)) + minorTerms(row, r),
          angle.beyond};
}

// ---- A53: every argument by table -------------------------------------------------------------------

// The pole term needs the low part of the remainder to be small beside the high one.
Angle<F64x2> reduceNormalized(F64x2 x) {
  const auto [step, r, beyond] = reduceModerate(x);
  return {step, fastTwoSum(r.high, r.low), beyond};
}

// Worst error 0.55 ulp.
template <auto reduce>
Checked<F64x2> tanA53(F64x2 x) {
  const auto [step, r, beyond] = reduce(abs(x));
  return {flipSign(compensatedTangent(lookUp(TanTable256d, step & 255), r), signBit(x)), beyond};
}

}  // namespace

Status KERNEL ownsTan_64f_A26(const double* src, double* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 4, tanByQuotient<A26>, tanLarge, ownTrigSpecial_64f>(
      src, dst, len);
}

Status KERNEL ownsTan_64f_A50(const double* src, double* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 4, tanByQuotient<A50>, tanLarge, ownTrigSpecial_64f>(
      src, dst, len);
}

Status KERNEL ownsTan_64f_A53(const double* src, double* dst, int len) {
  return wideBlockKernel<FpEnvStandard, X87Untouched, 4, tanA53<reduceNormalized>, tanA53<reduceLarge<F64x2>>,
                         ownTrigSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
