// Mul and MulByConj on complex types: (a + bi)(c + di) = (ac - bd) + (bc + ad)i.

#include "arith/complex_parts.h"
#include "arith/exact_products.h"
#include "arith/plain_loop.h"

namespace mthvm {
namespace {

// The plain formula. It is all of A11 and A26, and in double, where the products of floats are exact, it
// is A24.
template <class V>
Complex<V> product(Complex<V> z, Complex<V> w) {
  return {z.re * w.re - z.im * w.im, z.im * w.re + z.re * w.im};
}

Checked<Complex<F32x4>> productA24(Complex<F32x4> z, Complex<F32x4> w) {
  return flagNonFinite(complexInDouble(product<F64x2>, z, w));
}

// The same, four elements at a time, each widened as it is read. Computes and stores the blocks from
// element i on, up to the first with a result part that is infinite or NaN, and returns its index.
template <auto formula>
constexpr auto ordinaryProducts = []<class C>(const C& arguments, int i) __attribute__((noinline)) {
  const C call = arguments;  // a copy that no store can alias
  for (; i <= call.len - 4; i += 4) {
    const auto twoOf = [&](int k) {
      return narrowInterleaved(formula(loadWidenedPack(call.src1 + k), loadWidenedPack(call.src2 + k)));
    };
    const F32x4 first = twoOf(i), second = twoOf(i + 2);
    if (laneBits(notFinite(first) | notFinite(second))) break;
    storeAs(call.dst1 + i, first);
    storeAs(call.dst1 + i + 2, second);
  }
  return i;
};

// Each part from exact products, summed to about 106 bits and rounded once.
Checked<Complex<F64x2>> productA53(Complex<F64x2> z, Complex<F64x2> w) {
  constexpr uint32_t last = 0x5FD6A09D;  // below sqrt(2) * 2^510 no sum of two products overflows
  const Pair<F64x2> re = differenceOfProducts(z.re, w.re, z.im, w.im);
  const Pair<F64x2> im = sumOfProducts(z.im, w.re, z.re, w.im);
  return {{re.high + re.low, im.high + im.low}, outsideExactRange(z, w, last)};
}

// With an infinite or NaN part: an infinity times anything but a zero or a NaN is an infinity (C99 G.5.1).
template <class C>
C nonFiniteProduct(const C& z, const C& w) {
  const auto counts = [](const C& v) { return hasInfinity(v) || (isFinite(v) && !isZero(v)); };
  if (!counts(z) || !counts(w)) return nanFrom(z, w);
  const C direction =
      oneLane(product<Vector<C>>, hasInfinity(z) ? boxed(z) : z, hasInfinity(w) ? boxed(w) : w);
  return times(direction, Format<C>::infinity);
}

// Finite operands come here only when the product has overflowed.
Status ownMulSpecial_32fc(const Complex32fc& z, const Complex32fc& w, Complex32fc& result) {
  if (isFinite(z) && isFinite(w)) return StatusOverflow;
  result = nonFiniteProduct(z, w);
  return StatusNoError;
}

// ac + bd, for any finite doubles.
double roundedSumOfProducts(double a, double c, double b, double d) {
  if ((a == 0 || c == 0) && (b == 0 || d == 0)) return a * c + b * d;  // for the sign of the zero
  constexpr int negligibleGap = 160;
  return rounded(scaledSumOfProducts(a, c, b, d, negligibleGap));
}

Status ownMulSpecial_64fc(const Complex64fc& z, const Complex64fc& w, Complex64fc& result) {
  if (!isFinite(z) || !isFinite(w)) {
    result = nonFiniteProduct(z, w);
    return StatusNoError;
  }
  result = {roundedSumOfProducts(z.re, w.re, -z.im, w.im), roundedSumOfProducts(z.im, w.re, z.re, w.im)};
  return overflowIfInfinite(result);
}

// MulByConj is Mul with the sign of d turned, which is exact.
template <auto formula>
constexpr auto byConjugate = []<class V>(Complex<V> z, Complex<V> w) {
  return formula(z, {w.re, -w.im});
};

Status ownMulByConjSpecial_32fc(const Complex32fc& z, const Complex32fc& w, Complex32fc& result) {
  return ownMulSpecial_32fc(z, {w.re, -w.im}, result);
}

Status ownMulByConjSpecial_64fc(const Complex64fc& z, const Complex64fc& w, Complex64fc& result) {
  return ownMulSpecial_64fc(z, {w.re, -w.im}, result);
}

}  // namespace

Status KERNEL ownsMul_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return plainKernel<FpEnvStandard, 8, product<F32x4>, PlainOptions{.aligned = true}>(src1, src2, dst, len);
}

Status KERNEL ownsMul_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return ownLoopKernel<FpEnvStandard, X87Untouched, 4, ordinaryProducts<product<F64x2>>,
                       SpecialLanes<productA24, ownMulSpecial_32fc>>(src1, src2, dst, len);
}

Status KERNEL ownsMul_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return plainKernel<FpEnvStandard, 2, product<F64x2>>(src1, src2, dst, len);
}

Status KERNEL ownsMul_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, productA53, ownMulSpecial_64fc>(src1, src2, dst, len);
}

Status KERNEL ownsMulByConj_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                     int len) {
  return plainKernel<FpEnvStandard, 8, byConjugate<product<F32x4>>>(src1, src2, dst, len);
}

Status KERNEL ownsMulByConj_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                     int len) {
  return ownLoopKernel<FpEnvStandard, X87Untouched, 4, ordinaryProducts<byConjugate<product<F64x2>>>,
                       SpecialLanes<byConjugate<productA24>, ownMulByConjSpecial_32fc>>(src1, src2, dst, len);
}

Status KERNEL ownsMulByConj_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                     int len) {
  return plainKernel<FpEnvStandard, 4, byConjugate<product<F64x2>>>(src1, src2, dst, len);
}

Status KERNEL ownsMulByConj_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                     int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, byConjugate<productA53>, ownMulByConjSpecial_64fc>(
      src1, src2, dst, len);
}

}  // namespace mthvm
