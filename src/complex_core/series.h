// What the extended real functions are made of: ways to split a number, and the forms of their polynomials.
// Coefficients are listed from the lowest power up.
#pragma once

#include <cstddef>

#include "complex_core/extended_math.h"
#include "kernel/exact.h"

namespace mthvm::ext {

using Parts = Pair<Extended>;

// ---- Splitting --------------------------------------------------------------------------------------

template <int Exponent>
constexpr Extended Shifter = 1.5L * (uint64_t(1) << Exponent);

// x cut in two after about `Count` significant bits, so that products of high parts are exact.
template <int Count>
inline Parts splitAfter(Extended x) {
  const Extended scaled = Shifter<64 - Count> * x;
  const Extended high = (x + scaled) - scaled;
  return {high, x - high};
}

// x cut in two at a fixed place: the high part is a multiple of 2^-Places.
template <int Places>
inline Parts splitAtPlace(Extended x) {
  const Extended high = (x + Shifter<63 - Places>)-Shifter<63 - Places>;
  return {high, x - high};
}

inline Extended nearestInteger(Extended x) { return splitAtPlace<0>(x).high; }

inline Parts partsOf(const double (&row)[2]) { return {toExtended(row[0]), toExtended(row[1])}; }

// A positive finite number as 2^exponent * (1 + fraction/2^63).
struct Binade {
  int exponent;
  uint64_t fraction;

  explicit Binade(Extended x) {
    const bool subnormal = x < 0x1p-16382L;
    const ExtendedFields fields = fieldsOf(subnormal ? x * 0x1p75L : x);
    exponent = fields.signAndExponent - ExtendedBias - (subnormal ? 75 : 0);
    fraction = fields.significand << 1 >> 1;
  }

  // x / 2^exponent. In two steps where that power is no normal number.
  Extended scaled(Extended x) const {
    if (exponent > -16000 && exponent < 16000) [[likely]]
      return x * extendedPowerOfTwo(-exponent);
    return x * extendedPowerOfTwo(-exponent / 2) * extendedPowerOfTwo(exponent / 2 - exponent);
  }
};

// ---- Polynomials ------------------------------------------------------------------------------------

// c[First] + c[First + Step] x + c[First + 2 Step] x^2 + ...
template <size_t First = 0, size_t Step = 1, size_t Count>
inline Extended ascending(Extended x, const Extended (&c)[Count]) {
  if constexpr (First + Step >= Count) {
    return c[First];
  } else {
    return c[First] + x * ascending<First + Step, Step>(x, c);
  }
}

// c[0] + c[1] x + c[2] x^2 + ..., as two chains in x^2 that run side by side.
template <size_t Count>
inline Extended twoChains(Extended x, Extended x2, const Extended (&c)[Count]) {
  return ascending<0, 2>(x2, c) + x * ascending<1, 2>(x2, c);
}

// c[0] x + c[1] x^2 + c[2] x^3 + ..., likewise.
template <size_t Count>
inline Extended twoChainsFromLinear(Extended x, Extended x2, const Extended (&c)[Count]) {
  return x * ascending<0, 2>(x2, c) + x2 * ascending<1, 2>(x2, c);
}

// ---- Small arguments --------------------------------------------------------------------------------

// Below this an odd function rounds to x, and an even one to 1.
constexpr Extended Negligible = 0x1p-75L;

// The terms after the first of an odd or even function, in z = x^2. The smaller |x|, the fewer are needed.
struct SmallForms {
  Extended fourTermsFrom, fourTerms[4];
  Extended twoTermsFrom, twoTerms[2];
  Extended oneTerm;
};

inline Extended oddNearZero(Extended x, const SmallForms& f) {
  const Extended y = abs(x), z = x * x;
  if (y >= f.fourTermsFrom) return x + x * twoChainsFromLinear(z, z * z, f.fourTerms);
  if (y >= f.twoTermsFrom) return x + ascending(z, f.twoTerms) * (z * x);
  return y >= Negligible ? x + f.oneTerm * (z * x) : x;
}

inline Extended evenNearZero(Extended x, const SmallForms& f) {
  const Extended y = abs(x), z = x * x;
  if (y >= f.fourTermsFrom) return twoChainsFromLinear(z, z * z, f.fourTerms) + 1;
  if (y >= f.twoTermsFrom) return ascending(z, f.twoTerms) * z + 1;
  return f.oneTerm * z + 1;
}

// Both at once, by Horner's rule. They change their forms where the even function does.
inline SineAndCosine bothNearZero(Extended x, const SmallForms& odd, const SmallForms& even) {
  const Extended y = abs(x), z = x * x;
  const auto both = [&](Extended p, Extended q) { return SineAndCosine{x + p * z * x, 1 + q * z}; };
  if (y >= even.fourTermsFrom) return both(ascending(z, odd.fourTerms), ascending(z, even.fourTerms));
  if (y >= even.twoTermsFrom) return both(ascending(z, odd.twoTerms), ascending(z, even.twoTerms));
  return y >= Negligible ? both(odd.oneTerm, even.oneTerm) : SineAndCosine{x, 1};
}

// ---- Moderate arguments -----------------------------------------------------------------------------

// An odd function x + x Q(x^2). The coefficients of x^3 and x^5 have short high parts, whose products with
// the high part of x are exact; `rest` begins with what these leave.
template <size_t Count>
struct OddSeries {
  Extended cubicHigh, quinticHigh, rest[Count];
};

// Q(x^2) in two parts, for x = parts.high + parts.low.
template <const auto& f>
inline Parts oddSeriesFactor(Extended x, Parts parts) {
  const Extended zHigh = parts.high * parts.high, zLow = (x + parts.high) * parts.low, z = zLow + zHigh;
  const Extended wHigh = zHigh * zHigh, wLow = (z + zHigh) * zLow;
  const Extended rest = twoChainsFromLinear(z, wHigh + wLow, f.rest);
  if constexpr (f.quinticHigh == 0) {
    return {f.cubicHigh * zHigh, rest + f.cubicHigh * zLow};
  } else {
    const Extended high = f.cubicHigh * zHigh + f.quinticHigh * wHigh;
    const Extended low = f.cubicHigh * zLow + (f.quinticHigh * wLow + rest);
    return {high, (low + high) - high};
  }
}

template <const auto& f>
inline Extended oddSeries(Extended x, Parts parts) {
  const Parts q = oddSeriesFactor<f>(x, parts);
  return ((x * q.low + parts.low) + parts.high) + x * q.high;
}

}  // namespace mthvm::ext
