// The vector reductions of an angle: by a short multiple of a constant in parts, and exactly at any size.
#pragma once

#include "kernel/angle_reduction_tables.h"
#include "kernel/exact.h"
#include "kernel/gather.h"

namespace mthvm {

template <class T>
constexpr T InvPi = T(0x1.45f306dc9c883p-2);
template <class T>
constexpr T HalfPi = T(0x1.921fb54442d18p0);

// ---- Moderate arguments (Cody and Waite) ------------------------------------------------------------

// The lanes beyond the range of a reduction by a short multiple: NaNs, magnitudes above Level::lastFast,
// and those below Level::firstFast where the level has one. One integer test takes both ends.
template <class Level, class V>
inline Mask<V> outsideRange(V size) {
  if constexpr (requires { Level::firstFast; }) {
    return wordOutside(size, bits(Level::firstFast), bits(Level::lastFast));
  } else {
    return notLessEqual(size, Level::lastFast);
  }
}

// The sign bit in the lanes where the whole number k is odd.
template <class V>
inline Bits<V> signIfOdd(V k) {
  return toInt(k) << (8 * sizeof(Word<V>) - 1);
}

// x - k * (parts[From] + ... + parts[To - 1]), one part after the other. All parts of a constant but the
// last are so short that their products with k are exact.
template <size_t From, size_t To, class V, class Parts>
inline V minusParts(V x, V k, const Parts& parts) {
  if constexpr (From == To) {
    return x;
  } else {
    return minusParts<From + 1, To>(x - k * parts[From], k, parts);
  }
}

template <class V, class T, size_t Count>
inline V minusMultiple(V x, V k, const T (&parts)[Count]) {
  return minusParts<0, Count>(x, k, parts);
}

// The same for a constant in three parts, and with the rounding error of the result.
template <class V>
inline Pair<V> minusMultipleExactly(V x, V k, const double (&parts)[3]) {
  const V first = x - k * parts[0], second = k * parts[1];
  const V r = first - second;
  return {r, ((first - r) - second) - k * parts[2]};
}

// The first part has 35 bits. For floats that are reduced in double.
inline constexpr double HalfPiInTwo[] = {0x1.921fb5444p0, 0x1.68c234c4c6629p-39};

// f(x, k), in double if that is the type of the parts.
template <class V>
inline V inPrecisionOf(const auto& parts, auto f, V x, V k) {
  if constexpr (sizeof parts[0] > sizeof(Scalar<V>)) {
    return inDouble(f, x, k);
  } else {
    return f(x, k);
  }
}

// ---- To a step of a table ---------------------------------------------------------------------------

template <class V>
constexpr int StepsPerTurn = std::is_same_v<V, F32x4> ? 256 : 512;

// step * 2 pi/StepsPerTurn + r.high + r.low, modulo a turn, in the lanes that are not beyond the range of
// the reduction. Only the low bits of `step` count.
template <class V>
struct Angle {
  Bits<V> step;
  Pair<V> r;
  Mask<V> beyond;
};

// The first part of pi/256 has 31 bits, and its product with k stays exact only just past 2^16.
inline Angle<F64x2> reduceModerate(F64x2 x) {
  constexpr double stepsPerUnit = 0x1.45f306dc9c883p6;
  constexpr double step[] = {0x1.921fb544p-7, 0x1.0b4611a6p-41, 0x1.3198a2e037073p-76};
  const F64x2 k = roundToNearest(x * stepsPerUnit);
  return {toInt(k), minusMultipleExactly(x, k, step), notLessEqual(abs(x), 0x1p16)};
}

// ---- Any finite argument (Payne and Hanek) ----------------------------------------------------------

template <class T>
struct Turn;

// The high part of 2 pi, and a number with `lowBits` cleared, have an exact product.
template <>
struct Turn<float> {
  static constexpr auto& invPiBits = InvPiBits32;
  static constexpr float whole = 0x1.921fb6p2f, high = 0x1.922p2f, low = -0x1.2aeef4p-16f;
  static constexpr int lowBits = 12;
};

template <>
struct Turn<double> {
  static constexpr auto& invPiBits = InvPiBits64;
  static constexpr double whole = 0x1.921fb54442d18p2, high = 0x1.921fb54p2, low = 0x1.10b4611a62633p-28;
  static constexpr int lowBits = 27;
};

// The fraction of |x| / (2 pi), truncated to two words: a long multiplication, in limbs of half a word, of
// the significand with the bits of 1/pi that its exponent selects. The whole turns are never formed.
template <class V>
inline Pair<Bits<V>> fractionOfTurn(V x) {
  using F = Format<V>;
  constexpr int limb = 4 * sizeof(Word<V>);
  constexpr Word<V> lowLimb = (Word<V>(1) << limb) - 1;

  const Bits<V> m = (bits(x) & F::fractionField) + (F::fractionField + 1), mHigh = m >> limb;
  const auto [top, middle, bottom] = gather(Turn<Scalar<V>>::invPiBits, magnitudeBits(x) >> F::fractionBits);

  Bits<V> previous = bottom >> limb;
  Bits<V> carry = (multiplyLowHalves(m, previous) >> limb) + (multiplyLowHalves(mHigh, bottom) >> limb);
  const auto nextLimb = [&](Bits<V> factor) {
    const Bits<V> product = multiplyLowHalves(m, factor);
    const Bits<V> column = carry + (product & lowLimb) + multiplyLowHalves(mHigh, previous);
    carry = (column >> limb) + (product >> limb);
    previous = factor;
    return column;
  };
  const auto nextWord = [&](Bits<V> factor) {
    const Bits<V> low = nextLimb(factor) & lowLimb;
    return (nextLimb(factor >> limb) << limb) + low;
  };
  const Bits<V> low = nextWord(middle);
  return {nextWord(top), low};
}

template <class V>
inline Angle<V> reduceLarge(V x) {
  using T = Scalar<V>;
  constexpr int digits = Format<V>::fractionBits, spare = 8 * sizeof(T) - digits;
  const auto [high, low] = fractionOfTurn(x);

  // 1 + the fraction as a sum of three numbers with the sign of x. Each is made by putting its digits behind
  // a power of two.
  const auto behind = [sign = signBit(x)](int exponent, Bits<V> field) {
    return fromBits(sign | bits(powerOfTwo<T>(exponent)) | (field & Format<V>::fractionField));
  };
  const V first = behind(0, high >> spare);
  const V second = behind(-digits, high << (digits - spare) | low >> 2 * spare) - behind(-digits, Bits<V>{});
  const V third = behind(-2 * digits, low << (digits - 2 * spare)) - behind(-2 * digits, Bits<V>{});

  const V step = roundToNearest(first * T(StepsPerTurn<V>));
  const Pair<V> turns = fastTwoSum(first - step * (T(1) / StepsPerTurn<V>), second);
  const V tail = turns.low + third;

  // From turns to radians.
  const auto [head, rest] = splitBits<Turn<T>::lowBits>(turns.high);
  const Pair<V> r = fastTwoSum(Turn<T>::high * head, (Turn<T>::high * rest + Turn<T>::low * head) +
                                                         (Turn<T>::whole * tail + Turn<T>::low * rest));

  // Two words of fraction hold too few digits of a tiny angle, which needs no reduction.
  const Mask<V> tiny = lessEqual(abs(x), T(0x1p-20));
  return {toInt(step), {select(tiny, x, r.high), zeroWhere(tiny, r.low)}, notFinite(x)};
}

}  // namespace mthvm
