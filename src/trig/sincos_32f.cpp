// Sin, Cos, SinCos and CIS on floats. The levels differ up to 10000; beyond, all reduce exactly.

#include "kernel/sine_by_table.h"
#include "kernel/skeletons.h"
#include "trig/cis.h"
#include "trig/scalar.h"
#include "trig/sine_by_half_turns.h"
#include "trig/special.h"

namespace mthvm {
namespace {

struct Floats {
  using V = F32x4;
  static constexpr float lastFast = 10000;
};

// Worst error 2503 ulp.
struct A11 : Floats {
  static constexpr float pi[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.4442d2p-23f};

  static F32x4 terms(F32x4 r) {
    const F32x4 z = r * r;
    return (horner(z, 0x1.f08a48p-8f, -0x1.53ce2p-3f) * z) * r + 0x1.fff0f8p-1f * r;
  }

  // Rounding down, the terms of a subnormal r also sum to 0, as -0; r is nearer.
  static F32x4 sine(F32x4 r) { return unflushed(r, terms(r)); }
};

// A11 for the blocks of everyday arguments, without the guard. The terms are 0 only where r is below
// 2^-125, and no float up to lastFast lies within 2^-28 of an odd multiple of pi/2 or a nonzero one of pi:
// the cosine never needs the guard, the sine only where r is |x| itself, below firstFast. Those lanes take
// the detour, which runs A11 with its guard. Rounding to nearest on gradual underflow, not even they need
// it: the terms are then 0 only at 0, where they are r.
struct A11Unguarded : A11 {
  static F32x4 sine(F32x4 r) { return terms(r); }
};

struct A11UnguardedAboveTiny : A11Unguarded {
  static constexpr float firstFast = 0x1p-100f;
};

// Worst error 2.48 ulp.
struct A21 : Floats {
  static constexpr float pi[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68c234p-38f};
  static constexpr float series[] = {0x1.5dbdfp-19f, -0x1.9f6ffep-13f, 0x1.110ed4p-7f, -0x1.55554cp-3f};

  static F32x4 sine(F32x4 r) { return oddSeries(r, series); }
};

// Worst error 0.61 ulp.
struct A24 : Floats {
  static constexpr double pi[] = {2 * HalfPiInTwo[0], 2 * HalfPiInTwo[1]};

  static F64x2 sine(F64x2 r) { return sineOfDegree9(r); }
};

// As sinCosByHalfTurns, but a remainder in double is accurate enough to be shifted by pi/2.
Checked<Both<F32x4>> sinCosA24(F32x4 x) {
  const F32x4 a = abs(x), k = roundToNearest(a * InvPi<float>);
  const auto remainder = [](F64x2 a, F64x2 k) { return minusMultiple(a, k, A24::pi); };
  const F64x2 low = remainder(widenLow(a), widenLow(k)), high = remainder(widenHigh(a), widenHigh(k));
  const auto cosine = [](F64x2 r) { return A24::sine(HalfPi<double> - abs(r)); };
  const U32x4 odd = signIfOdd(k);
  return {{flipSign(narrow(A24::sine(low), A24::sine(high)), odd ^ signBit(x)),
           flipSign(narrow(cosine(low), cosine(high)), odd)},
          notLessEqual(a, A24::lastFast)};
}

// Both series on r = |x| - k pi/2, in double; k modulo 4 says which is which, and their signs.
// Worst error 0.57 ulp.
Checked<Complex<F32x4>> cisA24(F32x4 x) {
  constexpr double sinSeries[] = {-0x1.9943e0fbea90ap-13, 0x1.11073afce563fp-7, -0x1.55554527af34p-3, 1};
  constexpr double cosSeries[] = {0x1.99eb9c49f772ep-16, -0x1.6c0c33a81bd97p-10, 0x1.55554a115b568p-5, -0.5,
                                  1};
  const F32x4 a = abs(x), k = roundToNearest(a * (2 * InvPi<float>));
  const auto remainder = [](F64x2 a, F64x2 k) { return minusMultiple(a, k, HalfPiInTwo); };
  const F64x2 low = remainder(widenLow(a), widenLow(k)), high = remainder(widenHigh(a), widenHigh(k));
  const F32x4 sine = narrow(horner(low * low, sinSeries) * low, horner(high * high, sinSeries) * high);
  const F32x4 cosine = narrow(horner(low * low, cosSeries), horner(high * high, cosSeries));

  const U32x4 odd = signIfOdd(k), secondHalf = toInt(k) >> 1 << 31;
  return {{flipSign(select(odd, sine, cosine), secondHalf ^ odd),
           flipSign(select(odd, cosine, sine), secondHalf ^ signBit(x))},
          notLessEqual(a, Floats::lastFast)};
}

Status ownCISElement_32fc_A24(const float& x, Complex32fc& result) {
  double sine, cosine;
  ownSinCosScalar_64f(x, sine, cosine);
  result = {float(cosine), float(sine)};
  return StatusNoError;
}

// `fast` computes the ordinary blocks, and `formula` those that take the detour, with `large` in its lanes
// beyond the range: `fast` is `formula` that leaves more lanes to the detour.
template <auto fast, auto formula, auto large, auto special>
Status runBeside(const auto&... arguments) {
  using Detour = WideLanes<formula, large, special>;
  return runKernel<FpEnvStandard, X87Untouched, 8, fast, Detour, Detour>(arguments...);
}

// The same where the caller's state can flush, and `plain`, which is `formula` without its guard, in the
// others.
template <auto plain, auto fast, auto formula, auto large, auto special>
Status runByState(const auto&... arguments) {
  using Plain = Blocks<plain, WideLanes<plain, large, special>>;
  using Guarded = Blocks<fast, WideLanes<formula, large, special>>;
  return byStateKernel<FpEnvStandard, X87Untouched, 8, Plain, Guarded>(arguments...);
}

template <auto fast, auto large, auto special>
Status run(const auto&... arguments) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 8, fast, large, special>(arguments...);
}

}  // namespace

Status KERNEL ownsSin_32f_A11(const float* src, float* dst, int len) {
  return runByState<sinByHalfTurns<A11Unguarded>, sinByHalfTurns<A11UnguardedAboveTiny>, sinByHalfTurns<A11>,
                    sinByTable<F32x4>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsSin_32f_A21(const float* src, float* dst, int len) {
  return run<sinByHalfTurns<A21>, sinByTable<F32x4>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsSin_32f_A24(const float* src, float* dst, int len) {
  return run<sinByHalfTurns<A24>, sinByTable<F32x4>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsCos_32f_A11(const float* src, float* dst, int len) {
  return runBeside<cosByHalfTurns<A11Unguarded>, cosByHalfTurns<A11>, cosByTable<F32x4>, ownTrigSpecial_32f>(
      src, dst, len);
}

Status KERNEL ownsCos_32f_A21(const float* src, float* dst, int len) {
  return run<cosByHalfTurns<A21>, cosByTable<F32x4>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsCos_32f_A24(const float* src, float* dst, int len) {
  return run<cosByHalfTurns<A24>, cosByTable<F32x4>, ownTrigSpecial_32f>(src, dst, len);
}

Status KERNEL ownsSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int len) {
  return runByState<sinCosByHalfTurns<A11Unguarded>, sinCosByHalfTurns<A11UnguardedAboveTiny>,
                    sinCosByHalfTurns<A11>, sinCosByTable<F32x4>, ownSinCosSpecial_32f>(src, dstSin, dstCos,
                                                                                        len);
}

Status KERNEL ownsSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int len) {
  return run<sinCosByHalfTurns<A21>, sinCosByTable<F32x4>, ownSinCosSpecial_32f>(src, dstSin, dstCos, len);
}

Status KERNEL ownsSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int len) {
  return run<sinCosA24, sinCosByTable<F32x4>, ownSinCosSpecial_32f>(src, dstSin, dstCos, len);
}

Status KERNEL ownsCIS_32fc_A11(const float* src, Complex32fc* dst, int len) {
  return runByState<cisFormula<sinCosByHalfTurns<A11Unguarded>>,
                    cisFormula<sinCosByHalfTurns<A11UnguardedAboveTiny>>, cisFormula<sinCosByHalfTurns<A11>>,
                    cisFormula<sinCosByTable<F32x4>>, ownCISSpecial_32fc>(src, dst, len);
}

Status KERNEL ownsCIS_32fc_A21(const float* src, Complex32fc* dst, int len) {
  return run<cisFormula<sinCosByHalfTurns<A21>>, cisFormula<sinCosByTable<F32x4>>, ownCISSpecial_32fc>(
      src, dst, len);
}

Status KERNEL ownsCIS_32fc_A24(const float* src, Complex32fc* dst, int len) {
  using Redo = EveryElement<ownCISElement_32fc_A24>;
  using Tail = SpecialLanes<cisA24, ownCISElement_32fc_A24>;
  return runKernel<FpEnvStandard, X87Precision53Mode, 8, cisA24, Redo, Tail>(src, dst, len);
}

}  // namespace mthvm
