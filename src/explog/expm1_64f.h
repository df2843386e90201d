// What e^x - 1 on doubles at every level shares: the step ln 2/128, its table and polynomial.
#pragma once

#include "explog/expm1.h"
#include "kernel/exp2_tables.h"

namespace mthvm {
// Internal to each unit that includes it, which uses these as it would its own.
namespace {

constexpr struct Constants {
  static constexpr double lastFast = 0x1.61da04cbafe43p9;  // 707.70327135170407, just below 1021 ln 2
  static constexpr double stepsPerUnit = 0x1.71547652b82fep7, step = 0x1.62e42fefa39efp-8;
  static constexpr double stepHigh = 0x1.62e42fef8p-8, stepLow = 0x1.1cf79abc9e3b4p-43;
  static constexpr double c2 = 0x1.ffffffffffe5cp-2, c3 = 0x1.555555555541dp-3;
  static constexpr double c4 = 0x1.55555c2a9c0f3p-5, c5 = 0x1.1111168877f38p-7;
  static constexpr auto& table = Exp2HalfTable128d;

  static F64x2 curvature(F64x2 r) { return (c5 * r + c4) * (r * r) + (c3 * r + c2); }
} k;

}  // namespace
}  // namespace mthvm
