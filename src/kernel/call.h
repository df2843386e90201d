// The arguments of one call, in one form for all argument lists, and the access to them by packs and by
// elements that the skeletons need.
#pragma once

#include <utility>

#include "kernel/packs.h"

namespace mthvm {

enum class Shape { OneInput, TwoInputs, TwoOutputs, InputAndScalar };

template <Shape S, class Source, class Destination>
struct Call {
  using In = Source;
  using Out = Destination;
  static constexpr Shape shape = S;
  static constexpr int lanes = Format<In>::lanes;

  struct NoScalar {};

  const In* src1;
  const In* src2;  // src1 again where there is one source
  Out* dst1;
  Out* dst2;  // dst1 again where there is one destination
  int len;
  [[no_unique_address]] std::conditional_t<S == Shape::InputAndScalar, In, NoScalar> value = {};

  Status check() const {
    if (len < 1) return StatusSizeError;
    return src1 && src2 && dst1 && dst2 ? StatusNoError : StatusNullPointer;
  }

  // The operands of the pack that starts at element i.
  auto first(int i) const { return loadPack(src1 + i); }
  auto second(int i) const {
    if constexpr (S == Shape::InputAndScalar) {
      return splat(value);
    } else {
      return loadPack(src2 + i);
    }
  }

  static constexpr bool hasSecond = S == Shape::TwoInputs || S == Shape::InputAndScalar;

  template <class Formula>
  auto evaluate(Formula formula, int i) const {
    if constexpr (hasSecond) {
      return formula(first(i), second(i));
    } else {
      return formula(first(i));
    }
  }

  template <class Pack>
  void store(int i, const Pack& result) const {
    if constexpr (S == Shape::TwoOutputs) {
      storePack(dst1 + i, result.first);
      storePack(dst2 + i, result.second);
    } else {
      storePack(dst1 + i, result);
    }
  }

  // A special-case routine on element i. For aligned arrays that do not overlap, such as a Stage's.
  template <class Routine>
  Status evaluateElement(Routine routine, int i) const {
    if constexpr (S == Shape::TwoInputs) {
      return routine(src1[i], src2[i], dst1[i]);
    } else if constexpr (S == Shape::InputAndScalar) {
      return routine(src1[i], value, dst1[i]);
    } else if constexpr (S == Shape::TwoOutputs) {
      return routine(src1[i], dst1[i], dst2[i]);
    } else {
      return routine(src1[i], dst1[i]);
    }
  }
};

template <class In, class Out>
inline auto callOf(const In* src, Out* dst, int len) {
  return Call<Shape::OneInput, In, Out>{src, src, dst, dst, len};
}
template <class T>
inline auto callOf(const T* src1, const T* src2, T* dst, int len) {
  return Call<Shape::TwoInputs, T, T>{src1, src2, dst, dst, len};
}
template <class T>
inline auto callOf(const T* src, T* dst1, T* dst2, int len) {
  return Call<Shape::TwoOutputs, T, T>{src, src, dst1, dst2, len};
}
template <class T>
inline auto callOf(const T* src, const T& value, T* dst, int len) {
  return Call<Shape::InputAndScalar, T, T>{src, src, dst, dst, len, value};
}

// Whether a formula takes one pack of each operand, rather than a whole Block.
template <auto formula, class C, class Pack = decltype(std::declval<C>().first(0))>
constexpr bool takesPacks = C::hasSecond ? std::is_invocable_v<decltype(formula), Pack, Pack>
                                         : std::is_invocable_v<decltype(formula), Pack>;

// The results of the block that starts at element i, one for each of its packs. The formula is called by
// name: `flatten` does not see through a pointer, and would leave calls in the loop.
template <int Width, auto formula, class C>
inline auto evaluateBlock(const C& call, int i) {
  return [&]<int... P>(std::integer_sequence<int, P...>) {
    if constexpr (takesPacks<formula, C> && C::hasSecond) {
      return std::array{formula(call.first(i + P * C::lanes), call.second(i + P * C::lanes))...};
    } else if constexpr (takesPacks<formula, C>) {
      return std::array{formula(call.first(i + P * C::lanes))...};
    } else if constexpr (C::hasSecond) {
      return formula({call.first(i + P * C::lanes)...}, {call.second(i + P * C::lanes)...});
    } else {
      return formula({call.first(i + P * C::lanes)...});
    }
  }
  (std::make_integer_sequence<int, Width / C::lanes>());
}

// What the lanes of a partial pack hold beyond the last element. They are computed and thrown away.
constexpr float LaneFiller = 0.75f;

// A copy of at most `Width` elements of a call, with room for their results. Work on it touches nothing
// outside the caller's arrays, and cannot overwrite a source that is also the destination.
template <class C, int Width>
struct Stage {
  using In = typename C::In;
  using Out = typename C::Out;

  In src1[Width], src2[Width];
  Out dst1[Width], dst2[Width];
  C call;  // on the arrays above

  Stage(const C& whole, int first, int count) : call{src1, src2, dst1, dst2, count, whole.value} {
    copyIn(src1, whole.src1 + first);
    if constexpr (C::shape == Shape::TwoInputs) copyIn(src2, whole.src2 + first);
  }

  void storeResults(const C& whole, int first) const {
    copyElements(whole.dst1 + first, dst1);
    if constexpr (C::shape == Shape::TwoOutputs) copyElements(whole.dst2 + first, dst2);
  }

 private:
  // Each vector of the copy is written by one store, so that the formula's loads of it are served from
  // that store, and do not wait for it to reach the cache as they would after a store of each element.
  void copyIn(In (&to)[Width], const In* from) const {
    const auto filler = std::bit_cast<__m128i>(splat(Scalar<In>(LaneFiller)));
    const int bytes = call.len * int(sizeof(In));
    for (int i = 0; i < int(sizeof to); i += sizeof filler) {
      storeAs(reinterpret_cast<char*>(to) + i,
              loadFirstBytes(reinterpret_cast<const char*>(from) + i, bytes - i, filler));
    }
  }

  template <class T>
  void copyElements(T* to, const T* from) const {
    if (call.len == Width) {
      __builtin_memcpy(static_cast<void*>(to), static_cast<const void*>(from), Width * sizeof(T));
    } else {
      for (int i = 0; i < call.len; ++i) storeAs(to + i, loadAs<std::array<char, sizeof(T)>>(from + i));
    }
  }
};

}  // namespace mthvm
