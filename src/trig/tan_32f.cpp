// The tangent on floats.

#include "kernel/extended.h"
#include "kernel/skeletons.h"
#include "trig/scalar.h"
#include "trig/series_tables.h"
#include "trig/special.h"
#include "trig/tangent.h"

namespace mthvm {
namespace {

// ---- A24 --------------------------------------------------------------------------------------------

// The quotient, within 2^-25 of tan r, is computed in double. Worst error 0.94 ulp.
struct A24 : ExactDivision {
  using V = F32x4;
  static constexpr float lastFast = 10000;
  static constexpr auto& halfPi = HalfPiInTwo;
  static constexpr double denominator[] = {0x1.3e66ea6aa37f2p-7, -0x1.b76f5e7f08c11p-2, 1};

  static F64x2 numerator(F64x2 r, F64x2 z) { return (-0x1.8867706ed6612p-4 * r) * z + r; }
};

// The x87 unit rounds the result to nearest in every mode.
Status ownTanElement_32f_A24(const float& x, float& result) {
  storeRounded(result, toExtended(ownTanScalar_64f(x)));
  return isInfinite(x) ? StatusDomain : StatusNoError;
}

// ---- A21 and A11: the same quotient in floats, and large arguments by table ---------------------------

struct InFloats {
  using V = F32x4;
  static constexpr float lastFast = 8256;
  static constexpr float denominator[] = {0x1.3e66eap-7f, -0x1.b76f5ep-2f, 1};

  static F32x4 numerator(F32x4 r, F32x4 z) { return horner(z, -0x1.88677p-4f, 1.0f) * r; }
};

// Worst error 4.56 ulp.
struct A21 : InFloats, ExactDivision {
  static constexpr float halfPi[] = {0x1.92p0f, 0x1.fbp-12f, 0x1.51p-22f, 0x1.0b4612p-34f};
};

// Worst error about 5200 ulp, which depends on the processor's estimate.
struct A11 : InFloats {
  static constexpr float halfPi[] = {0x1.92p0f, 0x1.fb4p-12f, 0x1.4442d2p-24f};

  // A tiny numerator is r itself, over a denominator of 1.
  static F32x4 divide(F32x4 a, F32x4 b) { return unflushed(a, a * reciprocalEstimate(b)); }
};

// A11 for the blocks of everyday arguments, without the guard. The quotient is 0 only where r is below
// 2^-125, and no float up to lastFast lies within 2^-28 of a nonzero multiple of pi/2: only |x| below
// firstFast needs the guard, and takes the detour, which runs A11. Rounding to nearest on gradual
// underflow, not even they need it: the quotient is then 0 only at 0, where it is r.
struct A11Unguarded : A11 {
  static F32x4 divide(F32x4 a, F32x4 b) { return a * reciprocalEstimate(b); }
};

struct A11UnguardedAboveTiny : A11Unguarded {
  static constexpr float firstFast = 0x1p-100f;
};

// One step of Newton's iteration for the pole, and no low parts.
F32x4 plainTangent(const Rows<float>& row, Pair<F32x4> r) {
  const F32x4 d = row[DistanceHigh] - r.high, seed = reciprocalEstimate(d), pole = row[HasPole] * seed;
  return (minorTerms(row, r.high) + (row[ValueHigh] + row[SlopeHigh] * r.high)) +
         (pole + pole * (1 - d * seed));
}

template <auto evaluate>
Checked<F32x4> tanByTable(F32x4 x) {
  const auto [step, r, beyond] = reduceLarge(x);
  return {evaluate(lookUp(TanTable128f, step & 127), {r.high + r.low, F32x4{}}), beyond};
}

}  // namespace

Status KERNEL ownsTan_32f_A11(const float* src, float* dst, int len) {
  constexpr auto plain = tanByQuotient<A11Unguarded>;
  constexpr auto large = tanByTable<plainTangent>;
  using Plain = Blocks<plain, WideLanes<plain, large, ownTrigSpecial_32f>>;
  using Guarded =
      Blocks<tanByQuotient<A11UnguardedAboveTiny>, WideLanes<tanByQuotient<A11>, large, ownTrigSpecial_32f>>;
  return byStateKernel<FpEnvStandard, X87Untouched, 8, Plain, Guarded>(src, dst, len);
}

Status KERNEL ownsTan_32f_A21(const float* src, float* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 8, tanByQuotient<A21>,
                        tanByTable<compensatedTangent<F32x4>>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsTan_32f_A24(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision53Mode, 4, tanByQuotient<A24>, ownTanElement_32f_A24,
                    Options{.name = ownErrorTan_32f}>(src, dst, len);
}

}  // namespace mthvm
