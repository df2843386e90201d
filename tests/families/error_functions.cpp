/*
 * Describes the error function, its complement, the normal distribution function and the inverses
 * of all three. The forward functions take their references from MPFR. The inverses share one
 * solver, which gets both x and 1 - x: `quickRoot` finds a root in double precision and `root`
 * refines it with MPFR. The wrappers `erfInv` and `erfcInv` map an argument onto that pair and
 * restore the sign, and the inverse normal is a scaled `erfcInv`.
 */
#include <cfloat>
#include <cmath>
#include <numbers>

#include "harness/family.h"

namespace harness {
namespace {

// More than the 64 significant bits of an x87 `long double`, so that rounding in the intermediate
// steps hardly reaches the returned value.
constexpr int WorkingBits = 96;
constexpr long double Root2 = std::numbers::sqrt2_v<long double>;
constexpr double SlopeAtZero = 2 * std::numbers::inv_sqrtpi;

// ---- References -------------------------------------------------------------------------------------

Exact cdfNorm(const Arguments& x) {
  // Computes erfc(-x / sqrt 2) / 2. Using erfc rather than 1 + erf keeps the digits of the tiny
  // results for very negative x. The final halving is exact.
  Big t(0.5, WorkingBits), y;
  mpfr_sqrt(t, t, MPFR_RNDN);
  mpfr_mul_d(t, t, -x[0], MPFR_RNDN);
  mpfr_erfc(y, t, MPFR_RNDN);
  return {y.rounded() / 2};
}

// The z >= 0 with erf z = x and erfc z = y, for x + y = 1. Only the smaller of the two needs to be exact.
double quickRoot(double x, double y) {
  // The negated test also catches a NaN. So y = 0 gives the pole, while arguments outside the
  // domain end as NaN: erfInv(1.5) arrives here with y = -0.5.
  if (!(y > 0)) return y == 0 ? Inf : NaN;
  // So near 0, erf z equals its slope times z to double precision, as the next term is smaller by
  // a factor of about z^2 / 3. This also returns 0 for x = 0.
  if (x < 0x1p-27) return x / SlopeAtZero;

  // w = -ln(1 - x^2) is z^2 * 4/pi near 0, and z^2 + ln(z^2 * pi/4)/2 far out. The guess has both limits.
  const double w = x < 0.5 ? -std::log1p(-x * x) : -std::log(y * (2 - y));
  // For small w the logarithm is about 0.4292 w, so z^2 is w - 0.2146 w = 0.7854 w, which is pi/4
  // times w. For large w its argument grows like 0.7854 w, which gives the other limit.
  double z = std::sqrt(w - std::log1p(w * (0.4292 * 8 + 0.7854 * w) / (8 + w)) / 2);
  // A subnormal y has too few digits for the iteration, so the guess is returned as it is and
  // `root` does the rest.
  for (double step = 1; std::abs(step) > 1e-5 && y >= DBL_MIN;) {  // Halley's method
    // Both differences equal erf z - x, because y - erfc z = (1 - x) - (1 - erf z). The form is
    // chosen so that the smaller of x and y is compared directly, without cancellation against 1.
    const double newton = (x < 0.5 ? std::erf(z) - x : y - std::erfc(z)) / (SlopeAtZero * std::exp(-z * z));
    // The second derivative of erf is -2z times the first, which reduces Halley's correction to
    // this one division.
    step = newton / (1 + z * newton);
    z -= step;
  }
  return z;
}

// The same by Newton's method in MPFR. Usually one step is enough.
long double root(double x, double y) {
  const double guess = quickRoot(x, y);
  // A pole or a NaN cannot be refined, and at x = 0 the guess is already exact.
  if (!std::isfinite(guess) || x == 0) return guess;

  Big z(guess, WorkingBits), value(0, WorkingBits);
  // Newton's method roughly squares the relative error, so after a step below 0x1p-40 the
  // remaining error is far below the last bit of a double. The initial step of 1 makes sure that
  // at least one step is taken.
  for (long double step = 1; std::abs(step) > 0x1p-40L * z.rounded();) {
    (x < 0.5 ? mpfr_erf : mpfr_erfc)(value, z, MPFR_RNDN);
    mpfr_sub_d(value, value, x < 0.5 ? x : y, MPFR_RNDN);
    // A `long double` is enough for the slope, since it only scales a small correction; the
    // residual above carries the precision.
    const long double slope =
        2 * std::numbers::inv_sqrtpi_v<long double> * std::exp(-z.rounded() * z.rounded());
    // erfc falls where erf rises, hence the negative slope.
    step = value.rounded() / (x < 0.5 ? slope : -slope);
    mpfr_set_ld(value, step, MPFR_RNDN);
    mpfr_sub(z, z, value, MPFR_RNDN);
  }
  return z.rounded();
}

template <auto solve>
auto erfInv(double x) {
  // erf is odd, so the solver sees only |x|, and `copysign` also keeps -0.0. For |x| from 0.5 to
  // 1, the subtraction 1 - |x| is exact, and below 0.5 the solver relies on x instead.
  return std::copysign(solve(std::abs(x), 1 - std::abs(x)), x);
}

template <auto solve>
auto erfcInv(double x) {
  // Uses erfcInv(x) = -erfcInv(2 - x) above 1, so that the solver gets a root that is not
  // negative: 1.75 becomes -solve(0.75, 0.25). At 1 it returns +0, and at 2 it returns -Inf.
  return x > 1 ? -solve(x - 1, 2 - x) : solve(1 - x, x);
}

// ---- Hard arguments ---------------------------------------------------------------------------------

// Anywhere in [low, high], half of them next to a point at which a grid of tabulated values changes its row.
auto betweenRows(Interval single, Interval twice) {
  return [=](Random& random) -> Arguments {
    const auto [low, high] = random.single ? single : twice;
    const double x = random.uniform(low, high);
    // The points are multiples of 1/512: 0.013 * 512 is 6.656, which rounds to 7, and the argument
    // lands next to 7/512 = 3.5/256, one of the thresholds of erf.
    return {random.below(2) ? x : random.near(std::round(x * 512) / 512)};
  };
}

// A distance from a pole, in any row of the tables of the inverse functions or a little beyond.
double fromPole(Random& random) { return random.binades(random.single ? -27 : -56, -1); }

// ---- The families -----------------------------------------------------------------------------------

const Describe erf({
    .name = "Erf",
    .types = "32f 64f",
    .folder = "special",
    .reference = via(mpfr_erf),
    .quick = {std::erf},
    .everyday = {{-4, 4}},
    .thresholds32 = {0x1p-48, 0x1p-32, 1.0 / 256, 3.5 / 256, 3.9296875},
    .thresholds64 = {0x1p-256, 1.0 / 256, 3.5 / 128, 5.9921875},
    .hard = betweenRows({-0.1, 0.1}, {-6, 6}),
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {Inf}, {1}},
            {"*", {-Inf}, {-1}},
            {"A11 A21 A26 A50", {-7}, {-1}, 0, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            // The nearest grid point must be taken whichever way the caller rounds.
            {"*", {0.013}, {Close}, 0, everyRounding},
            {"*", {1e-20}, {Close}, 0, everyRounding},
        },
});

// The underflow status begins where the result drops below the least normal number, not where it
// becomes zero. For singles, erfc passes 0x1p-126 between 9.19454861 and 9.19454956; for doubles,
// two neighbouring arguments near 26.54 enclose the crossing of 0x1p-1022.
const Describe erfc({
    .name = "Erfc",
    .types = "32f 64f",
    .folder = "special",
    .reference = via(mpfr_erfc),
    .quick = {std::erfc},
    .everyday = {{-4, 8}},
    .thresholds32 = {0x1p-6, 0.25, 3.83250666, 9.19454956, 10.0541954},
    .thresholds64 = {0.25, 5.86, 26.543258454250978, 27.226017111108366, 27.226028442382812},
    .hard = betweenRows({0, 10.5}, {0, 28}),
    .nameTexts = {{"32f", "qsErfc"}, {"64f", "qdErfc"}},
    .positional = "32f_A21 32f_A24",
    .passSignallingNaNs = {{"32f_A11 64f_A26 64f_A50", always}},
    .warnings = {StatusUnderflow},
    .cases =
        {
            {"A21 A24 64f", {0.0}, {1}, 0, everyMode},
            {"A21 A24 64f", {-0.0}, {1}, 0, everyMode},
            {"A11", {0.0}, {0.999793470}},
            {"A11", {-0.0}, {1.00020647}},
            {"*", {Inf}, {0.0}, 0, everyMode},
            {"*", {-Inf}, {2}, 0, everyMode},
            {"*", {-30}, {2}, 0, everyMode},
            {"*", {30}, {0.0}, StatusUnderflow, everyMode},
            {"A21 A24 A53", {SignallingNaN}, {QuietedNaN}},
            {"A11 A26 A50", {SignallingNaN}, {SignallingNaN}},
            {"32f", {-3.83250690}, {2}},
            {"32f", {9.19454861}, {Close}},
            {"32f", {9.19454956}, {Close}, StatusUnderflow},
            {"A21 A24", {10.0541954}, {0.0}, StatusUnderflow},
            {"A11", {10.0541954}, {0x1p-149}, StatusUnderflow},
            {"A53", {0.5}, {0.4795001221869535}},
            {"64f", {0x1.a8b12fc6e4891p4}, {Close}},
            {"64f", {0x1.a8b12fc6e4892p4}, {Close}, StatusUnderflow},
            {"64f", {27.226017111108366}, {0.0}, StatusUnderflow},
            // A normal result whose low part is subnormal.
            {"A53", {26.5}, {2.2109076642637343e-307}, 0, only<FlushToZero>},
        },
});

// The cases pin neighbouring arguments at both ends. Above 5.4199829 the distance from 1 falls
// below 0x1p-25, half the spacing of floats there, so the result becomes 1. Below -14.1701851 it
// falls under half of 0x1p-149 and rounds to zero, with an underflow.
const Describe normal({
    .name = "CdfNorm",
    .types = "32f 64f",
    .folder = "special",
    .reference = cdfNorm,
    .quick = {[](double x) { return std::erfc(-x / std::numbers::sqrt2) / 2; }},
    .everyday = {{-6, 6}},
    .thresholds32 = {0x1p-48, 0x1p-32, 5.41998291, 12.95, 14.1640625, 14.1701851, 14.1875},
    .thresholds64 = {0x1p-128, 8.2923610758135951, 37.519379347144501, 38.485408335567335, 38.5},
    .hard = betweenRows({-14.2, 0}, {-38.5, 0}),
    .warnings = {StatusUnderflow},
    .cases =
        {
            {"*", {0.0}, {0.5}},
            {"*", {-0.0}, {0.5}},
            {"*", {Inf}, {1}},
            {"*", {-Inf}, {0.0}, 0, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"A21 A24", {5.41998291}, {1 - 0x1p-24}},
            {"32f", {5.41998339}, {1}},
            {"A21", {-14.17}, {0.0}, 0, everyRounding},
            {"32f", {-14.1701851}, {0x1p-149}},
            {"32f", {-14.1701860}, {0.0}, StatusUnderflow},
            {"A50 A53", {8.2923610758135951}, {1 - 0x1p-53}},
            {"64f", {-38}, {Close}},
            {"64f", {-0x1.33e21dc3f3bd7p5}, {0x1p-1074}},
            {"64f", {-0x1.33e21dc3f3bd8p5}, {0.0}, StatusUnderflow},
        },
});

// The first double threshold is the slope of erf at zero times 0x1p-1022: below it the argument
// can still be normal while the result is subnormal. The hard arguments approach the poles at 1
// and -1.
const Describe inverseErf({
    .name = "ErfInv",
    .types = "32f 64f",
    .folder = "special",
    .reference = [](const Arguments& x) { return Exact{erfInv<root>(x[0])}; },
    .quick = {erfInv<quickRoot>},
    .everyday = {{-0.999, 0.999}},
    .thresholds32 = {0x1p-24, 0.5},
    .thresholds64 = {0x1.20dd750429b6dp-1022, 0x1p-54, 0x1.00001p-53, 0.5},
    .hard = [](Random& random) { return Arguments{random.sign() * (1 - fromPole(random))}; },
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {1}, {Inf}, StatusSingularity, everyMode},
            {"*", {-1}, {-Inf}, StatusSingularity, everyMode},
            {"*", {1.5}, {DefaultNaN}, StatusDomain},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"64f", {-0x1p-1074}, {-0x1p-1074}},
            // The largest subnormal results round up to a normal number.
            {"A50 A53", {0x1.20dd750429b6cp-1022}, {0x1p-1022}, 0, only<RoundingUp>},
            {"A50 A53", {0x1.20dd750429b6bp-1022}, {Close}, 0, everyRounding},
        },
});

// The poles are at 0 and 2, and the hard arguments approach either one. Subnormal arguments keep
// their value even when the caller treats denormals as zero: 0x1p-149 must give 10.0198345, not
// Inf, and -0x1p-149 is a domain error, not a pole.
const Describe inverseErfc({
    .name = "ErfcInv",
    .types = "32f 64f",
    .folder = "special",
    .reference = [](const Arguments& x) { return Exact{erfcInv<root>(x[0])}; },
    .quick = {erfcInv<quickRoot>},
    .everyday = {{0.001, 1.999}},
    .thresholds32 = {0x1p-24, 0.5, 2},
    .thresholds64 = {0x1p-53, 0.5, 2},
    .hard =
        [](Random& random) { return Arguments{random.below(2) ? fromPole(random) : 2 - fromPole(random)}; },
    .guards = {{"*", Guard::FlagsOnly}},
    .traps = {{"*", EverySseException}},
    .nameTexts = {{"32f", "qsErfcInv"}, {"64f", "qdErfcInv"}},
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {1}, {0.0}, 0, everyMode},
            {"*", {0.0}, {Inf}, StatusSingularity, everyMode},
            {"*", {-0.0}, {Inf}, StatusSingularity},
            {"*", {2}, {-Inf}, StatusSingularity},
            {"*", {2.5}, {DefaultNaN}, StatusDomain},
            {"*", {Inf}, {DefaultNaN}, StatusDomain},
            {"*", {-0x1p-149}, {DefaultNaN}, StatusDomain, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {0x1p-149}, {10.0198345}, 0, only<DenormalsAreZero>},
            {"64f", {0x1p-1074}, {Close}, 0, everyMode},
        },
});

// Solves x = erfc(-z / sqrt 2) / 2 for z, hence the doubled argument and the factor of -sqrt 2.
// Doubling is exact even for subnormals. An argument of 1 becomes erfcInv(2) = -Inf and so +Inf,
// and 1.5 becomes 3, outside the domain.
const Describe inverseNormal({
    .name = "CdfNormInv",
    .types = "32f 64f",
    .folder = "special",
    .reference = [](const Arguments& x) { return Exact{0 - Root2 * erfcInv<root>(2 * x[0])}; },  // +0 at 1/2
    .quick = {[](double x) { return -std::numbers::sqrt2 * erfcInv<quickRoot>(2 * x); }},
    .everyday = {{0.001, 0.999}},
    .thresholds32 = {0x1p-25, 0.25, 0.5},
    .thresholds64 = {0x1p-54, 0.25, 0.5},
    .hard =
        [](Random& random) { return Arguments{random.below(2) ? fromPole(random) : 1 - fromPole(random)}; },
    .guards = {{"*", Guard::FlagsOnly}},
    .traps = {{"*", EverySseException}},
    .nameTexts = {{"32f", "qsCdfNormInv"}, {"64f", "qdCdfNormInv"}},
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {0.5}, {0.0}, 0, everyMode},
            {"*", {0.0}, {-Inf}, StatusSingularity, everyMode},
            {"*", {-0.0}, {-Inf}, StatusSingularity},
            {"*", {1}, {Inf}, StatusSingularity},
            {"*", {1.5}, {DefaultNaN}, StatusDomain},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {0x1p-149}, {-14.1214266}, 0, only<DenormalsAreZero>},
            {"64f", {0x1p-1074}, {Close}, 0, everyMode},
        },
});

}  // namespace
}  // namespace harness
