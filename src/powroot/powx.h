// The exponents for which Powx multiplies, and needs no logarithm.
#pragma once

#include "kernel/skeletons.h"

namespace mthvm {

// x^N from left to right, with an error of at most N - 1 roundings. x^1 keeps the bits of any NaN.
template <int N, class V>
V repeatedProduct(V x) {
  if constexpr (N == 1) {
    return x;
  } else {
    return repeatedProduct<N - 1>(x) * x;
  }
}

// Multiplies if y is one of the whole numbers from First to Last, and otherwise returns general().
template <X87Form X87, int First, int Last, Real T>
Status multiplyOr(const T* src, const T& y, T* dst, int len, auto general) {
  if constexpr (First > Last) {
    return general();
  } else if (bits(y) == bits(T(First))) {
    return laneKernel<FpEnvStandard, X87, 4 * Format<T>::lanes, repeatedProduct<First, Vector<T>>>(src, dst, len);
  } else {
    return multiplyOr<X87, First + 1, Last>(src, y, dst, len, general);
  }
}

}  // namespace mthvm
