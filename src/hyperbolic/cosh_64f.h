// What cosh on doubles at every level shares: the range in which its vectors are taken.
#pragma once

#include "kernel/lanes.h"

namespace mthvm::hyperbolic {
// Internal to each unit that includes it, which inlines it as it would a function of its own.
namespace {

// Below 707.7001953125 e^-y/2 is a normal number, so the octaves can go straight into the exponent fields.
U64x2 beyondFastRange(F64x2 x) { return magnitudeAbove(x, highWord(0x1.61d9ap9) - 1); }

}  // namespace
}  // namespace mthvm::hyperbolic
