// Div on complex types: (a + bi)/(c + di) = ((ac + bd) + (bc - ad)i)/(c^2 + d^2).

#include "arith/complex_parts.h"
#include "arith/exact_products.h"
#include "arith/plain_loop.h"

namespace mthvm {
namespace {

template <class V>
Complex<V> numerator(Complex<V> z, Complex<V> w) {
  return {z.re * w.re + z.im * w.im, z.im * w.re - z.re * w.im};
}

Complex<F32x4> quotientA11(Complex<F32x4> z, Complex<F32x4> w) {
  return times(numerator(z, w), reciprocalEstimate(norm(w)));
}

Complex<F64x2> quotientA26(Complex<F64x2> z, Complex<F64x2> w) {
  return times(numerator(z, w), 1.0 / norm(w));
}

// In double nothing that is made of finite floats can overflow or underflow.
Checked<Complex<F32x4>> quotientA24(Complex<F32x4> z, Complex<F32x4> w) {
  return flagNonFinite(complexInDouble(quotientA26, z, w));
}

// A zero divisor, or a part that is infinite or NaN (C99 G.5.1).
template <class C>
C exceptionalQuotient(C z, const C& w) {
  using T = Scalar<C>;
  constexpr T infinity = Format<T>::infinity;
  if (isZero(w) && (isFinite(z) || hasInfinity(z))) return times(z, copySign(infinity, w.re));
  if (hasInfinity(z) && isFinite(w)) return times(oneLane(numerator<Vector<C>>, boxed(z), w), infinity);
  if (!isFinite(z) || !hasInfinity(w)) return nanFrom(z, w);

  // Only the signs of the sums count, and they must not overflow.
  const bool large = abs(z.re) > Format<T>::largest / 2 || abs(z.im) > Format<T>::largest / 2;
  if (large && isInfinite(w.re) && isInfinite(w.im)) z = times(z, T(0.25));
  return times(oneLane(numerator<Vector<C>>, z, boxed(w)), T(0));
}

Status ownDivSpecial_32fc(const Complex32fc& z, const Complex32fc& w, Complex32fc& result) {
  if (!isFinite(z) || !isFinite(w) || isZero(w)) {
    result = exceptionalQuotient(z, w);
    return StatusNoError;
  }
  const auto divide = [](Complex<F64x2> x, Complex<F64x2> y) {
    const auto [re, im] = numerator(x, y);
    return Complex<F64x2>{re / norm(y), im / norm(y)};
  };
  result = firstLane(complexInDouble(divide, splat(z), splat(w)));
  return overflowIfInfinite(result);
}

// ---- A53 --------------------------------------------------------------------------------------------
// Numerator and reciprocal are each a head of 26 bits and a tail, so the product of the heads is exact.

// 1/(c^2 + d^2). With e = 1 - head * (c^2 + d^2), it is head * (1 + e + e^2) to within 2^-70.
template <class V>
Pair<V> reciprocalOfNorm(V c, V d) {
  const auto [cHigh, cLow] = splitBits<27>(c);
  const auto [dHigh, dLow] = splitBits<27>(d);
  const auto [sum, sumError] = twoSum(cHigh * cHigh, dHigh * dHigh);
  const auto [normHead, rest] = withShortHead(sum);
  const V normTail = rest + (sumError + ((cHigh + c) * cLow + (dHigh + d) * dLow));
  const V head = withShortHead(1.0 / normHead).high;
  const V e = (1.0 - normHead * head) - normTail * head;
  return {head, ((1.0 + e) * e) * head};
}

Checked<Complex<F64x2>> quotientA53(Complex<F64x2> z, Complex<F64x2> w) {
  constexpr uint32_t last = 0x5D6306FD;  // 7.25e141
  const Pair<F64x2> r = reciprocalOfNorm(w.re, w.im);
  const auto part = [&](Pair<F64x2> sum) {
    const Pair<F64x2> n = withShortHead(sum);
    return n.high * r.high + (n.low * r.high + (n.high * r.low + n.low * r.low));
  };
  return {{part(sumOfProducts(z.re, w.re, z.im, w.im)), part(differenceOfProducts(z.im, w.re, z.re, w.im))},
          outsideExactRange(z, w, last)};
}

// The same on significands, with the exponents kept apart. Neither c nor d is zero, nor are both a and b.
Complex64fc scaledQuotient(const Complex64fc& z, const Complex64fc& w) {
  constexpr int negligibleGap = 79;
  const Unpacked c = unpack(w.re), d = unpack(w.im);
  const int top = c.exponent > d.exponent ? c.exponent : d.exponent;
  const Pair<double> r =
      reciprocalOfNorm(alignedTo(top, c, negligibleGap / 2), alignedTo(top, d, negligibleGap / 2));

  const auto part = [&](ScaledPair sum) {
    const Pair<double> n = withShortHead(sum.value);
    if (n.high == 0) return n.high;
    const auto [head, rest] = withShortHead(r.high * n.high);
    return rounded({{head, rest + n.low * r.high + n.high * r.low + n.low * r.low}, sum.exponent - 2 * top});
  };
  return {part(scaledSumOfProducts(z.re, w.re, z.im, w.im, negligibleGap)),
          part(scaledSumOfProducts(z.im, w.re, -z.re, w.im, negligibleGap))};
}

Status ownDivSpecial_64fc(const Complex64fc& z, const Complex64fc& w, Complex64fc& result) {
  if (!isFinite(z) || !isFinite(w) || isZero(w)) {
    result = exceptionalQuotient(z, w);
    return StatusNoError;
  }
  // Where a part of the quotient is zero for want of terms, the plain numerator has its sign.
  const auto [a, b] = z;
  const auto [c, d] = w;
  const Complex64fc zeros = oneLane(numerator<F64x2>, z, w);
  if (c == 0) {
    result = {b == 0 ? zeros.re : b / d, a == 0 ? zeros.im : a / -d};
  } else if (d == 0) {
    result = {a == 0 ? zeros.re : a / c, b == 0 ? zeros.im : b / c};
  } else {
    result = isZero(z) ? zeros : scaledQuotient(z, w);
  }
  return overflowIfInfinite(result);
}

}  // namespace

Status KERNEL ownsDiv_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return plainKernel<FpEnvStandard, 8, quotientA11>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, quotientA24, ownDivSpecial_32fc>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return plainKernel<FpEnvStandard, 4, quotientA26>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, quotientA53, ownDivSpecial_64fc>(src1, src2, dst, len);
}

}  // namespace mthvm
