// What log10 x on floats at every level shares: log10 2 in parts, and the special elements.
#pragma once

#include "explog/log10.h"

namespace mthvm {
// Internal to each unit that includes it, which uses these as it would its own.
namespace {

constexpr struct {
  float whole = 0x1.344136p-2f;
  float high = 0x1.3442p-2f, low = -0x1.95ecp-19f;  // e * high is exact
} log10Of2;

struct Subnormal {
  static constexpr auto& table = Log10Table65f;
  static constexpr int shift = 40;
  static constexpr float splitter = 0x1p13f, ofTwoHigh = 0x1.34p-2f, ofTwoLow = 0x1.04d428p-12f;
  static constexpr float slope[] = {-0x1.56bb5cp-59f, 0x1.54b7fap-52f, -0x1.593316p-45f, 0x1.67ce02p-38f,
                                    -0x1.86a772p-31f, 0x1.c46cccp-24f, -0x1.26bab4p-16f, -0x1.fep-1f};
};

constexpr auto ownLog10Special_32f = log10Special<Subnormal, float>;

}  // namespace
}  // namespace mthvm
