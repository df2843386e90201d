// cosh x on floats.

#include "hyperbolic/addition.h"
#include "hyperbolic/cosh_32f_tables.h"
#include "hyperbolic/near_overflow.h"
#include "kernel/gather.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// ---- A11 and A21 ------------------------------------------------------------------------------------

U32x4 beyondOctaves(F32x4 x) { return magnitudeAbove(x, bits(lastByOctaves) - 1); }

// A quartic in r, with cosh y in its even coefficients and sinh y in the odd ones.
// Worst error 381 ulp.
Checked<F32x4> coshA11(F32x4 x) {
  constexpr float odd[] = {0x1.599a5cp-3f, 0x1.fff792p-1f}, even[] = {0x1.59472ap-5f, 0x1.fff65ep-2f};
  const auto [r, k] = reduce(abs(x), wholeOctave);
  const Halves y = halvesOfOctaves(k);
  const F32x4 r2 = r * r;
  return {horner(r, horner(r2, even) * y.cosh(), horner(r2, odd) * y.sinh(), y.cosh()), beyondOctaves(x)};
}

// Worst error 1.85 ulp.
Checked<F32x4> coshA21(F32x4 x) {
  const auto [r, k] = reduce(abs(x), wholeOctave);
  const Halves y = halvesOfOctaves(k);
  return {remainderOfOctave(r).advance(y.cosh(), y.sinh()), beyondOctaves(x)};
}

// ---- A24 --------------------------------------------------------------------------------------------

constexpr Step<float> step = {sixtyFourthsPerUnit, 0x1.62cp-7f, 0x1.217f7ep-18f};
constexpr float c2 = 0x1.000014p-1f, c3 = 0x1.555576p-3f;  // e^r = 1 + r + c2 r^2 + c3 r^3
constexpr float lastFast = 0x1.6018dap6f;                  // 88.0242691

// cosh a = e^y/2 * e^r + e^-y/2 * e^-r. The high parts of the table are exact after scaling, and are added
// last. Worst error 0.75 ulp.
Checked<F32x4> coshA24(F32x4 x) {
  const F32x4 a = abs(x);
  const auto [r, k] = reduce(a, step);
  const Halves scale = scalesOfSixtyFourths(a, k);
  const auto [downLow, upLow, downHigh, upHigh] = gather(CoshTable64f, k & 63);
  const Halves<F32x4> high = {upHigh * scale.up, downHigh * scale.down};
  const Halves<F32x4> low = {upLow * scale.up, downLow * scale.down};

  const F32x4 r2 = r * r;
  const F32x4 odd = (c3 * r) * r2 + r, even = c2 * r2;
  const F32x4 rest = (low.cosh() - (odd - even) * (high.down + low.down)) + (odd + even) * (high.up + low.up);
  return {(rest + high.down) + high.up, magnitudeAbove(x, bits(lastFast))};
}

// e^a/2 alone, with a sixteenth of its power of two until the end.
Checked<F32x4> coshLargeA24(F32x4 x) {
  const auto [r, k] = reduce(abs(x), step);
  const Rows row = lookUp(CoshTable64f, k & 63);
  const F32x4 high = row[3], low = row[1];
  const F32x4 expm1 = (horner(r, c3, c2) * r) * r + r;
  const F32x4 sixteenth = ((expm1 * (high + low) + low) + high) * fromBits(bits(0x1p-5f) + octaves<6>(k));
  return {sixteenth * 16.0f, magnitudeAbove(x, bits(lastFinite<float>))};
}

Status ownCoshSpecial_32f(const float& x, float& result) {
  if (isFinite(x)) return overflowToInfinity(1.0f, result);
  result = abs(x) + abs(x);
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsCosh_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, coshA11, ownCoshScalar_32f>(src, dst, len);
}

Status KERNEL ownsCosh_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, coshA21, ownCoshScalar_32f>(src, dst, len);
}

Status KERNEL ownsCosh_32f_A24(const float* src, float* dst, int len) {
  return twoRangeKernel<FpEnvStandard, X87MaskAll, 4, coshA24, coshLargeA24, ownCoshSpecial_32f,
                        Options{.name = ownErrorCosh_32f}>(src, dst, len);
}

}  // namespace mthvm
