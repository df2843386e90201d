// sinh x on doubles at A53: from two exponentials whose high parts are added last, and near zero or overflow
// element by element.

#include "hyperbolic/addition.h"
#include "hyperbolic/near_overflow.h"
#include "hyperbolic/sinh_64f.h"
#include "kernel/exact.h"
#include "kernel/exp2_tables.h"
#include "kernel/extended.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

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

Status KERNEL ownsSinh_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Precision64Mode, 4, sinhA53, ownSinhSpecial_64f_A53,
                    Options{.name = ownErrorSinh_64f}>(src, dst, len);
}

}  // namespace mthvm
