// The skeleton of the kernels that have no special values: whole blocks, then packs, then single elements.
#pragma once

#include "kernel/skeletons.h"

namespace mthvm {

struct PlainOptions {
  // Single elements come first, until the stores of the blocks are aligned.
  bool aligned = false;
  // Arrays that partly overlap are computed one element after the other.
  bool ordersOverlap = false;
};

template <auto formula, class C>
[[gnu::noinline]] void singleElements(const C& call, int i, int end) {
  using In = typename C::In;
  for (; i < end; ++i) {
    if constexpr (C::hasSecond) {
      storeAs(call.dst1 + i, oneLane(formula, loadAs<In>(call.src1 + i), loadAs<In>(call.src2 + i)));
    } else {
      storeAs(call.dst1 + i, oneLane(formula, loadAs<In>(call.src1 + i)));
    }
  }
}

template <class T>
inline bool partlyOverlap(const T* a, const T* b, int len) {
  const auto first = reinterpret_cast<uintptr_t>(a), second = reinterpret_cast<uintptr_t>(b);
  return first != second && (first < second ? second - first : first - second) < len * sizeof(T);
}

template <SseForm Sse, int Width, auto formula, PlainOptions options = PlainOptions{}>
inline Status plainKernel(const auto&... arguments) {
  const auto call = callOf(arguments...);
  return guarded<Sse, X87Untouched>(call, [&] {
    int i = 0;
    if constexpr (options.aligned) {
      if (call.len >= 2 * Width) i = -reinterpret_cast<uintptr_t>(call.dst1) % 16 / sizeof *call.dst1;
    }
    if constexpr (options.ordersOverlap) {
      if (partlyOverlap(call.src1, call.dst1, call.len) || partlyOverlap(call.src2, call.dst1, call.len)) {
        i = call.len;
      }
    }
    if (i > 0) singleElements<formula>(call, 0, i);
    if (call.len - i >= Width) i = ordinaryBlocks<Width, formula>(call, i);
    if (call.len - i >= call.lanes) i = ordinaryBlocks<call.lanes, formula>(call, i);
    if (i < call.len) singleElements<formula>(call, i, call.len);
    return Status(StatusNoError);
  });
}

}  // namespace mthvm
