#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "harness/judge.h"

namespace harness {
namespace {

constexpr double Pi = std::numbers::pi;

// ---- Asin and Acos ----------------------------------------------------------------------------------

std::vector<Case> withDomainErrors(std::vector<Case> cases) {
  cases.insert(cases.end(), {
                                {"32f", {0x1.000002p0}, {DefaultNaN}, StatusDomain, everyMode},
                                {"64f", {0x1.0000000000001p0}, {DefaultNaN}, StatusDomain, everyMode},
                                {"*", {-2}, {DefaultNaN}, StatusDomain},
                                {"*", {Inf}, {DefaultNaN}, StatusDomain},
                                {"*", {-Inf}, {DefaultNaN}, StatusDomain},
                            });
  return cases;
}

// The error of the series swings to its largest near s = 0.2, for a near 0.45 and 0.6, and at the end of
// its interval, s = 1/4, for a around 1/2. There the results, pi/6 and pi/3, also lie just above a power of
// 2, where the roundings of pi/2 and of what is taken from it count the most ulps: most on the outer side of
// 1/2 for the arc sine, on the inner side for the arc cosine. From a relative distance of some 2^-9 to 2^-45
// the error hardly changes with it. Next to 1 the root is of the smallest numbers.
Arguments nearHalfOrOne(Random& random) {
  const double nextToHalf = 0.5 + random.sign() * std::exp2(-random.uniform(10, random.single ? 25 : 46));
  const int kind = random.below(3);
  const double a = kind == 0   ? random.uniform(0.42, 0.62)
                   : kind == 1 ? nextToHalf
                               : 1 - random.binades(-53, -2);
  return {random.sign() * a};
}

const Describe realAsin({
    .name = "Asin",
    .types = "32f 64f",
    .folder = "invtrig",
    .reference = via(mpfr_asin),
    .quick = {[](double x) { return std::abs(x) <= 1 ? std::asin(x) : NaN; }},
    .everyday = {{-1, 1}},
    .thresholds32 = {0.5},
    .thresholds64 = {0.5},
    .hard = nearHalfOrOne,
    .nameTexts = {{"32f_A11 32f_A24", "qsAsin"}},
    .passSignallingNaNs = {{"32f_A11 32f_A24", always}},
    .warnings = {StatusDomain},
    .cases = withDomainErrors({
        {"*", {0.0}, {0.0}, 0, everyMode},
        {"*", {-0.0}, {-0.0}, 0, everyMode},
        {"*", {1}, {Pi / 2}},
        {"*", {-1}, {-Pi / 2}},
        {"32f", {0x1p-149}, {0x1p-149}},
        {"64f", {-0x1p-1074}, {-0x1p-1074}},
        {"32f_A11 32f_A24", {SignallingNaN}, {SignallingNaN}},
        {"32f_A21 64f", {SignallingNaN}, {NaN}},
    }),
});

const Describe realAcos({
    .name = "Acos",
    .types = "32f 64f",
    .folder = "invtrig",
    .reference = via(mpfr_acos),
    .quick = {[](double x) { return std::abs(x) <= 1 ? std::acos(x) : NaN; }},
    .everyday = {{-1, 1}},
    .thresholds32 = {0.5},
    .thresholds64 = {0.5},
    .hard = nearHalfOrOne,
    .warnings = {StatusDomain},
    .cases = withDomainErrors({
        {"*", {1}, {0.0}, 0, everyMode},
        {"*", {-1}, {Pi}},
        {"*", {0.0}, {Pi / 2}},
        {"*", {-0.0}, {Pi / 2}},
        {"*", {SignallingNaN}, {NaN}},
    }),
});

// ---- Atan -------------------------------------------------------------------------------------------

const Describe realAtan({
    .name = "Atan",
    .types = "32f 64f",
    .folder = "invtrig",
    .reference = via(mpfr_atan),
    .quick = {std::atan},
    .everyday = {{-10, 10}},
    .thresholds32 = {0.4375, 0.72, 2.29, 0x1p126},
    .thresholds64 = {0.4375, 0.6875, 1.1875, 2.4375, 0x1p126, 0x1.fffffep127},
    .hard = [](Random& random) { return Arguments{random.uniform(0.35, 2.6)}; },
    .positional = "32f_A21",
    .followsX87 = "32f_A21",
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {Inf}, {Pi / 2}},
            {"*", {-Inf}, {-Pi / 2}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {-0x1p127}, {-Pi / 2}},
            {"64f", {-1e300}, {-Pi / 2}},
            {"A21 A24", {0x1p-149}, {0x1p-149}},
            {"A50 A53", {0x1p-1074}, {0x1p-1074}},
        },
});

// ---- Atan2 and Arg ----------------------------------------------------------------------------------

// A ratio where a kernel changes its break point or takes a short cut, or any other, at any scale.
Arguments hardPoint(Random& random) {
  constexpr double ratios[] = {0x1p-54, 0.125, 0.375, 0.4375, 0.5,    0.6875, 0.72,  1,
                               1.1875,  1.5,   1.75,  2,      2.4375, 2.6875, 0x1p54};
  const int top = random.single ? 127 : 1023;
  const double x = random.below(2) ? random.binades(-20, 20) : std::abs(random.anyFinite());
  const double ratio = random.below(2)   ? random.near(ratios[random.below(std::size(ratios))])
                       : random.below(4) ? random.binades(-60, 60)
                                         : random.binades(-top - 4, -top + 10);
  return {random.sign() * ratio * x, random.sign() * x};
}

// The limits that the header states. What is flushed is smaller than the smallest normal number, and is a
// part of an operand, of its reciprocal or of the result.
double nextToUnderflow(const Trial& trial, double usual) {
  const Function& f = trial.function;
  const auto [smaller, larger] = std::minmax({std::abs(trial.arguments[0]), std::abs(trial.arguments[1])});
  const double result = std::abs(trial.exact[0]), normal = f.isSingle() ? FLT_MIN : DBL_MIN;
  const bool flushes = trial.environment.flushesToZero(), zeroes = trial.environment.denormalsAreZero();

  if (smaller < normal && flushes && !zeroes) return Inf;
  if (smaller >= normal && (flushes || zeroes) && f.isIn("A24 A53")) {
    const double lost = 4 * normal / std::max(std::min({smaller, 1 / larger, result}), normal);
    usual += lost * (f.isSingle() ? 0x1p24 : 0x1p53);
  }
  return f.isIn("A53") && result < 0x1p-1020 ? 2 * usual : usual;
}

// Arguments (y, x). Each case is also tried below the real axis.
std::vector<Case> angleCases() {
  std::vector<Case> cases = {
      {"*", {0.0, 0.0}, {0.0}, 0, everyMode},
      {"*", {0.0, 5}, {0.0}, 0, everyMode},
      {"*", {3, Inf}, {0.0}, 0, everyMode},
      {"*", {0.0, -0.0}, {Pi}},
      {"*", {0.0, -5}, {Pi}},
      {"*", {3, -Inf}, {Pi}},
      {"*", {0x1p-100, -1}, {Pi}},
      {"*", {7, 0.0}, {Pi / 2}},
      {"*", {7, -0.0}, {Pi / 2}},
      {"*", {Inf, -3}, {Pi / 2}},
      {"*", {Inf, Inf}, {Pi / 4}},
      {"*", {Inf, -Inf}, {3 * Pi / 4}},
      {"A24 A53", {1, 1}, {Pi / 4}},
      {"32f 32fc", {0x1p-149, 1}, {0x1p-149}},
      {"64f 64fc", {0x1p-1074, 1}, {0x1p-1074}},
      {"32f 32fc", {0x1p-120, 0x1p120}, {0.0}, 0, only<RoundingDown>},
      {"64f 64fc", {0x1p-600, 0x1.1p600}, {0.0}, 0, only<RoundingDown>},
      {"64f 64fc", {0x1p-1070, 0x1p-1073}, {Close}},
      {"64f 64fc", {0x1p-980, -0x1p-1074}, {Pi / 2}},
      {"64f 64fc", {0x1p255, 0x1.8p255}, {Close}, 0, everyMode},
      {"64f 64fc", {0x1p255, 0x1.6a09e667f3bccp255}, {Close}, 0, everyMode},
      {"64f 64fc", {0x1.6a09e667f3bcep-256, 0x1.6a09e667f3bcep-256}, {Close}, 0, everyMode},
  };
  for (Case c : std::vector(cases)) {
    c.arguments[0] = -c.arguments[0];
    if (c.results[0] != Close) c.results[0] = -c.results[0];
    cases.push_back(c);
  }
  cases.insert(cases.end(), {
                                {"*", {SignallingNaN, 0.0}, {QuietedNaN}},
                                {"*", {Inf, SignallingNaN}, {QuietedNaN}},
                                {"*", {1, NaN}, {NaN}},
                                {"*", {NaN, 1}, {NaN}},
                                {"32f 32fc 64fc A26", {SignallingNaN, NaN}, {QuietedNaN}},
                            });
  return cases;
}

const Family atan2Family = {
    .name = "Atan2",
    .types = "32f 64f",
    .folder = "invtrig",
    .reference = via(mpfr_atan2),
    .everyday = {{-10, 10}},
    .thresholds32 = {0x1p-125, 0x1p123},
    .thresholds64 = {0x1p-1020, 0x1.6a09e667f3bcdp-256, 0x1.6a09e667f3bcdp255, 0x1p993},
    .hard = hardPoint,
    .allowance = nextToUnderflow,
    .positional = "64f_A50 64f_A53",
    .cases = angleCases(),
};

Arguments swapped(Arguments x) { return {x[1], x[0]}; }

// Arg takes the same two numbers in the other order.
Family argFamily() {
  Family family = atan2Family;
  family.name = "Arg";
  family.types = "32fc 64fc";
  family.reference = via(mpc_arg);
  family.hard = [](Random& random) { return swapped(hardPoint(random)); };
  for (Case& c : family.cases) c.arguments = swapped(c.arguments);
  return family;
}

const Describe atan2(atan2Family);
const Describe arg(argFamily());

}  // namespace
}  // namespace harness
