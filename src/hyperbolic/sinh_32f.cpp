// sinh x on floats.

#include "hyperbolic/addition.h"
#include "hyperbolic/near_overflow.h"
#include "hyperbolic/sinh_32f_tables.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// ---- A11 --------------------------------------------------------------------------------------------

// sinh(y + r) = sinh y + r cosh y, in steps of ln 2/64. Worst error 313 ulp.
Checked<F32x4> sinhA11(F32x4 x) {
  constexpr float step = 0x1.62e43p-7f;
  constexpr float lastFast = 0x1.65a46ap6f;  // 89.4105606: up to here e^y/2 is finite

  const F32x4 a = abs(x);
  const F32x4 steps = roundToNearest(a * sixtyFourthsPerUnit);
  const U32x4 k = toInt(steps);
  const Halves scale = scalesOfSixtyFourths(a, k);
  const auto [up, down] = gather(Exp2PairTable64f, k & 63);
  const Halves<F32x4> y = {up * scale.up, down * scale.down};
  return {copySign(y.cosh() * (a - steps * step) + y.sinh(), x), magnitudeAbove(x, bits(lastFast))};
}

Status ownSinhSpecial_32f_A11(const float& x, float& result) {
  return ownSinhScalar_32f(x, result) == StatusOverflow ? overflowToInfinity(x, result) : StatusNoError;
}

// ---- A21 --------------------------------------------------------------------------------------------

// Worst error 2.03 ulp.
Checked<F32x4> sinhA21(F32x4 x) {
  const auto [r, k] = reduce(abs(x), wholeOctave);
  const Halves y = halvesOfOctaves(k);
  return {copySign(remainderOfOctave(r).advance(y.sinh(), y.cosh()), x),
          magnitudeAbove(x, bits(lastByOctaves))};
}

// ---- A24 --------------------------------------------------------------------------------------------

// A cubic for each step of ln 2/16, which leaves out a leading term that is known exactly: a itself at first,
// then twice the coefficient of r^2. Beyond the table sinh doubles with every octave, so its last sixteen
// rows serve again. Worst error 0.74 ulp.
Checked<F32x4> sinhA24(F32x4 x) {
  constexpr Step<float> step = {wholeOctave.perUnit * 16, wholeOctave.high / 16, wholeOctave.low / 16};
  constexpr float lastFast = 0x1.62cep6f;  // 88.7011719

  const F32x4 a = abs(x);
  const auto [r, k] = reduce(a, step);
  const U32x4 j = ((255 - k) >> 28 << 4 | k) & 255;  // k, or 240 + k % 16 if it is above 255
  const auto [t0, t1, t2, t3] = gather(SinhTable256f, j);
  const F32x4 sum = horner(r, t3, t2, t1, t0) + select(j - 32, a, t2 + t2);
  return {copySign(fromBits(bits(sum) + octaves<4>(k - j)), x), magnitudeAbove(x, bits(lastFast))};
}

}  // namespace

Status KERNEL ownsSinh_32f_A11(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87MaskAll, 8, sinhA11, ownSinhSpecial_32f_A11,
                    Options{.name = ownErrorSinh_32f}>(src, dst, len);
}

Status KERNEL ownsSinh_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, sinhA21, ownSinhScalar_32f>(src, dst, len);
}

Status KERNEL ownsSinh_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, sinhA24, ownSinhScalar_32f>(src, dst, len);
}

}  // namespace mthvm
