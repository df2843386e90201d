// The logarithms that the inverse functions are reduced to. Their arguments are at least 1.
#pragma once

#include "hyperbolic/logarithm_tables.h"
#include "kernel/exact.h"
#include "kernel/extended.h"
#include "kernel/gather.h"
#include "kernel/packs.h"
#include "kernel/polynomial.h"

namespace mthvm::hyperbolic {

template <class V>
constexpr Scalar<V> ln2 = 0x1.62e42fefa39efp-1;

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

// ---- For doubles, in extended precision -------------------------------------------------------------

// scale * ln y for two numbers y < 2^1025, rounded once: ln y = e ln 2 + ln c + ln(1 + f), where 2^e c is y
// cut to 9 bits. The vector unit finds e and c from y/4, which fits a double. Should that round up to the
// next c, f is a tiny negative number, and no worse for it.
inline F64x2 lnOfExtended(Extended first, Extended second, float scale = 1) {
  constexpr Extended extendedLn2 = 0xB.17217F7D1CF79ACp-4L;
  constexpr double series[] = {-0x1.51ed447a1b8c5p-3, 0x1.9995c6a12e46ap-3,  -0x1.fffffe04ecef7p-3,
                               0x1.5555555519f2ap-2,  -0x1.fffffffffffafp-2, 1.0};

  const Extended quarter[] = {first * 0.25f, second * 0.25f};
  double rounded[2], result[2];
  storeRounded(rounded[0], quarter[0]);
  storeRounded(rounded[1], quarter[1]);
  const F64x2 y = {rounded[0], rounded[1]};
  const U64x2 field = bits(y) & Format<double>::exponentField;
  const F64x2 cut = clearLowBits<44>(y), unscale = fromBits(2 * bits(1.0) - field);
  const F64x2 e = toReal((field >> 52) - (Format<double>::bias - 2));
  const Rows rows = lookUp(LnRcpTable256d, rowOf256(y));

  const auto finish = [&](int lane) {
    const double* row = rows.row[lane];
    const Extended f = ((quarter[lane] - cut[lane]) * unscale[lane]) * row[2];
    const Extended ln = ((e[lane] * extendedLn2 + row[0]) + row[1]) + f * horner(f, series);
    storeRounded(result[lane], ln * scale);
  };
  finish(0);
  finish(1);
  return F64x2{result[0], result[1]};
}

// ln(a + sqrt(a^2 + Offset)). No square of a double overflows here.
template <int Offset>
inline F64x2 lnOfRootSumInExtended(F64x2 a) {
  const auto sum = [](Extended t) { return t + sqrt(t * t + Offset); };
  return lnOfExtended(sum(a[0]), sum(a[1]));
}

// A formula for the x87 unit, which is slow on infinities and NaNs: it is not run if a lane is special.
template <auto formula>
inline Checked<F64x2> unlessSpecial(U64x2 special, F64x2 x) {
  return {laneBits(special) ? x : formula(x), special};
}

// a + a^3 series(a^2) for a = |x|, with the sign of x.
template <size_t Count>
inline void oddSeriesInExtended(const double& x, const double (&series)[Count], double& result) {
  const Extended a = toExtended(abs(x)), a2 = a * a;
  storeRounded(result, a + (a * a2) * horner(a2, series));
  result = copySign(result, x);
}

// The NaN with all bits but the sign set.
template <Real T>
constexpr T fullNan = fromBits(~Format<T>::signBit);

}  // namespace mthvm::hyperbolic
