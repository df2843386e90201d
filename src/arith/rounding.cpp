// Rounding to whole numbers, and Modf.

#include "arith/plain_loop.h"

namespace mthvm {
namespace {

// The immediates of ROUNDPS and ROUNDPD. All but the last raise inexact when they change a number.
enum Direction {
  ToEven = 0x0,
  Down = 0x1,
  Up = 0x2,
  TowardZero = 0x3,
  // Bit 2 leaves the choice to MXCSR's rounding mode, so the kernel must run in the caller's mode.
  AsCaller = 0x4,
  // 4 + 8: the caller's mode again, with bit 3 keeping inexact from being raised.
  AsCallerQuietly = 0xC
};

template <Direction direction>
constexpr auto rounding = [](auto x) { return roundWith<direction>(x); };

// Ties to even, and one more where that has taken a half down. The difference is exact.
template <class V>
V roundHalfAway(V x) {
  // 2.5 gives r = 2 and a difference of 0.5, hence 3; 3.5 gives r = 4 and -0.5, and stays 4.
  // Adding 0.5 and cutting would instead take the double just below 0.5 to 1.
  const V m = abs(x), r = roundWith<ToEven>(m);
  // The sign bit of r is clear, so an OR brings back that of x, and -0.3 gives -0. For an infinity
  // m - r is a NaN, which equals nothing, so the infinity stands.
  return fromBits(bits(r + keepWhere(equal(m - r, 0.5), spread<V>(1))) | signBit(x));
}

constexpr PlainOptions aligned = {.aligned = true};

// From here on all numbers are whole.
template <class T>
constexpr T firstWithoutFraction = powerOfTwo<T>(Format<T>::fractionBits);

// Under rounding toward zero, adding that number cuts the fraction off.
template <class V>
Checked<Both<V>> modf(V x) {
  constexpr auto shifter = firstWithoutFraction<Scalar<V>>;
  // For floats the shifter is 2^23, from where neighbours are 1 apart: 2.75 becomes 2^23 + 2, then
  // 2, and leaves 0.75. Rounding to nearest would give 3 and -0.25.
  const V m = abs(x), whole = (m + shifter) - shifter;
  // -0.5 gives -0 and -0.5. From the shifter on the sum may lose whole units, so those lanes are
  // marked special.
  return {{flipSign(whole, signBit(x)), flipSign(m - whole, signBit(x))}, notLess(m, shifter)};
}

template <class T>
Status modfElement(const T& x, T& whole, T& fraction) {
  if (isNan(x)) {
    whole = fraction = x + x;
  } else if (abs(x) >= firstWithoutFraction<T>) {
    whole = x;
    // An infinity comes here too, and gets a zero fraction where x - whole would be a NaN.
    fraction = copySign(T(0), x);
  } else {
    // Both parts are complete before the first store, so either destination may be x itself.
    const Both<T> parts = oneLane(modf<Vector<T>>, x);
    whole = parts.first;
    fraction = parts.second;
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsCeil_32f(const float* src, float* dst, int len) {
  return plainKernel<FpEnvExactRestore(mxcsr::RoundUp), 8, rounding<Up>>(src, dst, len);
}

Status KERNEL ownsCeil_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, rounding<Up>, aligned>(src, dst, len);
}

Status KERNEL ownsFloor_32f(const float* src, float* dst, int len) {
  return plainKernel<FpEnvExactRestore(mxcsr::RoundDown), 8, rounding<Down>>(src, dst, len);
}

Status KERNEL ownsFloor_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, rounding<Down>, aligned>(src, dst, len);
}

Status KERNEL ownsTrunc_32f(const float* src, float* dst, int len) {
  return plainKernel<FpEnvExactRestore(mxcsr::RoundTowardZero), 8, rounding<TowardZero>>(src, dst, len);
}

Status KERNEL ownsTrunc_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, rounding<TowardZero>, aligned>(src, dst, len);
}

Status KERNEL ownsRint_32f(const float* src, float* dst, int len) {
  // 2.5 gives 2 where the caller rounds to nearest and 3 where it rounds up.
  return plainKernel<FpEnvFlagsOnly, 8, rounding<AsCaller>>(src, dst, len);
}

Status KERNEL ownsRint_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 4, rounding<AsCaller>>(src, dst, len);
}

Status KERNEL ownsNearbyInt_32f(const float* src, float* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 8, rounding<AsCallerQuietly>>(src, dst, len);
}

Status KERNEL ownsNearbyInt_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 4, rounding<AsCallerQuietly>>(src, dst, len);
}

Status KERNEL ownsRound_32f(const float* src, float* dst, int len) {
  return plainKernel<FpEnvStandard, 8, roundHalfAway<F32x4>>(src, dst, len);
}

Status KERNEL ownsRound_64f(const double* src, double* dst, int len) {
  return plainKernel<FpEnvStandard, 8, roundHalfAway<F64x2>, aligned>(src, dst, len);
}

Status KERNEL ownsModf_32f(const float* src, float* dstInt, float* dstFrac, int len) {
  // Rounding toward zero is a precondition of modf, both on packs and in modfElement.
  return blockKernel<FpEnvExactRestore(mxcsr::RoundTowardZero), X87Untouched, 8, modf<F32x4>,
                     modfElement<float>>(src, dstInt, dstFrac, len);
}

Status KERNEL ownsModf_64f(const double* src, double* dstInt, double* dstFrac, int len) {
  return blockKernel<FpEnvExactRestore(mxcsr::RoundTowardZero), X87Untouched, 4, modf<F64x2>,
                     modfElement<double>>(src, dstInt, dstFrac, len);
}

}  // namespace mthvm
