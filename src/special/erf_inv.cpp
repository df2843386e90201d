// The inverse error function: x * R(1 - |x|). inverse.h has the method.

#include "kernel/skeletons.h"
#include "special/inverse.h"

namespace mthvm {
namespace {

using namespace inverse;

// Below 2^-24 or 2^-53, y would round to 1.
U32x4 beyondTables(F32x4 x) { return wordOutside(abs(x), bits(0x1p-24f), bits(1.0f) - 1); }
U64x2 beyondTables(F64x2 x) { return wordOutside(abs(x), highWord(0x1p-53) + 1, highWord(1.0) - 1); }

// Worst errors in ulps: A11 1079, A21 3.3, A24 0.51, A50 2.2, A53 0.51.
template <class Method, class V>
Checked<V> erfInv(V x) {
  const Mask<V> special = beyondTables(x);
  const V one = spread<V>(1), y = one - abs(x), high = leadingHalf(x);
  return {Method::evaluate(Factor<V>{x, high, x - high}, y, special, (one - y) - abs(x)), special};
}

// This table runs upward and has a row for y = 1, so tiny arguments are not special. Nor is a NaN, which
// passes through the last product. Worst error 6.4e7 ulp.
Checked<F64x2> erfInvA26(F64x2 x) {
  const F64x2 y = 1.0 - min(abs(x), splat(0x1.fffffffffffffp-1));
  const F64x2 midpoint = fromBits(bits(clearLowBits<48>(y)) | uint64_t(1) << 47);
  const auto row = lookUp(ErfInvTableA26, (bits(y) >> 48) - (bits(0x1p-53) >> 48));
  return {x * hornerOver<0, 3>(y - midpoint, row), greaterEqual(abs(x), 1.0)};
}

// ---- Special elements -------------------------------------------------------------------------------

// x * sqrt(pi)/2.
float erfInvOfTiny(float x) { return float(x * 0x1.c5bf891b4ef6bp-1); }

// The same in pairs, 2^256 too large so that no part underflows, and rounded once even if it is subnormal.
double erfInvOfTiny(double x) {
  constexpr double factorHigh = 0x1.c5cp-1, factorLow = -0x1.db92c4255618fp-19;
  constexpr double smallestNormal = 0x1p-766;  // at this scale
  if (isZero(x)) return x;

  const double scaled = x * 0x1p256, head = leadingThird(scaled);
  const double high = head * factorHigh, low = factorHigh * (scaled - head) + scaled * factorLow;
  const double sum = high + low;
  if (abs(sum) >= smallestNormal) return sum * 0x1p-256;

  // Added to the smallest normal number, the product is rounded at the last bit of a subnormal. The bits by
  // which the sum exceeds that number are the result's, also if it has carried into the exponent.
  const double offset = copySign(smallestNormal, x);
  const double rough = leadingThird(sum + offset);
  return fromBits(bits(rough + ((high - (rough - offset)) + low)) - bits(smallestNormal));
}

// For the arguments that are beyond the tables.
template <class T>
Status erfInvSpecial(const T& x, T& result) {
  if (abs(x) == 1) return atPole(hasSignBit(x), result);
  if (abs(x) > 1) return outsideDomain(result);
  result = isNan(x) ? x + x : erfInvOfTiny(x);
  return StatusNoError;
}

constexpr auto ownErfInvSpecial_32f = erfInvSpecial<float>;
constexpr auto ownErfInvSpecial_64f = erfInvSpecial<double>;

}  // namespace

Status KERNEL ownsErfInv_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<16, erfInv<Plain<ErfInvTableA11, 16>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

Status KERNEL ownsErfInv_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<16, erfInv<Plain<ErfInvTableA21, 8>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

Status KERNEL ownsErfInv_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, erfInv<Compensated<ErfInvTableA24, 8>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

Status KERNEL ownsErfInv_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, erfInvA26, ownErfInvSpecial_64f>(src, dst, len);
}

Status KERNEL ownsErfInv_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, erfInv<Plain<ErfInvTableA50, 4>, F64x2>, ownErfInvSpecial_64f>(src, dst, len);
}

Status KERNEL ownsErfInv_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, erfInv<Compensated<ErfInvTableA53, 4>, F64x2>, ownErfInvSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
