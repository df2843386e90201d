// What sinh on doubles at A50 and at A53 share: the scales of e^y/2 and e^-y/2 from the number of steps.
#pragma once

#include "hyperbolic/addition.h"

namespace mthvm::hyperbolic {
// Internal to each unit that includes it, which inlines it as it would a function of its own.
namespace {

// With k = N n + j, e^y/2 is row j of a table of 2^(j/N) times 2^(n - 1), and e^-y/2 is row N - j times
// 2^(-n - 2). For j = 0 that row holds 1 and the power is 2^(-n - 1). All this needs k <= 1022 N.
template <int StepBits>
Halves<F64x2> scalesOf(U64x2 k) {
  return {fromBits(bits(0.5) + octaves<StepBits>(k)), fromBits(bits(0.5) + octaves<StepBits>(-k))};
}

}  // namespace
}  // namespace mthvm::hyperbolic
