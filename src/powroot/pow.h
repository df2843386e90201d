// What the kernels of Pow and Powx share: the special values, and the scalar routines.
#pragma once

#include "kernel/lanes.h"
#include "mthvm.h"

namespace mthvm {

// x^y for any two numbers, within 1 ulp for doubles and 2 for floats. They return StatusDomain or 0.
Status ownPowScalar_64f(const double& x, const double& y, double& result);
Status ownPowSpecial_32f_A11(const float& x, const float& y, float& result);

// The unbiased exponent field of x: floor(log2 |x|) of a normal number.
template <Real T>
int binadeOf(T x) {
  return int(magnitudeBits(x) >> Format<T>::fractionBits) - Format<T>::bias;
}

// m in [1, 2), where x = 2^k m.
template <class V>
V significandOf(V x) {
  return fromBits((bits(x) & Format<V>::fractionField) | bits(Scalar<V>(1)));
}

enum class ExponentClass { NonInteger, Odd, Even };

// Of a nonzero y.
template <Real T>
ExponentClass classOf(T y) {
  using enum ExponentClass;
  const int binade = binadeOf(y);
  if (binade < 0 || !isFinite(y)) return NonInteger;
  if (binade > Format<T>::fractionBits) return Even;

  // The units bit goes just above the fraction field. For |y| < 2 the odd exponent field stands in for it.
  const Word<T> shifted = bits(y) << binade;
  if (shifted & Format<T>::fractionField) return NonInteger;
  return shifted >> Format<T>::fractionBits & 1 ? Odd : Even;
}

// The special values of IEEE 754. The rest goes to general(|x|, y, sign), which returns sign * |x|^y for
// finite nonzero arguments. Zeros are found by comparing, so that denormals-are-zero is obeyed throughout.
template <auto general, Real T>
Status powByCases(const T& x, const T& y, T& result) {
  if (x == 1 || y == 0) {
    result = 1;
    return StatusNoError;
  }
  if (isNan(x) || isNan(y)) {
    result = isNan(x) ? x + x : y + y;
    return StatusNoError;
  }

  const ExponentClass kind = classOf(y);
  const T magnitude = abs(x), sign = hasSignBit(x) && kind == ExponentClass::Odd ? -1 : 1;
  if (magnitude == 1 && (kind != ExponentClass::NonInteger || isInfinite(y))) {
    result = sign;
  } else if (x == 0 || isInfinite(x) || isInfinite(y)) {
    result = sign * ((magnitude > 1) == (y > 0) ? Format<T>::infinity : 0);
    if (x == 0 && y < 0) return StatusDomain;
  } else if (x < 0 && kind == ExponentClass::NonInteger) {
    result = Format<T>::defaultNan;
    return StatusDomain;
  } else {
    result = general(magnitude, y, sign);
  }
  return StatusNoError;
}

}  // namespace mthvm
