// e^x on floats.

#include "explog/exp_32f.h"
#include "explog/exp_32f_tables.h"
#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

constexpr struct {
  float lastFast = 0x1.5d589ep6f;    // 87.3365402: up to here e^x and e^-x are both normal
  float lastFinite = 0x1.62e42ep6f;  // 88.7228317
  float log2e = 0x1.715476p0f;
} k;

U32x4 beyondFastRange(F32x4 x) { return magnitudeAbove(x, bits(k.lastFast)); }

// e^x of an infinity or a NaN.
float expOfNonFinite(float x) { return isInfinite(x) && hasSignBit(x) ? 0.0f : x + x; }

// ---- A21 and A24 ------------------------------------------------------------------------------------

using namespace exp32f;

// Worst error 2.0 ulp.
F32x4 evaluateA21(Reduced a) {
  return horner(a.r, 0.5f, 1.0f, 1.0f) * fromBits(a.scale | gather(Exp2MantTable128f, a.j));
}

template <auto evaluate>
Checked<F32x4> expByTable(F32x4 x) {
  return {evaluate(reduce(x)), beyondFastRange(x)};
}

// A subnormal result, as 2^n * 2^f in double, so that it is rounded once.
float expSubnormal(float x) {
  const double u = x * 0x1.71547652b82fep0;
  const double n = roundToNearest(u);
  const double f = u - n, f2 = f * f;
  const double odd = f * horner(f2, 0.0013399931218481776, 0.05550328776967639, 0.69314720573726651);
  const double even = f2 * horner(f2, 0.00015345812020122585, 0.0096184889570477237, 0.24022646890634758);
  return float(((odd + 1.0000000005541663) + even) * powerOfTwo<double>(int(n)));
}

template <auto evaluate>
Status expByTableSpecial(const float& x, float& result) {
  constexpr float firstZero = -0x1.9d1da2p6f;  // -103.278938: e^x < 2^-149
  if (!isFinite(x)) {
    result = expOfNonFinite(x);
  } else if (x > k.lastFinite) {
    result = 0x1p127f * 0x1p127f;
    return StatusOverflow;
  } else if (x < -k.lastFast) {
    result = x <= firstZero ? 0x1p-126f * 0x1p-126f : expSubnormal(x);
    return StatusUnderflow;
  } else if (x > k.lastFast) {
    Reduced a = reduce(splat(x));
    a.scale -= 1 << 23;  // m can be 128, and 2^128 is no float
    result = evaluate(a)[0] * 2.0f;
  } else {
    result = oneLane(expByTable<evaluate>, x);
  }
  return StatusNoError;
}

constexpr auto ownExpSpecial_32f_A21 = expByTableSpecial<evaluateA21>;
constexpr auto ownExpSpecial_32f_A24 = expByTableSpecial<evaluateA24>;

// ---- A11 --------------------------------------------------------------------------------------------

// e^x = 2^n * 2^f with n = round(x * log2 e): a cubic in f, and n added to its exponent field.
// Worst error 2169 ulp.
Checked<F32x4> expA11(F32x4 x) {
  constexpr float twoToTheF[] = {0x1.c6b056p-5f, 0x1.efacd4p-3f, 0x1.62e844p-1f, 1.0f};
  const F32x4 t = x * k.log2e;
  const F32x4 n = roundToNearest(t);
  return {fromBits(bits(horner(t - n, twoToTheF)) + (toInt(n) << 23)), beyondFastRange(x)};
}

Status ownExpSpecial_32f_A11(const float& x, float& result) {
  constexpr float lastNonzero = -0x1.9fe368p6f;  // -103.972076: e^x > 2^-150
  constexpr float ln2High = 0x1.62e4p-1f, ln2Low = 0x1.7f7d1cp-20f;
  constexpr float eToTheR[] = {0x1.12a1dep-7f, 0x1.57636cp-5f, 0x1.55538cp-3f,
                               0x1.fffd0ap-2f, 0x1.000002p0f,  0x1.000002p0f};
  if (!isFinite(x)) {
    result = expOfNonFinite(x);
    return StatusNoError;
  }
  if (x > k.lastFinite) {
    result = Format<float>::largest * Format<float>::largest;
    return StatusOverflow;
  }
  if (x < lastNonzero) {
    result = 0x1p-149f * 0x1p-149f;
    return StatusUnderflow;
  }

  // 2^n need not be a normal float here, so it is applied as two factors; the first product is exact.
  const float n = roundToNearest(x * k.log2e);
  const float p = horner((x - n * ln2High) - n * ln2Low, eToTheR);
  if (x < 0) {
    result = (p * powerOfTwo<float>(int(n) + 60)) * 0x1p-60f;
    return StatusUnderflow;
  }
  result = (p * powerOfTwo<float>(int(n) - 1)) * 2.0f;
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsExp_32f_A11(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, expA11, ownExpSpecial_32f_A11, Options{.aligned = true}>(
      src, dst, len);
}

Status KERNEL ownsExp_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, expByTable<evaluateA21>, ownExpSpecial_32f_A21,
                     Options{.name = ownErrorExp_32f}>(src, dst, len);
}

Status KERNEL ownsExp_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, expByTable<evaluateA24>, ownExpSpecial_32f_A24>(src, dst,
                                                                                                   len);
}

}  // namespace mthvm
