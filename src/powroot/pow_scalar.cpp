// x^y of one pair, in the precision of its arguments: 2^(y log2 x), with the logarithm and the product
// carried in two parts. This is where the lanes go that the vector formulas cannot take.

#include <utility>

#include "kernel/exact.h"
#include "kernel/polynomial.h"
#include "powroot/pow.h"
#include "powroot/pow_scalar_tables.h"

namespace mthvm {
namespace {

// A step of the logarithm chooses among 2^width + 1 rows by the fraction bits that end at 2^-place.
struct Step {
  int firstRow, width, place;
};

template <Real T>
struct Constants;

template <>
struct Constants<double> {
  static constexpr auto& log2Table = PowLog2Steps64d;
  static constexpr auto& exp2Table = Exp2Table128d;
  static constexpr Step steps[] = {{0, 5, 5}, {33, 5, 9}, {66, 7, 15}};
  static constexpr double firstUpper = 1.484375;  // the least m in the upper half of the first step
  static constexpr double c = 0x1.715474p0;       // log2 e, cut short
  // (log2(1 + u/c) - u) / u and (2^w - 1) / w
  static constexpr double log2Series[] = {-0x1.550472a9012d8p-4, 0x1.47fd462b6dee1p-3, -0x1.62e4346694107p-2,
                                          0x1.9c3a6966457e8p-24};
  static constexpr double exp2Series[] = {0x1.5d87fe78a6731p-10, 0x1.3b2ab6fba4e77p-7, 0x1.c6b08d704a0cp-5,
                                          0x1.ebfbdff82c58fp-3, 0x1.62e42fefa39efp-1};
  static constexpr double splitter = 0x1p27 + 1;
  static constexpr int lift = 200;  // 2^lift takes a number from the subnormal range well into the normal one
  static constexpr int lowestBinade = -1084;
};

template <>
struct Constants<float> {
  static constexpr auto& log2Table = PowLog2Steps32f;
  static constexpr auto& exp2Table = PowExp2Table128f;
  static constexpr Step steps[] = {{0, 3, 3}, {9, 3, 5}, {18, 4, 8}};
  static constexpr float firstUpper = 1.4375f;
  static constexpr float c = 0x1.71p0f;
  static constexpr float log2Series[] = {-0x1.563d42p-4f, 0x1.48ded2p-3f, -0x1.6386bap-2f, 0x1.d4c6d2p-11f};
  static constexpr float exp2Series[] = {0x1.c6b08ep-5f, 0x1.ebfbep-3f, 0x1.62e43p-1f};
  static constexpr float splitter = 0x1p12f + 1;
  static constexpr int lift = 64;
  static constexpr int lowestBinade = -159;
};

template <Real T>
struct Row {
  T factor, high, low;
};

// The row whose factor takes p nearer to 1, or in the last step nearer to c.
template <Real T>
Row<T> rowFor(Step step, T p) {
  const int halves = bits(p) >> (Format<T>::fractionBits - step.place - 1) & ((2 << step.width) - 1);
  const T* row = Constants<T>::log2Table[step.firstRow + (halves + 1) / 2];
  return {row[0], row[1], row[2]};
}

// With x = 2^k m and three short factors such that m f1 f2 f3 = c + u for a small u,
// log2 x = k - log2 f1 - log2 f2 + log2(c/f3) + log2(1 + u/c).
template <Real T>
Pair<T> log2InTwoParts(T x) {
  using K = Constants<T>;
  const int lift = isZeroOrSubnormal(x) ? K::lift : 0;
  x *= powerOfTwo<T>(lift);

  const T m = significandOf(x);
  const Row first = rowFor(K::steps[0], m);
  const Row second = rowFor(K::steps[1], m * first.factor);
  const Row third = rowFor(K::steps[2], m * first.factor * second.factor);
  // The upper rows of the first step count m as 2 * (m/2), so that nothing cancels just below x = 1.
  const T k = binadeOf(x) - lift + (m >= K::firstUpper);

  // m f1 f2 f3 = p + e, by Dekker's product; f1 f2 f3 is exact.
  const T p = m * first.factor * second.factor * third.factor;
  const auto [mHigh, mLow] = splitRounded(m, K::splitter);
  const auto [fHigh, fLow] = splitRounded(first.factor * second.factor * third.factor, K::splitter);
  T e = (((mHigh * fHigh - p) + fHigh * mLow) + mHigh * fLow) + mLow * fLow;
  T r = p - K::c;

  Pair<T> tables;
  if constexpr (std::is_same_v<T, double>) {
    tables = {((k + first.high) + second.high) + third.high, first.low + (second.low + third.low)};
  } else {  // a float has no room for all the bits of k and the high parts
    const Pair a = fastTwoSum(k, first.high), b = fastTwoSum(a.high, second.high),
               c = fastTwoSum(b.high, third.high);
    tables = {c.high, third.low + (second.low + ((c.low + (a.low + b.low)) + first.low))};
  }
  if (tables.high == 0 && r == 0) std::swap(r, e);  // p was rounded to c itself, and e is all there is

  const T u = r + e;
  const Pair leading = fastTwoSum(tables.high, r);
  const Pair curved = fastTwoSum(leading.high, horner(u, K::log2Series) * u);
  const Pair whole = fastTwoSum(curved.high, tables.low + (e + leading.low));
  return {whole.high, whole.low + curved.low};
}

// sign * x * 2^n for x near [1, 2), rounded once as the caller's mode has it. The sign goes in before that
// rounding, so that a negative power which overflows or underflows rounds the mode's way, not its mirror's.
template <Real T>
T scaled(T x, int n, T sign) {
  using K = Constants<T>;
  constexpr int bias = Format<T>::bias;
  const int binade = binadeOf(x) + n;
  if (binade > bias) return sign * powerOfTwo<T>(bias) * powerOfTwo<T>(bias);
  if (binade > -bias) return sign * fromBits(bits(x) + (Word<T>(n) << Format<T>::fractionBits));
  if (binade >= K::lowestBinade) return (sign * x * powerOfTwo<T>(n + K::lift)) * powerOfTwo<T>(-K::lift);
  return sign * Format<T>::smallestNormal * Format<T>::smallestNormal;
}

// sign * 2^(y l) = sign * 2^n * 2^(j/128) * 2^w, with 128 n + j = round(128 y l).
template <Real T>
T exp2OfProduct(T y, Pair<T> l, T sign) {
  using K = Constants<T>;
  const int size = binadeOf(y) + binadeOf(l.high);
  if (size >= 11) return scaled(T(1), hasSignBit(y) == hasSignBit(l.high) ? 2048 : -2048, sign);
  if (size <= -62) return sign * (1 + Format<T>::smallestNormal);

  const auto [lHigh, lLow] = splitRounded(l.high, K::splitter);
  const auto [yHigh, yLow] = splitRounded(y, K::splitter);
  const T product = yHigh * lHigh;  // exact
  const T steps = roundToNearest(product * 128);
  const T w = (product - steps / 128) + (((yHigh * lLow + lLow * yLow) + lHigh * yLow) + l.low * y);

  const auto [high, low] = K::exp2Table[int(steps) & 127];
  return scaled(high + (horner(w, K::exp2Series) * w * high + low), int(steps) >> 7, sign);
}

template <Real T>
T signedPower(T x, T y, T sign) {
  return exp2OfProduct(y, log2InTwoParts(x), sign);
}

}  // namespace

[[gnu::flatten]] Status ownPowScalar_64f(const double& x, const double& y, double& result) {
  return powByCases<signedPower<double>>(x, y, result);
}

[[gnu::flatten]] Status ownPowSpecial_32f_A11(const float& x, const float& y, float& result) {
  return powByCases<signedPower<float>>(x, y, result);
}

}  // namespace mthvm
