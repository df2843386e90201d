// How the real kernels of Pow and Powx are put together.
#pragma once

#include "kernel/skeletons.h"

namespace mthvm {

// The logarithm of x, by one that may also look at y: to mark the lanes where its error, times y, would cost
// too much.
template <auto logarithm, class V>
auto logarithmFor(V x, [[maybe_unused]] V y) {
  if constexpr (std::is_invocable_v<decltype(logarithm), V, V>) {
    return logarithm(x, y);
  } else {
    return logarithm(x);
  }
}

// A formula for x^y comes in two halves; the second also makes the range test.
template <auto logarithm, auto exponential, class V>
Checked<V> powerOfPack(V x, V y) {
  return exponential(x, y, logarithmFor<logarithm>(x, y));
}

// The same for a block. A power is one long chain of dependent operations, and the processor does not look
// far enough ahead to overlap two of them; so all the logarithms come first.
template <auto logarithm, auto exponential, class V, int Width>
Block<Checked<V>, Width> powerOfBlock(const Block<V, Width>& x, const Block<V, Width>& y) {
  return [&]<int... P>(std::integer_sequence<int, P...>) {
    const std::array logarithms = {logarithmFor<logarithm>(x[P], y[P])...};
    return std::array{exponential(x[P], y[P], logarithms[P])...};
  }
  (std::make_integer_sequence<int, Width / Format<V>::lanes>());
}

// A LaneKernel with an alignment prologue, for a formula in those two halves.
template <int Width, auto logarithm, auto exponential, auto special, Real T>
Status powLaneKernel(const T* src, const auto&... others) {
  using Detour = SpecialLanes<powerOfPack<logarithm, exponential, Vector<T>>, special>;
  return runKernel<FpEnvStandard, X87Untouched, Width, powerOfBlock<logarithm, exponential, Vector<T>, Width>,
                   Detour, Detour, Options{.aligned = true}>(src, others...);
}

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
    return laneKernel<FpEnvStandard, X87, 4 * Format<T>::lanes, repeatedProduct<First, Vector<T>>>(src, dst,
                                                                                                   len);
  } else {
    return multiplyOr<X87, First + 1, Last>(src, y, dst, len, general);
  }
}

}  // namespace mthvm
