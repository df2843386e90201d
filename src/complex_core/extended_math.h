// The real functions beneath the complex ones, on the whole range of 80-bit numbers. They are good to 60
// bits or more, give the IEEE results for special arguments, and need X87Precision64Mode.
#pragma once

#include "kernel/extended.h"

namespace mthvm {

namespace ext {

constexpr Extended Infinity = __builtin_infl();
constexpr Extended DefaultNan = -__builtin_nanl("");
constexpr Extended Pi = 0x1.921fb54442d1846ap1L;
constexpr Extended HalfPi = Pi / 2;

inline bool isNan(Extended x) { return __builtin_isnan(x); }
inline Extended withSignOf(Extended sign, Extended magnitude) { return __builtin_copysignl(magnitude, sign); }

// The result for an argument outside a function's domain: a NaN is passed on.
inline Extended invalid(Extended x) { return isNan(x) ? x * 1 : DefaultNan; }

}  // namespace ext

// Of the circular or the hyperbolic kind.
struct SineAndCosine {
  Extended sine, cosine;
};

Extended ownSqrtExt(Extended x);
Extended ownExpExt(Extended x);
Extended ownExpOfModerateExt(Extended x);  // the same, for 2^-5 <= |x| < 2^13
Extended ownLogExt(Extended x);
Extended ownLog1pExt(Extended x);

Extended ownSinExt(Extended x);
Extended ownCosExt(Extended x);
Extended ownTanExt(Extended x);
SineAndCosine ownSinCosExt(Extended x);
SineAndCosine ownSinCosOfModerateExt(Extended x);  // the same, for 2^-5 <= |x| < infinity

Extended ownAsinExt(Extended x);
Extended ownAcosExt(Extended x);
Extended ownAtanExt(Extended x);
Extended ownAtan2Ext(Extended y, Extended x);
// The same, for finite nonzero x and y whose magnitudes are not both below 2^-8191, nor both from 2^8192 on.
Extended ownAtan2OfModeratesExt(Extended y, Extended x);

Extended ownSinhExt(Extended x);
Extended ownCoshExt(Extended x);
SineAndCosine ownSinhCoshExt(Extended x);
SineAndCosine ownSinhCoshOfMagnitudeExt(Extended y);  // sinh y and cosh y, for y >= 2^-5 or a NaN

Extended ownAsinhExt(Extended x);
Extended ownAcoshExt(Extended x);
Extended ownAtanhExt(Extended x);

}  // namespace mthvm
