/*
 * Describes the complex arcsine, arccosine and arctangent. `complexArc` supplies what the three
 * share, and each description adds its reference and its exact cases. Those cases sit on branch
 * cuts, at branch points, at infinities and at NaNs, where the signs of zeros matter.
 */
#include <numbers>

#include "harness/complex_reference.h"

namespace harness {
namespace {

constexpr double Pi = std::numbers::pi;

Family complexArc(const char* name, Reference reference, std::vector<Case> cases) {
  // With every SSE exception listed under `traps` and the guard set to `Untouched`, these settings
  // hold for both types and all three functions, so a change here reaches all of them.
  return {.name = name,
          .types = "32fc 64fc",
          .folder = "invtrig",
          .reference = reference,
          .everyday = {{-4, 4}},
          .hard = hardComplex,
          .guards = {{"*", Guard::Untouched}},
          .traps = {{"*", EverySseException}},
          .cases = cases};
}

// On a cut, the sign of the zero chooses the side.
const Describe complexAsin(
    complexArc("Asin", exactCasin,
               {
                   {"*", {-0.0, 0.0}, {-0.0, 0.0}, 0, everyMode},
                   {"*", {1, -0.0}, {Pi / 2, -0.0}, 0, everyMode},
                   {"*", {1.25, 0.0}, {Pi / 2, std::numbers::ln2}},
                   {"*", {1.25, -0.0}, {Pi / 2, -std::numbers::ln2}},
                   {"*", {-Inf, 1}, {-Pi / 2, Inf}},
                   {"*", {Inf, -Inf}, {Pi / 4, -Inf}},
                   {"*", {0.0, NaN}, {0.0, NaN}},
                   {"*", {SignallingNaN, 1}, {NaN, NaN}},
                   {"32fc", {0x1p-149, -0x1p-140}, {0x1p-149, -0x1p-140}, 0, everyMode},
               }));

// Since acos z = pi/2 - asin z, the imaginary sign is opposite to that of the arcsine: -1.25 + 0i
// gives pi - i ln 2. The ln 2 comes from acosh 1.25 = ln(1.25 + 0.75).
const Describe complexAcos(complexArc("Acos", exactCacos,
                                      {
                                          {"*", {0.0, 0.0}, {Pi / 2, -0.0}, 0, everyMode},
                                          {"*", {1, 0.0}, {0.0, -0.0}, 0, everyMode},
                                          {"*", {-1.25, 0.0}, {Pi, -std::numbers::ln2}},
                                          {"*", {-1.25, -0.0}, {Pi, std::numbers::ln2}},
                                          {"*", {Inf, 1}, {0.0, -Inf}},
                                          {"*", {-Inf, Inf}, {3 * Pi / 4, -Inf}},
                                          {"*", {0.0, NaN}, {Pi / 2, NaN}},
                                          {"*", {NaN, Inf}, {NaN, -Inf}},
                                      }));

// The cuts lie on the imaginary axis beyond ±i, so here the sign of the real zero chooses the
// side: 3i gives +pi/2 or -pi/2. Its imaginary part is atanh(1/3) = ln(2)/2. At ±i themselves the
// result is infinite.
const Describe complexAtan(complexArc("Atan", exactCatan,
                                      {
                                          {"*", {-0.0, 0.0}, {-0.0, 0.0}, 0, everyMode},
                                          {"*", {0.0, 1}, {0.0, Inf}, 0, everyMode},
                                          {"*", {-0.0, -1}, {-0.0, -Inf}, 0, everyMode},
                                          {"*", {0.0, 3}, {Pi / 2, std::numbers::ln2 / 2}},
                                          {"*", {-0.0, 3}, {-Pi / 2, std::numbers::ln2 / 2}},
                                          {"*", {Inf, -1}, {Pi / 2, -0.0}},
                                          {"*", {NaN, Inf}, {NaN, 0.0}},
                                          {"*", {1, NaN}, {NaN, NaN}},
                                      }));

}  // namespace
}  // namespace harness
