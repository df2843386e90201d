// Sin, Cos, SinCos and CIS on doubles, at A26 and A50.

#include "kernel/sine_by_table.h"
#include "kernel/skeletons.h"
#include "trig/cis.h"
#include "trig/scalar.h"
#include "trig/sine_by_half_turns.h"
#include "trig/special.h"

namespace mthvm {
namespace {

// ---- A26: by half turns, and large arguments one at a time -------------------------------------------

// Worst error 2^25.8 ulp.
struct A26 {
  using V = F64x2;
  static constexpr double lastFast = 0x1p23;
  // The first two parts have 23 and 21 bits. Up to 2^23 the quotient k is at most 2670177, so k -
  // 1/2 fits in 23 bits and its products with both parts are exact; only the last product is
  // rounded.
  static constexpr double pi[] = {0x1.921fb4p1, 0x1.4442dp-23, 0x1.8469898cc517p-47};

  static F64x2 sine(F64x2 r) { return sineOfDegree9(r); }
};

// The sine alone subtracts no half multiples of pi, and so reaches twice as far.
struct SinA26 : A26 {
  // Here k is at most 5340354, which has 23 bits, as many as k - 1/2 needs at 2^23, so the same
  // parts of pi still serve.
  static constexpr double lastFast = 0x1p24;
};

// Serves large finite arguments too. For an infinity the wrapped routine returns StatusDomain,
// which cisRoutine drops.
constexpr auto ownCISSpecial_64fc_A26 = cisRoutine<ownSinCosSpecial_64f_A26>;

// ---- A50: by half turns, and large arguments by table ------------------------------------------------

// Worst error 3.6 ulp.
struct A50 {
  using V = F64x2;
  static constexpr double lastFast = A26::lastFast;
  // A26's third part is cut to 22 bits, so that its product is exact as well, and a fourth part
  // holds the rest. The remainder then stays accurate near a multiple of pi, where most of |x|
  // cancels.
  static constexpr double pi[] = {A26::pi[0], A26::pi[1], 0x1.846988p-47, 0x1.8cc51701b839ap-71};
  static constexpr double series[] = {-0x1.9f0d60811aac8p-41, 0x1.60e6857a2f22p-33,   -0x1.ae63546002231p-26,
                                      0x1.71de38030feap-19,   -0x1.a01a019a5b86dp-13, 0x1.111111110a4a8p-7,
                                      -0x1.55555555554a7p-3};

  static F64x2 sine(F64x2 r) { return oddSeries(r, series); }
};

struct SinA50 : A50 {
  static constexpr double lastFast = SinA26::lastFast;
  static constexpr double series[] = {-0x1.9f1517e9f65fp-41, 0x1.60e6bee01d83ep-33,  -0x1.ae6355aaa4a53p-26,
                                      0x1.71de3806add1ap-19, -0x1.a01a019a659ddp-13, 0x1.111111110a573p-7,
                                      -0x1.55555555554a8p-3};

  // Not redundant: the sine inherited from A50 would go on using A50::series, since a static
  // function looks names up in its own class.
  static F64x2 sine(F64x2 r) { return oddSeries(r, series); }
};

}  // namespace

Status KERNEL ownsSin_64f_A26(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, sinByHalfTurns<SinA26>, ownSinSpecial_64f_A26>(src, dst,
                                                                                                   len);
}

Status KERNEL ownsSin_64f_A50(const double* src, double* dst, int len) {
  // ownTrigSpecial_64f takes whatever is not a NaN for an infinity, so sinByTable has to settle
  // the finite arguments beyond 2^24 first.
  return twoRangeKernel<FpEnvStandard, X87Untouched, 8, sinByHalfTurns<SinA50>, sinByTable<F64x2>,
                        ownTrigSpecial_64f>(src, dst, len);
}

// The range test is on |x + pi/2|, so it is not quite symmetrical in x.
Status KERNEL ownsCos_64f_A26(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, cosByHalfTurns<A26>, ownCosSpecial_64f_A26>(src, dst,
                                                                                                len);
}

Status KERNEL ownsCos_64f_A50(const double* src, double* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 8, cosByHalfTurns<A50>, cosByTable<F64x2>,
                        ownTrigSpecial_64f>(src, dst, len);
}

// A26, not SinA26: the cosine needs k +- 1/2, so the sine leaves the fast formula at 2^23 here,
// but at 2^24 in ownsSin_64f_A26.
Status KERNEL ownsSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, sinCosByHalfTurns<A26>, ownSinCosSpecial_64f_A26>(
      src, dstSin, dstCos, len);
}

Status KERNEL ownsSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 4, sinCosByHalfTurns<A50>, sinCosByTable<F64x2>,
                        ownSinCosSpecial_64f>(src, dstSin, dstCos, len);
}

Status KERNEL ownsCIS_64fc_A26(const double* src, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, cisFormula<sinCosByHalfTurns<A26>>,
                    ownCISSpecial_64fc_A26>(src, dst, len);
}

Status KERNEL ownsCIS_64fc_A50(const double* src, Complex64fc* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87Untouched, 4, cisFormula<sinCosByHalfTurns<A50>>,
                        cisFormula<sinCosByTable<F64x2>>, ownCISSpecial_64fc>(src, dst, len);
}

}  // namespace mthvm
