// What the inverse error function on floats and on doubles share: x * R(1 - |x|), with inverse.h's method,
// and the arguments beyond its tables.
#pragma once

#include "special/inverse.h"

namespace mthvm::inverse {
// Internal to each unit that includes it, which inlines these as it would functions of its own.
namespace {

// Below 2^-24 or 2^-53, y would round to 1.
inline U32x4 beyondErfInvTables(F32x4 x) { return wordOutside(abs(x), bits(0x1p-24f), bits(1.0f) - 1); }
inline U64x2 beyondErfInvTables(F64x2 x) {
  return wordOutside(abs(x), highWord(0x1p-53) + 1, highWord(1.0) - 1);
}

// Worst errors in ulps: A11 1079, A21 3.3, A24 0.51, A50 2.2, A53 0.51.
template <class Method, class V>
Checked<V> erfInv(V x) {
  const Mask<V> special = beyondErfInvTables(x);
  const V one = spread<V>(1), y = one - abs(x), high = leadingHalf(x);
  return {Method::evaluate(Factor<V>{x, high, x - high}, y, special, (one - y) - abs(x)), special};
}

// ---- Special elements -------------------------------------------------------------------------------

// x * sqrt(pi)/2.
inline float erfInvOfTiny(float x) { return float(x * 0x1.c5bf891b4ef6bp-1); }

// The same in pairs, 2^256 too large so that no part underflows, and rounded once even if it is subnormal.
inline double erfInvOfTiny(double x) {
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

}  // namespace
}  // namespace mthvm::inverse
