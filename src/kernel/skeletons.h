// The loops of all kernels. A skeleton checks the arguments, guards the floating-point environment, walks
// the arrays in blocks, and reports. A kernel gives it two things.
//
// A formula takes one pack of each operand (packs.h) and returns the pack of results, as a Checked if some
// lanes can be beyond its range:
//
//   Checked<F32x4> formula(F32x4 x);
//
// A special-case routine computes one element and returns its warning, or 0. It gets its operands and
// results by reference, so that a signalling NaN keeps its bits. Where the formula has run on the
// element, the result holds the formula's value on entry.
//
//   Status routine(const float& x, float& result);
//
// Blocks without a special lane go through a loop that holds nothing else. The others, and what is left
// at either end of the arrays, take a detour; the skeletons differ only in that.
#pragma once

#include "kernel/call.h"
#include "kernel/fp_env.h"
#include "kernel/report.h"

#define KERNEL MTHVM_CALL

namespace mthvm {

struct Options {
  // Reports with the family's name text. Without one the kernel gets a KernelNameSlot of its own.
  NameHelper name = {};
  // A prologue takes the elements before the first 16-byte boundary of the first source.
  bool aligned = false;
  // The elements after the last block take the detour one by one, and so cannot affect each other.
  bool tailOneByOne = false;
  // Within a block, the elements with this warning are reported before all others.
  Status reportedFirst = StatusNoError;
};

// ---- Detours ----------------------------------------------------------------------------------------
// `prepare` does the vector work on a staged call, and returns a bit for each element that is to go to
// `routine` afterwards. A detour is `perLane` where a lane that the formula does not flag keeps the
// formula's value, whatever the other lanes hold.

// No vector work: the routine computes every element.
template <auto special>
struct EveryElement {
  static constexpr auto routine = special;

  template <int Width, class C>
  static unsigned prepare(const C&) {
    return ~0u;
  }
};

// The formula computes every element, and the routine the special ones again.
template <auto formula, auto special = nullptr>
struct SpecialLanes {
  static constexpr auto routine = special;
  static constexpr bool perLane = true;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    unsigned flagged = 0;
    const auto finish = [&](int i, const auto& result) {
      call.store(i, valueOf(result));
      flagged |= laneBits(specialOf(result)) << i;
    };
    if constexpr (takesPacks<formula, C>) {
      for (int i = 0; i < call.len; i += C::lanes) finish(i, call.evaluate(formula, i));
    } else {
      const auto results = evaluateBlock<Width, formula>(call, 0);
      for (int i = 0; i < Width; i += C::lanes) finish(i, results[i / C::lanes]);
    }
    return flagged;
  }
};

// The lanes beyond the range of `formula` take the value of a second formula, `wide`, and those that are
// special to that one too go to the routine.
template <auto formula, auto wide, auto special = nullptr>
struct WideLanes {
  static constexpr auto routine = special;
  static constexpr bool perLane = true;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    unsigned flagged = 0;
    for (int i = 0; i < call.len; i += C::lanes) {
      auto [value, beyond] = call.evaluate(formula, i);
      if (laneBits(beyond)) {
        const auto second = call.evaluate(wide, i);
        value = select(beyond, valueOf(second), value);
        flagged |= laneBits(beyond & specialOf(second)) << i;
      }
      call.store(i, value);
    }
    return flagged;
  }
};

// The same, but one lane beyond the range sends its whole block through `wide`.
template <auto formula, auto wide, auto special = nullptr>
struct WideBlock {
  static constexpr auto routine = special;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    if (SpecialLanes<formula>::template prepare<Width>(call) == 0) return 0;
    return SpecialLanes<wide>::template prepare<Width>(call);
  }
};

// ---- The engine -------------------------------------------------------------------------------------
// All arithmetic is in the two functions that are never inlined, out of reach of the guard's barriers.

// Computes and stores whole blocks from element i on, and returns the index at which it had to stop.
template <int Width, auto formula, class C>
[[gnu::noinline, gnu::flatten]] int ordinaryBlocks(const C& arguments, int i) {
  const C call = arguments;  // a copy that no store can alias
  for (const int last = call.len - Width; i <= last; i += Width) {
    const auto results = evaluateBlock<Width, formula>(call, i);
    const bool stored = [&]<int... P>(std::integer_sequence<int, P...>) {
      if constexpr (requires { results[0].special; }) {
        if (laneBits((results[P].special | ...))) [[unlikely]]
          return false;
      }
      (call.store(i + P * C::lanes, valueOf(results[P])), ...);
      return true;
    }
    (std::make_integer_sequence<int, Width / C::lanes>());
    if (!stored) break;
  }
  return i;
}

// `Owner` is any type that no other kernel uses.
template <NameHelper name, class Owner, class C>
inline void report(const C& call, Status code, int index) {
  if constexpr (name.text[0] == 0) {
    static constexpr KernelNameSlot slot;
    ownErrorHook(code, index, call.src1, call.src2, call.dst1, call.dst2, slot.text);
  } else {
    name(code, index, call.src1, call.src2, call.dst1, call.dst2);
  }
}

// Computes, stores and reports `count` elements from `first` on, a block at most.
template <int Width, class Detour, Options options, class Owner, class C>
[[gnu::noinline]] void detour(const C& call, int first, int count, Status& status) {
  Stage<C, Width> stage(call, first, count);
  [[maybe_unused]] const unsigned flagged = Detour::template prepare<Width>(stage.call);

  if constexpr (std::is_null_pointer_v<decltype(Detour::routine)>) {
    stage.storeResults(call, first);
  } else {
    Status codes[Width];
    unsigned warned = 0, early = 0;
    for (unsigned rest = flagged & (~0u >> (32 - count)); rest != 0; rest &= rest - 1) {
      const int lane = std::countr_zero(rest);
      codes[lane] = stage.call.evaluateElement(Detour::routine, lane);
      if (codes[lane] == StatusNoError) continue;
      (codes[lane] == options.reportedFirst ? early : warned) |= 1u << lane;
    }
    stage.storeResults(call, first);

    while (early | warned) {
      unsigned& rest = early ? early : warned;
      const int lane = std::countr_zero(rest);
      rest &= rest - 1;
      status = codes[lane];
      report<options.name, Owner>(call, status, first + lane);
    }
  }
}

// Runs `body`, which returns the status, between the argument checks and the exit of the guard. A body
// that takes a number gets MXCSR as the caller had it, which the guard has read.
template <SseForm Sse, X87Form X87, class C, class Body>
inline Status guarded(const C& call, Body body) {
  if (const Status error = call.check()) return error;
  const FpEnvGuard<Sse, X87> guard;
  if constexpr (std::is_invocable_v<Body, uint32_t>) {
    static_assert(Sse.sets != 0, "a guard that sets nothing does not read MXCSR");
    return body(guard.sse.callers);
  } else {
    return body();
  }
}

// The blocks of the general skeleton, within the guard. `Redo` is the detour of a block with a special
// lane, `Ends` that of the elements before the first block and after the last.
template <int Width, auto formula, class Redo, class Ends, Options options, class Owner, class C>
inline Status runBlocks(const C& call) {
  Status status = StatusNoError;
  int i = 0;
  if constexpr (options.aligned) {
    i = -reinterpret_cast<uintptr_t>(call.src1) % 16 / sizeof *call.src1;
    if (i > call.len) i = call.len;
    if (i > 0) detour<Width, Ends, options, Owner>(call, 0, i, status);
  }
  for (; (i = ordinaryBlocks<Width, formula>(call, i)) <= call.len - Width; i += Width) {
    detour<Width, Redo, options, Owner>(call, i, Width, status);
  }
  // The whole packs of the tail give the detour's results without a copy, as long as none is flagged.
  // Only the elements from the first flagged pack on take the detour, which reports as it did.
  if constexpr (Width > C::lanes && requires { requires Ends::perLane; } && takesPacks<formula, C>) {
    if (call.len - i >= C::lanes) i = ordinaryBlocks<C::lanes, formula>(call, i);
  }
  for (const int step = options.tailOneByOne ? 1 : call.len - i; i < call.len; i += step) {
    detour<Width, Ends, options, Owner>(call, i, step, status);
  }
  return status;
}

// The general skeleton.
template <SseForm Sse, X87Form X87, int Width, auto formula, class Redo, class Ends,
          Options options = Options{}>
inline Status runKernel(const auto&... arguments) {
  struct Owner;
  const auto call = callOf(arguments...);
  return guarded<Sse, X87>(call, [&] { return runBlocks<Width, formula, Redo, Ends, options, Owner>(call); });
}

// The formula and detours of runBlocks.
template <auto formula, class Redo, class Ends = Redo>
struct Blocks {
  template <int Width, Options options, class Owner, class C>
  static Status run(const C& call) {
    return runBlocks<Width, formula, Redo, Ends, options, Owner>(call);
  }
};

// For a formula whose guard against flushing matters only in some states: `Plain` runs where the caller's
// MXCSR rounds to nearest on gradual underflow, and `Guarded` elsewhere. Both are Blocks.
template <SseForm Sse, X87Form X87, int Width, class Plain, class Guarded, Options options = Options{}>
inline Status byStateKernel(const auto&... arguments) {
  struct Owner;
  const auto call = callOf(arguments...);
  return guarded<Sse, X87>(call, [&](uint32_t callers) {
    if (callers & mxcsr::NotNearestOrGradual) [[unlikely]]
      return Guarded::template run<Width, options, Owner>(call);
    return Plain::template run<Width, options, Owner>(call);
  });
}

// ---- The skeletons ----------------------------------------------------------------------------------
// Each takes the kernel's arguments as they come. `Width` is the number of elements in a block.

// BlockKernel: a block with a special lane, and the tail, go to the routine element by element.
template <SseForm Sse, X87Form X87, int Width, auto formula, auto special, Options options = Options{}>
inline Status blockKernel(const auto&... arguments) {
  using Detour = EveryElement<special>;
  return runKernel<Sse, X87, Width, formula, Detour, Detour, options>(arguments...);
}

// LaneKernel: the formula computes everything, and only its special lanes go to the routine. A formula
// that has none needs no routine.
template <SseForm Sse, X87Form X87, int Width, auto formula, auto special = nullptr,
          Options options = Options{}>
inline Status laneKernel(const auto&... arguments) {
  using Detour = SpecialLanes<formula, special>;
  return runKernel<Sse, X87, Width, formula, Detour, Detour, options>(arguments...);
}

// The commonest LaneKernel: the standard guard, no x87 work, an alignment prologue and no name text.
template <int Width, auto formula, auto special = nullptr>
inline Status alignedKernel(const auto&... arguments) {
  constexpr Options options = {.aligned = true};
  return laneKernel<FpEnvStandard, X87Untouched, Width, formula, special, options>(arguments...);
}

// A LaneKernel with a second, slower formula between the fast one and the routine.
template <SseForm Sse, X87Form X87, int Width, auto formula, auto wide, auto special = nullptr,
          Options options = Options{}>
inline Status twoRangeKernel(const auto&... arguments) {
  using Detour = WideLanes<formula, wide, special>;
  return runKernel<Sse, X87, Width, formula, Detour, Detour, options>(arguments...);
}

// The same, but a whole block takes the slower formula if one of its lanes needs it.
template <SseForm Sse, X87Form X87, int Width, auto formula, auto wide, auto special = nullptr>
inline Status wideBlockKernel(const auto&... arguments) {
  using Detour = WideBlock<formula, wide, special>;
  return runKernel<Sse, X87, Width, formula, Detour, Detour, Options{.tailOneByOne = true}>(arguments...);
}

// A LaneKernel or BlockKernel whose ordinary blocks go through a loop of the kernel's own, where the
// formula cannot take packs as they come. `blocks(call, i)` computes and stores the blocks of `Width`
// elements from element i on, up to the first block that is to take the detour, and returns its index.
template <SseForm Sse, X87Form X87, int Width, auto blocks, class Detour, Options options = Options{}>
inline Status ownLoopKernel(const auto&... arguments) {
  struct Owner;
  const auto call = callOf(arguments...);
  return guarded<Sse, X87>(call, [&] {
    Status status = StatusNoError;
    int i = 0;
    for (; (i = blocks(call, i)) <= call.len - Width; i += Width) {
      detour<Width, Detour, options, Owner>(call, i, Width, status);
    }
    if (i < call.len) detour<Width, Detour, options, Owner>(call, i, call.len - i, status);
    return status;
  });
}

// No fast loop: the arrays take the detour, in chunks of up to 32 elements.
template <SseForm Sse, X87Form X87, int Width, class Detour, Options options = Options{}>
inline Status chunkKernel(const auto&... arguments) {
  struct Owner;
  const auto call = callOf(arguments...);
  return guarded<Sse, X87>(call, [&] {
    Status status = StatusNoError;
    for (int left = call.len; left > 0; left -= Width) {
      detour<Width, Detour, options, Owner>(call, call.len - left, left < Width ? left : Width, status);
    }
    return status;
  });
}

// No vectors: the routine computes every element, in index order.
template <SseForm Sse, X87Form X87, auto routine, Options options = Options{}>
inline Status scalarKernel(const auto&... arguments) {
  struct Owner;
  const auto call = callOf(arguments...);
  return guarded<Sse, X87>(
      call, [&]() __attribute__((noinline)) {
        Status status = StatusNoError;
        for (int i = 0; i < call.len; ++i) {
          Stage<std::remove_const_t<decltype(call)>, 1> stage(call, i, 1);
          const Status code = stage.call.evaluateElement(routine, 0);
          stage.storeResults(call, i);
          if (code != StatusNoError) report<options.name, Owner>(call, status = code, i);
        }
        return status;
      });
}

}  // namespace mthvm
