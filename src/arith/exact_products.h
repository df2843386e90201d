// ac + bd in doubles, to about 106 bits and without a fused multiply-add: the heart of complex Mul and Div.
#pragma once

#include "kernel/exact.h"
#include "kernel/packs.h"

namespace mthvm {

// x * y and its rounding error. Cut into pieces of at most 26 bits, the factors have exact products.
template <class V>
inline Pair<V> productByThirds(V x, V y) {
  const auto [xHigh, xRest] = splitBits<27>(x);
  const auto [xMid, xLow] = splitBits<27>(xRest);
  const auto [yHigh, yRest] = splitBits<27>(y);
  const auto [yMid, yLow] = splitBits<27>(yRest);
  const V p = x * y;
  return {p, (xHigh * yHigh - p) + xHigh * yMid + xMid * yHigh + xHigh * yLow + xMid * yMid + xLow * yHigh +
                 xMid * yLow + xLow * yMid + xLow * yLow};
}

template <class V>
inline Pair<V> sumOfPairs(Pair<V> p, Pair<V> q) {
  const Pair<V> highs = twoSum(p.high, q.high), lows = twoSum(p.low, q.low);
  const auto [sum, error] = fastTwoSum(highs.high, lows.high);
  return {sum, error + (highs.low + lows.low)};
}

template <class V>
inline Pair<V> sumOfProducts(V a, V c, V b, V d) {
  return sumOfPairs(productByThirds(a, c), productByThirds(b, d));
}

template <class V>
inline Pair<V> differenceOfProducts(V a, V c, V b, V d) {
  const auto [high, low] = productByThirds(b, d);
  return sumOfPairs(productByThirds(a, c), {-high, -low});
}

// The lanes with a part below 2^-459, where a product of pieces could underflow, or with a high word
// above `last`.
inline U64x2 outsideExactRange(Complex<F64x2> z, Complex<F64x2> w, uint32_t last) {
  const auto outside = [last](F64x2 x) { return wordOutside(abs(x), 0x23400000, last); };
  return (outside(z.re) | outside(z.im)) | (outside(w.re) | outside(w.im));
}

// ---- Outside that range: significands and exponents apart -------------------------------------------

// significand * 2^exponent, with 1 <= |significand| < 2. A zero has an exponent below all others.
struct Unpacked {
  double significand;
  int exponent;
};

inline Unpacked unpack(double x) {
  if (x == 0) return {x, -10000};
  const int shift = isZeroOrSubnormal(x) ? 53 : 0;
  const uint64_t b = bits(x * powerOfTwo<double>(shift));
  return {fromBits((b & ~Format<double>::exponentField) | bits(1.0)), int(b >> 52 & 0x7FF) - 1023 - shift};
}

// x / 2^top, or zero if x is more than `negligibleGap` binades below the top.
inline double alignedTo(int top, Unpacked x, int negligibleGap) {
  return top - x.exponent > negligibleGap ? 0 : x.significand * powerOfTwo<double>(x.exponent - top);
}

struct ScaledPair {
  Pair<double> value;
  int exponent;
};

// ac + bd for any finite doubles.
inline ScaledPair scaledSumOfProducts(double a, double c, double b, double d, int negligibleGap) {
  const Unpacked ua = unpack(a), uc = unpack(c), ub = unpack(b), ud = unpack(d);
  const int first = ua.exponent + uc.exponent, second = ub.exponent + ud.exponent;
  const int top = first > second ? first : second;
  return {sumOfProducts(ua.significand, alignedTo(top, {uc.significand, first}, negligibleGap),
                        ub.significand, alignedTo(top, {ud.significand, second}, negligibleGap)),
          top};
}

// To a double. Just below the normal range a short head is scaled exactly and only the tail is rounded;
// further down, rounding twice costs next to nothing.
inline double rounded(const ScaledPair& x) {
  const double sum = x.value.high + x.value.low;
  if (sum == 0) return sum;
  const auto [t, own] = unpack(sum);
  const int exponent = own + x.exponent;
  if (exponent >= 1024) return t * 0x1p1023 * 0x1p1023;
  if (exponent >= -1022) return t * powerOfTwo<double>(exponent);
  if (exponent < -1075) return t * 0x1p-1022 * 0x1p-1022;

  const double scale = powerOfTwo<double>(exponent + 53);
  if (exponent < -1035) return t * scale * 0x1p-53;
  const auto [head, tail] = withShortHead(x.value);
  const double toOne = powerOfTwo<double>(-own);
  return (head * toOne) * scale * 0x1p-53 + (tail * toOne) * scale * 0x1p-53;
}

}  // namespace mthvm
