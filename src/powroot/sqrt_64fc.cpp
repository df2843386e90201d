// The square root of complex doubles. With z = x + iy and u = |x| + |z|, its parts are u/sqrt(2u) and
// |y|/sqrt(2u). Mantissas are carried in two doubles and exponents apart, so that nothing leaves the range.

#include "kernel/skeletons.h"
#include "powroot/square_roots.h"

namespace mthvm {
namespace {

using Wide = Pair<F64x2>;
using Exponent = I32x4;  // in both words of a lane, so that a comparison gives a mask for doubles

F64x2 twoToThe(Exponent n) { return fromBits(U64x2(n + 1023) << 52); }
Exponent larger(Exponent a, Exponent b) { return a > b ? a : b; }

// mantissa * 2^exponent, with an even exponent and a mantissa in [1, 4), or zero.
struct Part {
  F64x2 mantissa;
  Exponent exponent;

  // The mantissa for an exponent that is no smaller. It is dropped where it would be negligible.
  F64x2 alignedTo(Exponent other) const {
    const Exponent gap = other - exponent;
    return mantissa * zeroWhere(U64x2(gap > 70), twoToThe(-gap));
  }
};

Part takeApart(F64x2 magnitude) {
  const U64x2 small = less(magnitude, Format<double>::smallestNormal);
  const F64x2 normal = magnitude * select(small, splat(0x1p52), splat(1.0));
  // A zero gets the exponent -1076, which is below all others.
  const Exponent exponent = Exponent(highWords(normal) >> 20) - 1023 - (Exponent(small) & 52);
  // The fraction, and above it the last bit of the unbiased exponent.
  const F64x2 mantissa = fromBits(((bits(normal) - bits(0x1p-1022)) & 0x001FFFFFFFFFFFFF) + bits(1.0));
  return {keepWhere(notEqual(normal, 0.0), mantissa), exponent & ~1};
}

// For a >= b.
Wide sumOfSquares(F64x2 a, F64x2 b) {
  const auto [aHigh, aLow] = splitBits<27>(a);
  const auto [bHigh, bLow] = splitBits<27>(b);
  const auto [sum, error] = fastTwoSum(aHigh * aHigh, bHigh * bHigh);
  return fastTwoSum(sum, (error + (aHigh * aLow + a * aLow)) + (bHigh * bLow + b * bLow));
}

// 1/sqrt(x) = seed + correction. The seed has 11 bits and x.high 31, so x.high * seed^2 is exact.
struct InverseRoot {
  Wide x;
  F64x2 seed, correction;

  explicit InverseRoot(Wide number) {
    const auto [high, rest] = splitBits<22>(number.high);
    x = {high, rest + number.low};
    seed = keepWhere(notEqual(high, 0.0), widenLow(clearLowBits<13>(rsqrtEstimate(narrow(high)))));
    correction = rsqrtCorrection<7>(rsqrtResidual(x, seed)) * seed;
  }
};

Wide squareRoot(Wide number) {
  const auto [x, seed, correction] = InverseRoot(number);
  return fastTwoSum(x.high * seed, correction * (number.high + number.low) + x.low * seed);
}

// The same sum, with a high part of 26 bits.
Wide shortened(Wide x) {
  const auto [high, rest] = splitBits<27>(x.high);
  return {high, rest + x.low};
}

// Of two shortened numbers.
Wide product(Wide a, Wide b) {
  return fastTwoSum(a.high * b.high, (a.high * b.low + b.high * a.low) + a.low * b.low);
}

// x * 2^n for an x near 1, or zero. A subnormal result is rounded once, from both parts of x.
F64x2 scaled(Wide x, Exponent n) {
  constexpr int safe = -1000, vanishing = -1100, lift = 200;
  const F64x2 plain = x.high * twoToThe(larger(n, Exponent{} + safe));
  const U64x2 deep = U64x2(n < safe) & notEqual(x.high, 0.0);
  if (!laneBits(deep)) [[likely]]
    return plain;

  const F64x2 scale = keepWhere(deep, twoToThe(larger(n, Exponent{} + vanishing) + lift));
  const F64x2 lifted = x.high * scale, rounded = lifted * 0x1p-200;
  const F64x2 rest = ((lifted - rounded * 0x1p200) + x.low * scale) * 0x1p-200;
  return select(deep, rounded + keepWhere(less(rounded, Format<double>::smallestNormal), rest), plain);
}

// The work on one pack, in steps. Worst error 0.51 ulp.
struct Steps {
  Complex<F64x2> z;
  Part y = {};
  Exponent exponent = {};  // of the larger part; x, squares and u are relative to it
  F64x2 x = {};
  Wide squares = {}, u = {}, inverse = {};

  void square() {
    const Part real = takeApart(abs(z.re));
    y = takeApart(abs(z.im));
    exponent = larger(real.exponent, y.exponent);
    x = real.alignedTo(exponent);
    const F64x2 other = y.alignedTo(exponent);
    squares = sumOfSquares(max(x, other), min(x, other));
  }

  void addModulus() {
    const Wide modulus = squareRoot(squares);
    u = fastTwoSum(modulus.high, x);
    u.low += modulus.low;
  }

  void invert() {
    const auto [high, low] = fastTwoSum(u.high, u.low);
    const InverseRoot root({2 * high, 2 * low});
    inverse = shortened(fastTwoSum(root.seed, root.correction));
  }

  Checked<Complex<F64x2>> result() const {
    const F64x2 major = product(shortened(u), inverse).high * twoToThe(exponent >> 1);
    const F64x2 minor = scaled(product(splitBits<27>(y.mantissa), inverse), y.exponent - (exponent >> 1));
    // Rounding down makes -0 of a difference that vanishes.
    return {principalRoot(z, abs(major), abs(minor)), notFinite(z.re) | notFinite(z.im)};
  }
};

// The two packs take turns: the chain of one is too long for the processor to see beyond it.
std::array<Checked<Complex<F64x2>>, 2> sqrtA53(Block<Complex<F64x2>, 4> z) {
  Steps first = {z[0]}, second = {z[1]};
  first.square(), second.square();
  first.addModulus(), second.addModulus();
  first.invert(), second.invert();
  return {first.result(), second.result()};
}

// For a z with a part that is infinite or a NaN. In integers, which keep a signalling NaN as it is.
Status ownSqrtSpecial_64fc(const Complex64fc& z, Complex64fc& result) {
  constexpr uint64_t infinity = Format<double>::exponentField, quietBit = uint64_t(1) << 51;
  const auto x = loadAs<uint64_t>(&z.re), y = loadAs<uint64_t>(&z.im), ySign = y & Format<double>::signBit;
  const auto give = [&](uint64_t re, uint64_t im) { storeAs(&result, U64x2{re, im}); };
  if (isInfinite(z.im)) {
    give(infinity, y);
  } else if (x == infinity) {
    give(infinity, isNan(z.im) ? y : ySign);
  } else if (isInfinite(z.re)) {
    isNan(z.im) ? give(y, infinity) : give(0, infinity | ySign);
  } else if (isNan(z.re)) {
    give(x | quietBit, x | quietBit | ySign);
  } else {
    give(y | quietBit, y | quietBit);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsSqrt_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return laneKernel<FpEnvFlagsOnly, X87Precision53Mode, 4, sqrtA53, ownSqrtSpecial_64fc>(src, dst, len);
}

}  // namespace mthvm
