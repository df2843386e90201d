/*
 * Describes the functions that round to an integer, and the split into integer and fraction, for
 * the tests and the benchmark. One builder fills in what the rounding functions share and appends
 * common cases; a second adapts it to functions that obey the rounding mode. The constants at
 * namespace scope register their descriptions during static initialisation.
 */
#include <cmath>

#include "harness/family.h"

namespace harness {
namespace {

// floor leaves a whole number, and halving it makes every odd one a tie: a draw of 5.7 gives 5,
// then 2.5. About half of the calls then move the value slightly off.
Arguments nearHalves(Random& random) {
  const double half = random.sign() * std::floor(random.binades(0, random.single ? 25 : 54)) / 2;
  return {random.below(2) ? half : random.near(half)};
}

Family rounding(const char* name, Reference reference, double (*quick)(double),
                std::vector<For<Guard>> guards, std::vector<Case> cases, unsigned traps = 0) {
  for (const double x : {0.0, -0.0, Inf, -Inf}) cases.push_back({"*", {x}, {x}, 0, everyMode});
  cases.push_back({"*", {-SignallingNaN}, {-QuietedNaN}});
  return {.name = name,
          .types = "*",
          .folder = "arith",
          .reference = reference,
          .quick = {quick},
          .everyday = {{-1000, 1000}},
          .thresholds32 = {0.5, 0x1p23},
          .thresholds64 = {0.5, 0x1p52},
          .hard = nearHalves,
          .guards = guards,
          .traps = {{"*", traps}},
          .cases = cases};
}

// The reference rounds to nearest, so the other modes are left to the cases.
Family followingTheCaller(const char* name) {
  Family family = rounding(name, via(mpfr_rint_roundeven), std::rint, {{"*", Guard::FlagsOnly}},
                           {
                               {"*", {2.5}, {2}},
                               {"*", {2.25}, {3}, 0, only<RoundingUp>},
                               {"*", {-2.25}, {-3}, 0, only<RoundingDown>},
                               {"*", {-0.75}, {-0.0}, 0, only<RoundingTowardZero>},
                           },
                           EverySseException);
  // For 2.25 the reference gives 2, but 3 is right when rounding up, so the bound is lifted in
  // such modes.
  family.allowance = [](const Trial& trial, double usual) {
    return trial.environment.roundsToNearest() ? usual : Inf;
  };
  return family;
}

// Must stay above the descriptions that read it, since the objects of a file are initialised in
// the order of their definitions.
const std::vector<For<Guard>> exactOnFloats = {{"32f", Guard::ExactRestore}};

const Describe ceil(rounding("Ceil", via(mpfr_rint_ceil), std::ceil, exactOnFloats, {{"*", {-0.5}, {-0.0}}}));
const Describe floor(rounding("Floor", via(mpfr_rint_floor), std::floor, exactOnFloats,
                              {{"*", {0.5}, {0.0}}}));
const Describe trunc(rounding("Trunc", via(mpfr_rint_trunc), std::trunc, exactOnFloats,
                              {{"*", {-0.7}, {-0.0}}}));
const Describe round(rounding("Round", via(mpfr_rint_round), std::round, {},
                              {{"*", {-0.3}, {-0.0}, 0, everyMode}}));
const Describe rint(followingTheCaller("Rint"));
const Describe nearbyInt(followingTheCaller("NearbyInt"));

// The results are the integer part, then the fraction, which keeps the argument's sign even when
// it is zero. Inf - Inf would be NaN, hence the test for infinity.
const Describe modf({
    .name = "Modf",
    .types = "*",
    .folder = "arith",
    .reference = via(mpfr_modf),
    .quick = {std::trunc, [](double x) { return std::isinf(x) ? 0 : x - std::trunc(x); }},
    .everyday = {{-1000, 1000}},
    .thresholds32 = {0x1p23},
    .thresholds64 = {0x1p52},
    .hard = nearHalves,
    .guards = {{"*", Guard::ExactRestore}},
    .cases =
        {
            {"*", {-3}, {-3, -0.0}, 0, everyMode},
            {"*", {0.75}, {0.0, 0.75}, 0, everyMode},
            {"*", {-0.0}, {-0.0, -0.0}},
            {"*", {-0x1p100}, {-0x1p100, -0.0}},
            {"*", {-Inf}, {-Inf, -0.0}},
            {"*", {SignallingNaN}, {QuietedNaN, QuietedNaN}},
        },
});

}  // namespace
}  // namespace harness
