// The inverses of the complementary error function and of the normal distribution function. inverse.h has the
// method. Both are functions of a t from 0 to 2, with poles at its ends and y = min(t, 2 - t):
//
//   ErfcInv(x)    = (1 - t) * R(y)             with t = x,
//   CdfNormInv(x) = (t - 1) * sqrt(2) R(y)     with t = 2x.
//
// The caller's exception masks stay in force, so nothing here may raise an exception that the element does
// not deserve: arguments are classified by their bits, and special lanes are cleared before any arithmetic.

#include "kernel/skeletons.h"
#include "special/inverse.h"
#include "special/inverse_tail.h"

namespace mthvm {
namespace {

using namespace inverse;

// Worst errors in ulps: A11 1079, A21 3.2, A24 0.51, A26 6.4e7, A50 2.6, A53 0.51.
struct ErfcInv {
  static constexpr double end = 2;  // of the domain
  static constexpr bool rises = false;
  static constexpr auto tail = ownErfcInvTail_64f;
  static constexpr NameHelper name32 = ownErrorErfcInv_32f, name64 = ownErrorErfcInv_64f;

  template <class V>
  static Factor<V> factor(V t) {
    const V one = spread<V>(1), high = leadingHalf(one - t);
    return {one - t, high, (one - high) - t};
  }
};

// Worst errors in ulps: A11 830, A21 2.9, A24 0.51, A26 4.5e7, A50 2.5, A53 0.51.
struct CdfNormInv {
  static constexpr double end = 1;
  static constexpr bool rises = true;
  static constexpr auto tail = ownCdfNormInvTail_64f;
  static constexpr NameHelper name32 = ownErrorCdfNormInv_32f, name64 = ownErrorCdfNormInv_64f;

  template <class V>
  static Factor<V> factor(V t) {
    const V one = spread<V>(1), high = leadingHalf(t - one);
    return {t - one, high, t - (one + high)};
  }
};

// The tables reach down to y = 2^-24 or 2^-53.
U32x4 beyondTables(F32x4 x, float end) { return wordOutside(x, bits(end * 0x1p-25f), bits(end) - 1); }
U64x2 beyondTables(F64x2 x, double end) { return wordOutside(x, highWord(end * 0x1p-54), highWord(end) - 1); }

template <class Family, class Method, class V>
Checked<V> byTable(V x) {
  const Mask<V> special = beyondTables(x, Family::end);
  V t = zeroWhere(special, x);
  if constexpr (Family::end == 1) t += t;
  const V y = min(t, spread<V>(2) - t);           // exact
  const Mask<V> middle = equal(t, spread<V>(1));  // y = 1 has no row, and the result is +0 in every mode
  return {zeroWhere(middle, Method::evaluate(Family::factor(t), y, special | middle)), special};
}

// Exact, even for a subnormal under denormals-are-zero. x is positive.
double widen(float x) { return isZeroOrSubnormal(x) ? int(bits(x)) * 0x1p-149 : x; }
double widen(double x) { return x; }

// For the arguments that are beyond the tables.
template <class Family, class T>
Status special(const T& x, T& result) {
  constexpr Word<T> end = bits(T(Family::end));
  if (isZero(x) || bits(x) == end) return atPole(isZero(x) == Family::rises, result);
  if (isNan(x)) {
    result = x * x;
  } else if (bits(x) < end) {
    double wide;
    Family::tail(widen(x), wide);
    result = T(wide);
  } else {
    return outsideDomain(result);
  }
  return StatusNoError;
}

template <class Family, class Method, class T>
Status kernel(const T* src, T* dst, int len) {
  constexpr Options options = {.name = std::is_same_v<T, float> ? Family::name32 : Family::name64};
  return laneKernel<FpEnvFlagsOnly, X87Untouched, 2 * Format<T>::lanes, byTable<Family, Method, Vector<T>>,
                    special<Family, T>, options>(src, dst, len);
}

}  // namespace

Status KERNEL ownsErfcInv_32f_A11(const float* src, float* dst, int len) {
  return kernel<ErfcInv, Plain<ErfInvTableA11, 16>>(src, dst, len);
}

Status KERNEL ownsErfcInv_32f_A21(const float* src, float* dst, int len) {
  return kernel<ErfcInv, Plain<ErfInvTableA21, 8>>(src, dst, len);
}

Status KERNEL ownsErfcInv_32f_A24(const float* src, float* dst, int len) {
  return kernel<ErfcInv, Compensated<ErfInvTableA24, 8>>(src, dst, len);
}

Status KERNEL ownsErfcInv_64f_A26(const double* src, double* dst, int len) {
  return kernel<ErfcInv, Plain<ErfcInvTableA26, 16>>(src, dst, len);
}

Status KERNEL ownsErfcInv_64f_A50(const double* src, double* dst, int len) {
  return kernel<ErfcInv, Plain<ErfInvTableA50, 4>>(src, dst, len);
}

Status KERNEL ownsErfcInv_64f_A53(const double* src, double* dst, int len) {
  return kernel<ErfcInv, Compensated<ErfInvTableA53, 4>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_32f_A11(const float* src, float* dst, int len) {
  return kernel<CdfNormInv, Plain<CdfNormInvTableA11, 16>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_32f_A21(const float* src, float* dst, int len) {
  return kernel<CdfNormInv, Plain<CdfNormInvTableA21, 8>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_32f_A24(const float* src, float* dst, int len) {
  return kernel<CdfNormInv, Compensated<CdfNormInvTableA24, 8>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_64f_A26(const double* src, double* dst, int len) {
  return kernel<CdfNormInv, Plain<CdfNormInvTableA26, 16>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_64f_A50(const double* src, double* dst, int len) {
  return kernel<CdfNormInv, Plain<CdfNormInvTableA50, 4>>(src, dst, len);
}

Status KERNEL ownsCdfNormInv_64f_A53(const double* src, double* dst, int len) {
  return kernel<CdfNormInv, Compensated<CdfNormInvTableA53, 4>>(src, dst, len);
}

}  // namespace mthvm
