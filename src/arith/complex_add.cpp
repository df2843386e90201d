// Add, Sub and Conj on complex types, which treat the two parts separately.

#include "arith/complex_parts.h"
#include "arith/plain_loop.h"

namespace mthvm {
namespace {

template <class V>
Checked<Complex<V>> flagInfinite(Complex<V> z) {
  return {z, equal(abs(z.re), Format<V>::infinity) | equal(abs(z.im), Format<V>::infinity)};
}

template <class V>
Checked<Complex<V>> add(Complex<V> z, Complex<V> w) {
  return flagInfinite<V>({z.re + w.re, z.im + w.im});
}

template <class V>
Checked<Complex<V>> subtract(Complex<V> z, Complex<V> w) {
  return flagInfinite<V>({z.re - w.re, z.im - w.im});
}

// A result with an infinite part stands. It is an overflow unless an operand has one too.
template <class C>
Status infiniteSum(const C& z, const C& w, C& /*result*/) {
  return hasInfinity(z) || hasInfinity(w) ? StatusNoError : StatusOverflow;
}

template <class V>
Complex<V> conjugate(Complex<V> z) {
  return {z.re, -z.im};
}

}  // namespace

Status KERNEL ownsAdd_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, add<F32x4>, infiniteSum<Complex32fc>>(src1, src2, dst,
                                                                                          len);
}

Status KERNEL ownsAdd_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, add<F64x2>, infiniteSum<Complex64fc>>(src1, src2, dst,
                                                                                          len);
}

Status KERNEL ownsSub_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, subtract<F32x4>, infiniteSum<Complex32fc>>(src1, src2,
                                                                                               dst, len);
}

Status KERNEL ownsSub_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 4, subtract<F64x2>, infiniteSum<Complex64fc>>(src1, src2,
                                                                                               dst, len);
}

Status KERNEL ownsConj_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 4, conjugate<F32x4>>(src, dst, len);
}

Status KERNEL ownsConj_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 2, conjugate<F64x2>>(src, dst, len);
}

}  // namespace mthvm
