/*
 * Describes the tests of the real and complex natural and decimal logarithms and of log1p as
 * constants that are built during static initialization. Each one joins a precise reference,
 * ranges and generators of arguments, points where a path may change, and a table of fixed cases.
 * The real Ln and Log10 share their generator of hard arguments and, through logarithmCases, their
 * first rows. Log1p has a table of its own and takes the same small offsets directly, since its
 * argument already is the distance from 1.
 */
#include <cfloat>
#include <cmath>

#include "harness/complex_reference.h"
#include "harness/family.h"

namespace harness {
namespace {

// Around 1 the terms of a logarithm cancel, the most in the first rows of its table.
double aroundZero(Random& r) { return r.sign() * r.binades(-13, -2); }

// A subnormal x takes a path of its own.
Arguments nearOneOrSubnormal(Random& r) {
  if (r.below(4) != 0) return {1 + aroundZero(r)};
  // The exponents are those below the least normal number, 2^-126 for float and 2^-1022 for
  // double, so the range must follow the type: a double's subnormals would all become zero in a
  // float.
  return {r.single ? r.binades(-149, -127) : r.binades(-1074, -1023)};
}

// The cases of every base, and then the family's own.
std::vector<Case> logarithmCases(std::initializer_list<Case> own) {
  // A row holds a selector, the arguments, the expected results, and then the status and the
  // environments. Zero of either sign is a singularity, while anything below it, down to the least
  // subnormal, is a domain error. No row here gives 64f_A50 a signalling NaN, because Ln passes it
  // on and Log10 quiets it: each family states that itself.
  std::vector<Case> cases = {
      {"*", {1}, {0.0}, 0, everyMode},  // +0 also when rounding down
      {"*", {1.00195}, {Close}, 0, everyMode},
      {"*", {0.0}, {-Inf}, StatusSingularity, everyMode},
      {"*", {-0.0}, {-Inf}, StatusSingularity, everyMode},
      {"*", {-0.5}, {DefaultNaN}, StatusDomain},
      {"*", {-Inf}, {DefaultNaN}, StatusDomain},
      {"*", {Inf}, {Inf}},
      {"*", {DefaultNaN}, {DefaultNaN}},
      {"32f", {-0x1p-149}, {DefaultNaN}, StatusDomain},
      {"32f 64f_A26", {SignallingNaN}, {QuietedNaN}},
      {"64f", {-0x1p-1074}, {DefaultNaN}, StatusDomain},
      {"64f_A53", {SignallingNaN}, {SignallingNaN}},
      {"64f_A50 64f_A53", {0x1p-1050}, {-Inf}, StatusSingularity, only<DenormalsAreZero>},
  };
  // Copies the rows, as an initializer_list does not own its elements and the caller's array ends
  // with the full expression.
  cases.insert(cases.end(), own);
  return cases;
}

// 64f_A50 stands in passSignallingNaNs and in a row of its own, and the two must agree. Some rows
// pin a name's own inexact value: 32f_A11 gives 2.30265856 for ln 10 = 2.302585, about 308 ulp
// off. M_E lies so little below e that its logarithm, 1 - 5.3e-17, rounds to 1.
const Describe realLn({
    .name = "Ln",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_log),
    .quick = {std::log},
    .everyday = {{0.01, 100}},
    .thresholds32 = {2.0 / 3, 4.0 / 3},
    .thresholds64 = {0.74951171875, 1 - 0x1p-11, 1 + 0x1p-10, 1 + 0x1p-9, 1.4990234375},
    .hard = nearOneOrSubnormal,
    .bounds = {{"32f_A11", 8400}, {"64f_A50", 1}},
    .nameTexts = {{"64f", "qdLn"}},
    .followsX87 = "64f_A26",
    .passSignallingNaNs = {{"64f_A50 64f_A53", always}},
    .warnings = {StatusSingularity, StatusDomain},
    .cases = logarithmCases({
        {"32f", {2}, {0.693147182}},
        {"32f", {FLT_MAX}, {88.7228394}},
        {"32f", {0x1p-149}, {-103.278931}},
        {"32f_A11", {10}, {2.30265856}},
        {"32f_A21 32f_A24", {10}, {2.30258512}},
        {"64f_A26", {0.5}, {-0.6931471805601177}},
        {"64f_A50", {SignallingNaN}, {SignallingNaN}},
        {"64f_A50 64f_A53", {M_E}, {1}},
        {"64f", {0x1p-1074}, {-744.4400719213812}},
    }),
});

// The selector "A21 A24 A50 A53" leaves out 32f_A11 and 64f_A26, which miss the exact powers of
// ten or have their own value for 2: 32f_A11 gives 1.00000167 for 10, some 14 ulp too much.
const Describe realLog10({
    .name = "Log10",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_log10),
    .quick = {std::log10},
    .everyday = {{0.01, 100}},
    .thresholds32 = {2.0 / 3, M_SQRT1_2, 4.0 / 3, M_SQRT2},
    .thresholds64 = {1 - 0x1p-11, 1 + 0x1p-11, 1 + 0x1p-10, 1 + 0x1p-9, 1024 / 724.5},
    .hard = nearOneOrSubnormal,
    .nameTexts = {{"32f_A11", "qsLog10"}, {"64f_A26 64f_A53", "qdLog10"}},
    .positional = "32f_A11",
    .followsX87 = "32f_A11 64f_A26",
    .passSignallingNaNs = {{"64f_A53", always}},
    .warnings = {StatusSingularity, StatusDomain},
    .cases = logarithmCases({
        {"A21 A24 A50 A53", {10}, {1}},
        {"A21 A24 A50 A53", {100}, {2}},
        {"32f A50 A53", {2}, {0.3010299956639812}},
        {"32f_A11", {10}, {1.00000167}},
        {"32f_A21 32f_A24", {0x1p-149}, {-44.8534698}},
        {"64f_A26", {2}, {0.30102999566406652}},
        {"64f_A50", {SignallingNaN}, {QuietedNaN}},
        {"64f", {0x1p-1074}, {-323.3062153431158}},
    }),
});

// The special values of ln z, and of the vector paths near their limits.
const Describe complexLn({
    .name = "Ln",
    .types = "32fc 64fc",
    .folder = "explog",
    .reference = exactClog,
    .everyday = {{-10, 10}},
    .thresholds32 = {0x1p-125, 0x1p123, 0.97, 1.03},
    .thresholds64 = {0.97, 1.03},
    .hard = hardComplex,
    .cases =
        {
            {"*", {1, 0.0}, {0.0, 0.0}, 0, everyMode},
            {"32fc", {-1, 0x1p-100}, {0.0, M_PI}},
            {"64fc", {-1, 0x1p-100}, {0x1p-201, M_PI}},
            {"64fc", {0.6, 0.8}, {2.2204460492503132e-17, Close}},
            {"*", {0.6, 0.8}, {Close, Close}},
            {"*", {0x1p-125, 1}, {Close, Close}},
            {"*", {0.0, 0.0}, {-Inf, 0.0}},
            {"*", {-0.0, -0.0}, {-Inf, -M_PI}},
            {"32fc", {1, 1e-40}, {0.0, 1e-40}},
            {"*", {-Inf, 2}, {Inf, M_PI}},
            {"*", {Inf, NaN}, {Inf, NaN}},
            {"*", {NaN, 1}, {NaN, NaN}},
        },
});

// pi log10 e, the imaginary part on the negative real axis.
constexpr double halfTurnInDecades = 1.3643763538418414;

// The sign of a zero imaginary part picks the side of the cut, so -0 - 0i has the angle -pi and
// the imaginary part -1.364. An infinite real part gives an infinite result even beside a NaN.
const Describe complexLog10({
    .name = "Log10",
    .types = "32fc 64fc",
    .folder = "explog",
    .reference = exactClog10,
    .everyday = {{-10, 10}},
    .hard = hardComplex,
    .bounds = {{"*", 0.6}},
    .guards = {{"*", Guard::Untouched}},
    .traps = {{"64fc", Underflow | Inexact}},
    .cases =
        {
            {"*", {1, 0.0}, {0.0, 0.0}, 0, everyMode},
            {"*", {10, 0.0}, {1, 0.0}},
            {"*", {0.0, 0.0}, {-Inf, 0.0}},
            {"*", {-0.0, -0.0}, {-Inf, -halfTurnInDecades}},
            {"*", {-Inf, 2}, {Inf, halfTurnInDecades}},
            {"*", {Inf, NaN}, {Inf, NaN}},
            {"*", {NaN, 1}, {NaN, NaN}},
        },
});

const Describe log1p({
    .name = "Log1p",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_log1p),
    .quick = {std::log1p},
    .everyday = {{-0.9, 10}},
    .thresholds32 = {0x1p-25, 0x1p-24, 0x1p-12, 1.0 / 3, 0x1p24, 0x1p118, 0x1p127},
    .thresholds64 = {0x1p-54, 0x1p-53, 0x1p-31, 0x1p-11, 1024 / 724.5 - 1, 0x1p53, 8.7777985100659102e304},
    .hard = [](Random& r) { return Arguments{aroundZero(r)}; },
    // The header lets 64f_A26 turn -0 into +0, also the -0 to which flushing turns a result.
    .allowance =
        [](const Trial& trial, double usual) {
          const double x = trial.arguments[0];
          // Either mode will do: log1p(x) is about x here, so a subnormal is lost as an operand or
          // as a result.
          const bool flushes = trial.environment.flushesToZero() || trial.environment.denormalsAreZero();
          // x == 0 holds for both zeros, hence signbit. The second part takes only negative
          // subnormals: -1e-310 counts under flushing, but -DBL_MIN is normal and does not.
          const bool minusZero = (x == 0 && std::signbit(x)) || (flushes && x < 0 && x > -DBL_MIN);
          // An infinite allowance leaves nothing to check, so it is confined to this one name and
          // these arguments.
          return minusZero && trial.function.isIn("64f_A26") ? Inf : usual;
        },
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}},
            {"32f A50 A53", {-0.0}, {-0.0}, 0, everyMode},
            {"64f_A26", {-0.0}, {0.0}},
            {"*", {1}, {M_LN2}},
            {"*", {-0.5}, {-M_LN2}},
            {"*", {1e-30}, {Close}, 0, everyMode},
            {"*", {-1e-30}, {Close}, 0, everyMode},
            {"*", {-1}, {-Inf}, StatusSingularity, everyMode},
            {"*", {-2}, {DefaultNaN}, StatusDomain},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"*", {Inf}, {Inf}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {-0x1p-149}, {-0x1p-149}},
            {"32f", {-0.99999994}, {-16.6355324}},
            {"32f", {0x1p127}, {88.0296936}},
            {"32f", {FLT_MAX}, {Close}, 0, everyMode},
            {"64f", {-1e-300}, {-1e-300}},
            {"64f", {DBL_MAX}, {Close}, 0, everyMode},
        },
});

}  // namespace
}  // namespace harness
