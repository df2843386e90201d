// What the hypotenuses of floats and of doubles share.
#pragma once

#include "kernel/inv_sqrt_seed_tables.h"
#include "kernel/packs.h"
#include "powroot/square_roots.h"

namespace mthvm {

// The longer and the shorter leg, each with a head so short that the sum of the heads' squares is exact.
template <class V>
struct Legs {
  V longer, shorter, longHead, shortHead;

  V headSquares() const { return longHead * longHead + shortHead * shortHead; }
};

// A leg that is more than 2^Gap times shorter than the other gets no head. A NaN ends up in one of the legs.
template <int HeadBits, int Gap, class V>
inline Legs<V> splitLegs(V x, V y) {
  constexpr int cut = Format<V>::fractionBits + 1 - HeadBits;
  const V longer = max(abs(x), abs(y)), shorter = min(abs(y), abs(x));
  return {longer, shorter, clearLowBits<cut>(longer),
          keepWhere(lessEqual(longer, shorter * Scalar<V>(1 << Gap)), clearLowBits<cut>(shorter))};
}

// The hypotenuse when an argument is infinite or a NaN. An infinity prevails.
template <Real T>
inline void hypotOfNonFinite(const T& x, const T& y, T& result) {
  if (isInfinite(x) || isInfinite(y)) {
    result = Format<T>::infinity;
  } else {
    result = (isNan(x) ? x : y) * T(1);
  }
}

// Any arguments at all, in double precision: the longer leg is scaled into [4, 8), the sum of the squares is
// formed in two parts, and its root is found by Goldschmidt's steps and a last one on the exact residual.
template <Real T>
Status hypotScaled(const T& x, const T& y, T& result) {
  if (!isFinite(x) || !isFinite(y)) {
    hypotOfNonFinite(x, y, result);
    return StatusNoError;
  }
  if (x == 0 && y == 0) {
    result = 0;
    return StatusNoError;
  }

  const auto exponentOf = [](double positive) { return int(highWord(positive) >> 20) - 1023; };
  double a = abs(double(x)), b = abs(double(y));
  if (a < b) std::swap(a, b);
  const int lift = exponentOf(a) < -998 ? -21 - exponentOf(a) : 2 - exponentOf(a);  // 2^lift must be finite
  a *= powerOfTwo<double>(lift);
  b *= powerOfTwo<double>(lift);

  const auto [aHigh, aLow] = withShortHead(a);
  const auto [bHigh, bLow] = exponentOf(a) - exponentOf(b) > 6 ? Pair{0.0, b} : withShortHead(b);
  const double high = aHigh * aHigh + bHigh * bHigh, low = (aLow * (a + aHigh) + b * bLow) + bHigh * bLow;

  // The sum is 4^k times a number in [1, 4), whose leading bits choose the seed.
  const double sum = high + low;
  const int k = exponentOf(sum) >> 1;
  const double down = powerOfTwo<double>(-2 * k);
  const double seed = InvSqrtSeedTable[(highWord(sum) >> 12 & 511) ^ 256];
  const auto [root, halfInverse] =
      CoupledRoots<double>::fromSeed(sum * down, seed).refined().refined().refined();

  const auto [rootHigh, rootLow] = withShortHead(root);
  const double residual =
      (((high * down - rootHigh * rootHigh) - (2 * rootHigh) * rootLow) - rootLow * rootLow) + low * down;
  result = T((root + residual * halfInverse) * powerOfTwo<double>(k) * powerOfTwo<double>(-lift));
  return StatusNoError;
}

}  // namespace mthvm
