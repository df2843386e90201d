// The floating-point environment of a call: what a kernel sets on entry and puts back on exit.
#pragma once

#include <xmmintrin.h>

#include <cstdint>
#include <type_traits>

namespace mthvm {

namespace mxcsr {

constexpr uint32_t ErrorFlags = 0x001F;  // every flag but inexact
constexpr uint32_t Inexact = 0x0020;
constexpr uint32_t AllMasks = 0x1F80;
constexpr uint32_t RoundDown = 0x2000;
constexpr uint32_t RoundUp = 0x4000;
constexpr uint32_t RoundTowardZero = 0x6000;
constexpr uint32_t Rounding = 0x6000;  // the field that holds the mode
constexpr uint32_t DenormalsAreZero = 0x0040;
constexpr uint32_t FlushToZero = 0x8000;
// Where none of these is set, the arithmetic rounds to nearest, on gradual underflow.
constexpr uint32_t NotNearestOrGradual = Rounding | DenormalsAreZero | FlushToZero;

inline uint32_t read() {
  uint32_t value;
  asm volatile("stmxcsr %0" : "=m"(value) : : "memory");
  return value;
}

inline void load(uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value) : "memory"); }

inline bool roundsToNearest() { return (read() & Rounding) == 0; }

}  // namespace mxcsr

namespace x87 {

inline uint16_t readControl() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

inline void loadControl(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

// Whether the overflow flag is raised.
inline bool overflowed() {
  uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status) : : "memory");
  return status & 0x08;
}

// FNCLEX is slow and there is seldom a flag to clear, so look first.
inline void clearFlags() {
  uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status) : : "memory");
  if (status & 0xFF) asm volatile("fnclex" : : : "memory");
}

}  // namespace x87

// What a kernel does with MXCSR.
struct SseForm {
  uint32_t sets;  // the bits that are set for the call; if that is a change, the exit undoes it exactly
  enum { Nothing, ClearFlags, Restore } otherwise;  // the exit when the caller had them all set
};

constexpr SseForm FpEnvStandard = {mxcsr::AllMasks, SseForm::ClearFlags};
constexpr SseForm FpEnvFlagsOnly = {0, SseForm::ClearFlags};
constexpr SseForm FpEnvUntouched = {0, SseForm::Nothing};
constexpr SseForm FpEnvExactRestore(uint32_t rounding) {
  return {mxcsr::AllMasks | rounding, SseForm::Restore};
}

// What a kernel does with the x87 control word: the bits of `fields` hold `value` for the call.
struct X87Form {
  uint16_t fields, value;
};

constexpr X87Form X87Untouched = {0, 0};
constexpr X87Form X87MaskAll = {0x03F, 0x03F};
constexpr X87Form X87Precision64Mode = {0xF3F, 0x33F};  // these two also round to nearest and mask all
constexpr X87Form X87Precision53Mode = {0xF3F, 0x23F};

// GCC moves arithmetic across the instructions that load a control register. Whatever is computed in
// the lifetime of one of these guards must therefore be in a function that is not inlined.

template <X87Form Form>
struct X87Guard {
  const uint16_t callers = Form.fields ? x87::readControl() : 0;

  bool changes() const { return (callers & Form.fields) != Form.value; }

  X87Guard() {
    if (changes()) x87::loadControl((callers & ~Form.fields) | Form.value);
  }
  ~X87Guard() {
    x87::clearFlags();  // first, or unmasking a raised flag would trap in the caller
    if (changes()) x87::loadControl(callers);
  }
};

template <SseForm Form>
struct SseGuard {
  const uint32_t callers = Form.sets ? mxcsr::read() : 0;

  bool changes() const { return (callers & Form.sets) != Form.sets; }

  SseGuard() {
    if (changes()) mxcsr::load(callers | Form.sets);
  }
  ~SseGuard() {
    if (changes() || Form.otherwise == SseForm::Restore) {
      mxcsr::load(callers);
    } else if (Form.otherwise == SseForm::ClearFlags && (callers & mxcsr::Inexact)) {
      mxcsr::load(callers & ~mxcsr::ErrorFlags);  // the usual case, and it spares a slow second reading
    } else if (Form.otherwise == SseForm::ClearFlags) {
      const uint32_t now = mxcsr::read();
      if (now & mxcsr::ErrorFlags) mxcsr::load(now & ~mxcsr::ErrorFlags);
    }
  }
};

template <SseForm Sse, X87Form X87>
struct FpEnvGuard {
  SseGuard<Sse> sse;
  X87Guard<X87> x87;
};

// Some formulas give -0 for an exact zero only when rounding down: there a sum of zeros of opposite signs
// is -0, in every other mode +0. Where a kernel mends that zero, the mended and the plain formula agree
// bit for bit in the other modes, and the mending can be left to the calls that round down.
// `kernel(mended)` runs the whole call, with the mended formula where `mended` is true. The mode is told by
// that very sum, 1 - 1, which is quicker than reading MXCSR: a kernel that takes this choice keeps the
// caller's rounding, so that the sum may fall on either side of the guard.
template <class Kernel>
inline auto mendedWhenRoundingDown(Kernel kernel) {
  __m128 one = _mm_set_ss(1.0f);
  asm("" : "+x"(one));  // unknown to the compiler, which would work out the sum as if rounding to nearest
  if (_mm_movemask_ps(_mm_sub_ss(one, one)) & 1) [[unlikely]]
    return kernel(std::true_type{});
  return kernel(std::false_type{});
}

}  // namespace mthvm
