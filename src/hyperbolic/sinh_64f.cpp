// sinh x on doubles at A50, which serves A26: from two exponentials, and near zero from a table of
// sinh and cosh at multiples of 1/32.

#include "hyperbolic/sinh_64f.h"
#include "hyperbolic/addition.h"
#include "hyperbolic/near_overflow.h"
#include "hyperbolic/piecewise.h"
#include "hyperbolic/sinh_64f_tables.h"
#include "kernel/exact.h"
#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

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

}  // namespace

Status KERNEL ownsSinh_64f_A50(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 4, sinhA50, ownSinhElement_64f,
                    Options{.name = ownErrorSinh_64f}>(src, dst, len);
}

}  // namespace mthvm
