// The complementary error function on floats. erfc.h has the method.

#include "kernel/exp2_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"
#include "special/erfc.h"
#include "special/erfc_tables.h"

namespace mthvm {
namespace {

using namespace erfc;

constexpr struct {
  float firstZero = 0x1.41bbf8p3f;  // 10.0541954: erfc rounds to 0
  float lastTwo = -0x1.ea8f94p1f;   // -3.83250666: erfc is a hair below halfway from 2 to the float before it
} k;

U32x4 beyondFastRange(F32x4 x) { return magnitudeAbove(x, bits(k.firstZero)); }

// ---- A21 and A24 ------------------------------------------------------------------------------------
// In double, where x^2 is exact and no result is subnormal.

// e^(-x^2) = 2^m * 2^(j/128) * e^r with the sign of x, where 128 m + j = n = round(-x^2 * 128/ln 2).
F64x2 signedGaussian(F64x2 x) {
  constexpr double step = 0x1.62e42fefa39efp-8;  // ln 2/128
  constexpr double eToTheR[] = {1.0 / 24, 1.0 / 6, 0.5, 1, 1};
  const F64x2 square = x * x;
  const F64x2 n = roundToNearest(square * -StepsPerUnit);
  const U64x2 steps = toInt(n);
  const U64x2 power = (((steps >> 7) + 1023) << 52) | gather(Exp2MantTable128d, steps & 127);
  return horner(n * -step - square, eToTheR) * flipSign(fromBits(power), signBit(x));
}

// R by cubics. Worst error 2.1 ulp.
F64x2 ratioA21(F64x2 a) { return hornerOver<3, 0>(a, lookUp(ErfcTableA21, rowOf<4>(a, 0x1.fp-7, 10))); }

// R by polynomials of degree 6. Worst error 0.55 ulp.
F64x2 ratioA24(F64x2 a) {
  const auto row = lookUp(ErfcTableA24, rowOf<2>(a, 0x1.cp-3, 10));
  return hornerOver<6, 0>(a - row[7], row);
}

template <auto ratio>
Checked<F32x4> erfcInDouble(F32x4 x) {
  const auto formula = [](F64x2 d) { return limitOf(d) + ratio(abs(d)) * signedGaussian(d); };
  return {inDouble(formula, x), beyondFastRange(x)};
}

template <auto ratio>
F32x4 erfcInDoubleWide(F32x4 x) {
  return withEnds(x, erfcInDouble<ratio>(x).value, lessEqual(x, k.lastTwo) | greaterEqual(x, k.firstZero),
                  x * 2.0f);
}

// ---- A11 --------------------------------------------------------------------------------------------

// R on the whole range, in powers of d = |x| - 5.
constexpr struct {
  float odd[7] = {-0x1.dc54cap-33f, 0x1.02583ap-27f,  -0x1.37b8c2p-23f, -0x1.aad546p-23f,
                  -0x1.86217ap-16f, -0x1.93cfdap-11f, -0x1.5d2878p-6f};
  float even[7] = {0x1.d9b8dep-30f, -0x1.3e58ccp-24f, 0x1.bdfe64p-20f, -0x1.433cf6p-17f,
                   0x1.9cdap-13f,   0x1.0303ap-8f,    0x1.c58834p-4f};
} ErfcPolyA11;

// e^(-x^2) = 2^-n * e^r with n = round(x^2/ln 2). Worst error 4313 ulp.
Checked<F32x4> erfcA11(F32x4 x) {
  constexpr float log2e = 0x1.715476p0f, ln2 = 0x1.62e43p-1f;
  constexpr float eToTheR[] = {1.0f / 24, 1.0f / 6, 0.5f, 1, 1};
  const F32x4 square = x * x;
  const F32x4 n = roundToNearest(square * log2e);
  const F32x4 power = fromBits((147 - toInt(n)) << 23) * 0x1p-20f;  // exact even where it is subnormal
  const F32x4 gaussian = horner(n * ln2 - square, eToTheR) * flipSign(power, signBit(x));

  const F32x4 d = abs(x) - 5.0f, d2 = d * d;
  const F32x4 ratio = horner(d2, ErfcPolyA11.odd) * d + horner(d2, ErfcPolyA11.even);
  return {limitOf(x) + ratio * gaussian, beyondFastRange(x)};
}

F32x4 erfcA11Wide(F32x4 x) {
  const auto [y, beyond] = erfcA11(x);
  return withEnds(x, y, beyond, x);
}

}  // namespace

Status KERNEL ownsErfc_32f_A11(const float* src, float* dst, int len) {
  return erfc::kernel<8, erfcA11, erfcA11Wide>(src, dst, len);
}

Status KERNEL ownsErfc_32f_A21(const float* src, float* dst, int len) {
  return erfc::kernel<4, erfcInDouble<ratioA21>, erfcInDoubleWide<ratioA21>>(src, dst, len);
}

Status KERNEL ownsErfc_32f_A24(const float* src, float* dst, int len) {
  return erfc::kernel<4, erfcInDouble<ratioA24>, erfcInDoubleWide<ratioA24>>(src, dst, len);
}

}  // namespace mthvm
