// Add, Sub and Conj on complex types, which treat the two parts separately.

#include "arith/complex_parts.h"
#include "arith/plain_loop.h"

namespace mthvm {
namespace {

template <class V>
Checked<Complex<V>> flagInfinite(Complex<V> z) {
  return {z, equal(abs(z.re), Format<V>::infinity) | equal(abs(z.im), Format<V>::infinity)};
}

// A result with an infinite part stands. It is an overflow unless an operand has one too.
template <class C>
Status infiniteSum(const C& z, const C& w, C& /*result*/) {
  return hasInfinity(z) || hasInfinity(w) ? StatusNoError : StatusOverflow;
}

// Each part of a sum depends on the same part of the operands alone, so the blocks without an infinite
// part are summed as they lie in memory, as real arrays twice as long, with nothing to take apart. A block
// with one is taken apart and done again element by element.
template <auto operation>
constexpr auto partwise = []<class V>(V x, V y) {
  const V result = operation(x, y);
  return Checked<V>{result, equal(abs(result), Format<V>::infinity)};
};

// The ordinary blocks of a call on complex arrays, from element i on.
template <auto operation>
constexpr auto ordinaryParts = []<class C>(const C& call, int i) {
  using T = Scalar<typename C::In>;
  // 2 * len cannot overflow: no array of 2^30 complex elements fits into a 32-bit address space.
  const auto parts = callOf(reinterpret_cast<const T*>(call.src1), reinterpret_cast<const T*>(call.src2),
                            reinterpret_cast<T*>(call.dst1), 2 * call.len);
  return ordinaryBlocks<4 * Format<T>::lanes, partwise<operation>>(parts, 2 * i) / 2;
};

template <auto operation, class C>
Status partByPart(const C* src1, const C* src2, C* dst, int len) {
  constexpr auto elementwise = []<class V>(Complex<V> z, Complex<V> w) {
    return flagInfinite<V>({operation(z.re, w.re), operation(z.im, w.im)});
  };
  // A block is four vectors of parts.
  return ownLoopKernel<FpEnvStandard, X87Untouched, 2 * Format<C>::lanes, ordinaryParts<operation>,
                       SpecialLanes<elementwise, infiniteSum<C>>>(src1, src2, dst, len);
}

constexpr auto add = [](auto a, auto b) { return a + b; };
constexpr auto subtract = [](auto a, auto b) { return a - b; };

template <class V>
Complex<V> conjugate(Complex<V> z) {
  return {z.re, -z.im};
}

}  // namespace

Status KERNEL ownsAdd_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return partByPart<add>(src1, src2, dst, len);
}

Status KERNEL ownsAdd_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return partByPart<add>(src1, src2, dst, len);
}

Status KERNEL ownsSub_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return partByPart<subtract>(src1, src2, dst, len);
}

Status KERNEL ownsSub_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return partByPart<subtract>(src1, src2, dst, len);
}

Status KERNEL ownsConj_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 4, conjugate<F32x4>>(src, dst, len);
}

Status KERNEL ownsConj_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return plainKernel<FpEnvFlagsOnly, 2, conjugate<F64x2>>(src, dst, len);
}

}  // namespace mthvm
