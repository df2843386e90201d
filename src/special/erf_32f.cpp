// The error function on floats: erf.h has the method.

#include "kernel/skeletons.h"
#include "special/erf.h"

namespace mthvm {
namespace {

using namespace errorFunction;

// F = 1. Worst error 277 ulp.
F32x4 erfA11(F32x4 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0.0f);
  const auto [value, slope] = gather(ErfTableA21, index);
  // A NaN was reduced as the cut, so orNan has to bring it back. Past the cut r is 0, which leaves
  // the last table value with the sign of x.
  return copySign(value + slope * orNan(r, x), x);
}

// Worst error 2.0 ulp.
F32x4 erfA21(F32x4 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0x1p-32f);
  const auto [value, slope] = gather(ErfTableA21, index);
  const F32x4 step = orNan(r, x);
  // F stops before 2/3 u^2. At x0 = 1 and r = 1/256 that term is 1.0e-5, and times slope * r =
  // 0.0016 it is 1.7e-8, under a third of an ulp of the result.
  return copySign(((-0x1.5555bcp-2f * w - u) * step + step) * slope + value, x);
}

// Worst error 0.79 ulp.
F32x4 erfA24(F32x4 x) {
  constexpr float timesU[] = {0x1.81274cp-1f, -0x1.20dd78p0f};
  // The constant is 2/sqrt(pi) - 1 = 0.12838, as the series leaves out the leading 1.
  constexpr float inW[] = {-0x1.812764p-2f, 0x1.06eba8p-3f};
  // Below 3.5/256, x0 is 0, so r is |x| itself and u is 0.
  const auto [r, u, w, index] = reduce<256, 4>(x, 0x1p-48f);
  return erfFromPackedRow<6, 26>(x, r, horner(u, timesU) * u + horner(w, inW), gather(ErfTableA24, index));
}

}  // namespace

Status KERNEL ownsErf_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA11>(src, dst, len);
}

Status KERNEL ownsErf_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA21>(src, dst, len);
}

Status KERNEL ownsErf_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, erfA24>(src, dst, len);
}

}  // namespace mthvm
