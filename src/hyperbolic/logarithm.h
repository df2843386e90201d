// The logarithms that the inverse functions are reduced to. Their arguments are at least 1.
#pragma once

#include "hyperbolic/logarithm_tables.h"
#include "kernel/gather.h"
#include "kernel/polynomial.h"

namespace mthvm::hyperbolic {

template <class V>
constexpr Scalar<V> ln2 = 0x1.62e42fefa39efp-1;

// The NaN with all bits but the sign set.
template <Real T>
constexpr T fullNan = fromBits(~Format<T>::signBit);

// 2^exponent * mantissa.
template <class V>
struct Factored {
  V exponent, mantissa;
};

// With the mantissa in [least, 2 least), where 1/2 < least <= 1.
template <class V>
inline Factored<V> factor(V y, Scalar<V> least = 1) {
  const Bits<V> excess = bits(y) - bits(least);
  return {toReal(excess >> Format<V>::fractionBits),
          fromBits((excess & Format<V>::fractionField) + bits(least))};
}

// The row of a table of 256 that the leading fraction bits choose.
inline U64x2 rowOf256(F64x2 y) { return bits(y) >> 44 & 255; }

// ---- For floats -------------------------------------------------------------------------------------

// ln m = 2 atanh s for m = 1 + f and s = f/(2 + f), which is f + s (tail(s^2) - f).
inline F32x4 lnOfFloats(F32x4 y) {
  constexpr float c1 = 0x1.55557ap-1f, c2 = 0x1.995edp-2f, c3 = 0x1.31e0dep-2f;
  constexpr float ln2High = 0x1.62p-1f, ln2Low = 0x1.c85fep-10f;

  const auto [e, m] = factor(y, 0x1.6a09ep-1f);
  const F32x4 f = m - 1.0f;
  const F32x4 estimate = reciprocalEstimate(2.0f + f);
  const F32x4 s = (estimate * f) * (2.0f - (2.0f + f) * estimate);
  const F32x4 s2 = s * s, s4 = s2 * s2;
  const F32x4 tail = s2 * (c3 * s4 + c1) + c2 * s4;
  return ((s * (tail - f) + e * ln2Low) + f) + e * ln2High;
}

// ln(a + sqrt(a^2 + Offset)) for a >= 4. Where the square would overflow this is ln a + ln 2.
template <int Offset>
inline F32x4 lnOfRootSum(F32x4 a) {
  const U32x4 huge = greater(a, 1e19f);
  const F32x4 y = select(huge, a, a + sqrt(a * a + float(Offset)));
  return lnOfFloats(y) + keepWhere(huge, splat(ln2<F32x4>));
}

// The same for smaller a, where the sum needs the bits of a double.
template <int Offset>
inline F32x4 lnOfRootSumInDouble(F32x4 a) {
  const auto half = [](F64x2 t) {
    const F64x2 y = t + sqrt(t * t + double(Offset));
    const auto [e, m] = factor(y);
    return e * ln2<F64x2> + hornerOver<3, 0>(m, lookUp(LnCubicTable256, rowOf256(y)));
  };
  return inDouble(half, a);
}

}  // namespace mthvm::hyperbolic
