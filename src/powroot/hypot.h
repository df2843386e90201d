// What the hypotenuses of floats and of doubles share.
#pragma once

#include <algorithm>
#include <compare>
#include <type_traits>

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

// An unsigned integer of 128 bits.
struct Wide {
  uint64_t high, low;

  static Wide product(uint64_t x, uint64_t y) {
    const uint64_t x0 = uint32_t(x), x1 = x >> 32, y0 = uint32_t(y), y1 = y >> 32;
    const uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
    const uint64_t middle = (p00 >> 32) + uint32_t(p01) + uint32_t(p10);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | uint32_t(p00)};
  }

  // For 0 < count < 64.
  Wide shiftedRight(int count) const { return {high >> count, low >> count | high << (64 - count)}; }

  auto operator<=>(const Wide&) const = default;
};

// Whether a^2 + b^2 <= DBL_MAX^2, for finite a >= b > 0, decided exactly on the integers of their bits.
// Where it holds and a rounding of the root has given infinity, the root rounded upward is DBL_MAX and the
// one rounded to nearest too: no rounding of the last steps may carry a finite hypotenuse to infinity.
inline bool hypotFitsLargest(double a, double b) {
  using F = Format<double>;
  if ((bits(a) >> F::fractionBits) < 0x7FE) return true;  // a^2 + b^2 <= 2 a^2 < 2^2047
  // In units of a's ulp 2^971: DBL_MAX is m = 2^53 - 1, a = m - j, b = mb * 2^-t, and m^2 - a^2 = j (2m - j).
  const uint64_t j = F::fractionField - (bits(a) & F::fractionField);
  const int field = int(bits(b) >> F::fractionBits);
  const uint64_t mb = (bits(b) & F::fractionField) | (field > 0 ? F::fractionField + 1 : 0);
  const int t = 2046 - std::max(field, 1);
  if (j == 0) return false;
  if (t >= 27) return true;  // mb^2 < 2^106 <= (2^54 - 3) 2^2t <= j (2m - j) 2^2t
  const Wide square = Wide::product(mb, mb), limit = Wide::product(j, 0x3FFFFFFFFFFFFE - j);
  if (t == 0) return square <= limit;
  const Wide quotient = square.shiftedRight(2 * t);
  return quotient < limit || (quotient == limit && (square.low & ((uint64_t(1) << 2 * t) - 1)) == 0);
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
  if constexpr (std::is_same_v<T, double>) {
    if (result == Format<double>::infinity &&
        hypotFitsLargest(std::max(abs(x), abs(y)), std::min(abs(x), abs(y)))) {
      result = Format<double>::largest;
    }
  }
  return StatusNoError;
}

}  // namespace mthvm
