// sinh x on doubles.

#include "hyperbolic/addition.h"
#include "hyperbolic/near_overflow.h"
#include "hyperbolic/piecewise.h"
#include "hyperbolic/sinh_64f_tables.h"
#include "kernel/exact.h"
#include "kernel/exp2_tables.h"
#include "kernel/extended.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// With k = N n + j, e^y/2 is row j of a table of 2^(j/N) times 2^(n - 1), and e^-y/2 is row N - j times
// 2^(-n - 2). For j = 0 that row holds 1 and the power is 2^(-n - 1). All this needs k <= 1022 N.
template <int StepBits>
Halves<F64x2> scalesOf(U64x2 k) {
  return {fromBits(bits(0.5) + octaves<StepBits>(k)), fromBits(bits(0.5) + octaves<StepBits>(-k))};
}

// ---- A50 --------------------------------------------------------------------------------------------

constexpr struct {
  Step<double> step = {0x1.71547652b82fep7, 0x1.62e42feep-8, 0x1.a39ef35793c76p-40};  // ln 2/128
  double odd[2] = {1.0 / 120, 1.0 / 6}, even[2] = {1.0 / 24, 0.5};
  double longOdd[3] = {1.0 / 5040, 1.0 / 120, 1.0 / 6}, longEven[4] = {1.0 / 720, 1.0 / 24, 0.5, 1.0};
  double firstLarge = 0x1.62331p9;  // 708.39892578125
} a50;

F64x2 sinhByExponentials(F64x2 a) {
  const auto [r, k] = reduce(a, a50.step);
  const U64x2 j = k & 127;
  const Halves scale = scalesOf<7>(k);
  const Halves<F64x2> y = {gather(Exp2Table129d, j) * scale.up, gather(Exp2Table129d, 128 - j) * scale.down};
  return remainderOf(r, a50.odd, a50.even).advance(y.sinh(), y.cosh());
}

// Below 1/8, where the exponentials would cancel: sinh(c + s), with c the multiple of 1/32 below a.
F64x2 ownSinhSmall_64f(F64x2 a) {
  const F64x2 shifted = clearLowBits<36>(clearLowBits<32>(a) + 2048.0);
  const auto [coshC, sinhC] = gather(SinhSmallTable32d, bits(shifted) >> 36 & 31);
  const F64x2 s = a - (shifted - 2048.0), s2 = s * s;
  return horner(s2, a50.longEven) * sinhC + (horner(s2, a50.longOdd) * (s2 * s) + s) * coshC;
}

// Worst error 3.3 ulp.
Checked<F64x2> sinhA50(F64x2 x) {
  const F64x2 a = abs(x);
  return {copySign(piecewise<ownSinhSmall_64f, sinhByExponentials>(less(a, 0.125), a), x),
          magnitudeAbove(x, highWord(a50.firstLarge) - 1)};
}

// e^a/2 alone, with an eighth of its power of two until the end.
F64x2 sinhLargeA50(F64x2 x) {
  const auto [r, k] = reduce(abs(x), a50.step);
  const F64x2 eighth = gather(Exp2Table129d, k & 127) * fromBits(bits(0x1p-4) + octaves<7>(k));
  return copySign(remainderOf(r, a50.odd, a50.even).advance(eighth, eighth) * 8.0, x);
}

Status ownSinhElement_64f(const double& x, double& result) {
  if (isFinite(x) && abs(x) > lastFinite<double>) return overflowToInfinity(x, result);
  result = isFinite(x) ? oneLane(sinhLargeA50, x) : x;
  return StatusNoError;
}

// ---- A53 --------------------------------------------------------------------------------------------

constexpr struct {
  Step<double> step = {0x1.71547652b82fep6, 0x1.62e42fefp-7, 0x1.473de6af278edp-40};  // ln 2/64
  double c5 = 0x1.1111276409c2cp-7, c4 = 0x1.555574bc3a1bep-5;                        // of e^r
  double c3 = 0x1.55555555542a1p-3, c2 = 0x1.fffffffffd97cp-2;
  double firstByTable = 0x1.1eb85p-5;  // 0.035
  double firstApart = 0x1.facfcp-3;    // 0.2475: below it the high parts nearly cancel, and go first
  double firstLarge = 0x1.62336p9;     // 708.4013671875
} a53;

// The high parts of the table are exact after scaling, and are added last. Worst error 0.76 ulp.
Checked<F64x2> sinhA53(F64x2 x) {
  const F64x2 a = abs(x);
  const auto [r, k] = reduce(a, a53.step);
  const U64x2 j = k & 63;
  const Halves scale = scalesOf<6>(k);
  const auto [upHigh, upLow] = gather(Exp2CutTable65d, j);
  const auto [downHigh, downLow] = gather(Exp2CutTable65d, 64 - j);
  const Halves<F64x2> high = {upHigh * scale.up, downHigh * scale.down};
  const Halves<F64x2> low = {upLow * scale.up, downLow * scale.down};
  const Halves<F64x2> y = {high.up + low.up, high.down + low.down};

  const F64x2 r2 = r * r;
  const F64x2 odd = (horner(r2, a53.c5, a53.c3) * r2) * r, even = horner(r2, a53.c4, a53.c2) * r2;
  const F64x2 rest = (((even * y.sinh() + odd * y.cosh()) + r * y.cosh()) - low.down) + low.up;
  const F64x2 sum = select(less(a, a53.firstApart), rest + high.sinh(), (rest - high.down) + high.up);
  return {copySign(sum, x), wordOutside(a, highWord(a53.firstByTable), highWord(a53.firstLarge) - 1)};
}

// e^a/2 alone, with half its power of two until the end, where sinhA53 has no scale for e^-y/2. The number of
// steps decides: next to a tie it depends on the rounding mode.
void ownSinhLarge_64f(const double& x, double& result) {
  const auto [r, k] = reduce(splat(abs(x)), a53.step);
  if (uint32_t(k[0]) <= 1022 * 64) return;  // the result of sinhA53 stands
  const auto [high, low] = gather(Exp2CutTable65d, k & 63);
  const F64x2 expm1 = r + horner(r, a53.c5, a53.c4, a53.c3, a53.c2) * (r * r);
  const F64x2 half = ((expm1 * (high + low) + low) + high) * fromBits(bits(0.25) + octaves<6>(k));
  result = copySign(half[0] * 2.0, x);
}

// Taylor's series, in extended precision.
void sinhNearZero(const double& x, double& result) {
  constexpr Extended odd[] = {1.0L / 5040, 1.0L / 120, 1.0L / 6};
  const Extended a = toExtended(x), a2 = a * a;
  storeRounded(result, a + (horner(a2, odd) * a2) * a);
}

Status ownSinhSpecial_64f_A53(const double& x, double& result) {
  if (!isFinite(x)) {
    result = isNan(x) ? fromBits(~uint64_t(0)) : x;
  } else if (abs(x) < a53.firstByTable) {
    sinhNearZero(x, result);
  } else if (abs(x) <= lastFinite<double>) {
    ownSinhLarge_64f(x, result);
  } else {
    return overflowToInfinity(x, result);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsSinh_64f_A50(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 4, sinhA50, ownSinhElement_64f,
                    Options{.name = ownErrorSinh_64f}>(src, dst, len);
}

Status KERNEL ownsSinh_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 4, sinhA53, ownSinhSpecial_64f_A53,
                    Options{.name = ownErrorSinh_64f}>(src, dst, len);
}

}  // namespace mthvm
