/*
 * Describes the sine, cosine and tangent families for the tests, of real angles and of complex
 * numbers. Each description starts as a partly filled Family, passes through one of two helpers
 * that add what its kind has in common, and is registered by the Describe built from the result.
 * Real angles are checked against MPFR directly, complex numbers against the formulas of the
 * complex reference. Names such as Sin occur once for each kind and are told apart by their types.
 */
#include <cmath>
#include <numbers>

#include "harness/complex_reference.h"
#include "harness/family.h"

namespace harness {
namespace {

// Around the angles of the tables and the points halfway between them. The numbers that are closest to the
// multiples of pi/2 have a test of their own.
Arguments nearTableAngle(Random& random) {
  // A whole number from 1 to 2^25, later divided by a power of two up to 512. With 3 and 512 the
  // angle is 3 pi/512, halfway between pi/256 and 2 pi/256.
  const double halfSteps = std::round(random.binades(0, 24));
  return {random.sign() * random.near(halfSteps * std::numbers::pi / (1 << random.below(10)))};
}

// What the functions of a real angle have in common.
Family ofAnAngle(Family family) {
  // These assignments replace whatever the caller set in the same fields. Name, types, reference,
  // quick, bounds and warnings pass through, and the common cases go after the caller's own.
  family.folder = "trig";
  family.everyday = {{-10, 10}};
  family.thresholds32 = {0x1p-20, 8256, 10000, 12800, 0x1p17, 0x1p23, 0x1p30};
  // Just above 2^16 a multiple of pi/256 is no longer subtracted exactly.
  family.thresholds64 = {0x1p-20,           0x1p16, 65537, 65568, 128000, 0x1p23, 8388606.429203673,
                         8388609.570796328, 0x1p24, 0x1p30};
  family.hard = nearTableAngle;
  family.positional = "A53 CIS_32fc_A24";
  // The header allows the sine or tangent of a zero to be the other zero when rounding down.
  family.allowance = [](const Trial& trial, double usual) {
    // Bits 13 and 14 of MXCSR hold the rounding mode, and 0x2000 among them means down. The
    // comparison with 0 holds for -0.0 too.
    return trial.arguments[0] == 0 && (trial.environment.mxcsr & 0x6000) == 0x2000 ? Inf : usual;
  };

  // A family that lists no warnings, such as CIS, must return its NaN for an infinity without a
  // status.
  const Status atInfinity = family.warnings.empty() ? StatusNoError : StatusDomain;
  const Case common[] = {
      {"*", {Inf}, {DefaultNaN, DefaultNaN}, atInfinity, everyMode},
      {"*", {-Inf}, {DefaultNaN, DefaultNaN}, atInfinity, everyMode},
      {"*", {SignallingNaN}, {QuietedNaN, QuietedNaN}, 0, everyMode},
      // A quotient that followed the rounding mode would be one off at these.
      {"*", {1e-10}, {Close, Close}, 0, everyRounding},
      {"*", {1.57}, {Close, Close}, 0, everyRounding},
      {"*", {1e22}, {Close, Close}, 0, everyRounding},
      // The multiples of pi/2 at which the short reductions of doubles lose most.
      {"*", {0x1.67e57cdd4dc54p15}, {Close, Close}},
      {"*", {0x1.65a1dd290660fp16}, {Close, Close}},
      {"*", {0x1.d3ecce1f28274p22}, {Close, Close}},
  };
  family.cases.insert(family.cases.end(), std::begin(common), std::end(common));
  return family;
}

// The cases hold what each accuracy is to return, not the true value: at pi/2 A26 gives
// 1.0000000060538703, although no sine exceeds 1. -10000.0009765625 is the first float beyond the
// threshold at 10000, where floats are 2^-10 apart.
const Describe realSin(ofAnAngle({
    .name = "Sin",
    .types = "32f 64f",
    .reference = via(mpfr_sin),
    .quick = {std::sin},
    .bounds = {{"A24", 0.65}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}},
            {"*", {-0.0}, {-0.0}},
            {"32f", {0x1p-149}, {0x1p-149}},
            {"64f", {0x1p-1074}, {0x1p-1074}},
            {"A11", {0.5}, {0.479439378}},
            {"A26", {1.5707963267948966}, {1.0000000060538703}},
            {"A50", {1.5707963267948966}, {0.9999999999999999}},
            {"A53", {65537}, {-0.23347843820694436}},
            {"32f", {-10000.0009765625}, {0.30654409527778625}},
            {"A50 A53", {0x1.fffffffffffffp1023}, {0.004961954789184062}},
        },
}));

const Describe realCos(ofAnAngle({
    .name = "Cos",
    .types = "32f 64f",
    .reference = via(mpfr_cos),
    .quick = {std::cos},
    .bounds = {{"A24", 0.65}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"32f A50 A53", {0.0}, {1}},
            {"32f A50 A53", {-0.0}, {1}},
            {"A26", {0.0}, {1.0000000060538703}},
            {"A50 A53", {std::numbers::pi}, {-1}},
            {"32f", {10000.0009765625}, {-0.9518564343452454}},
        },
}));

// The sine comes first. At 1 the cosines expected of A21 and A24 are the two neighbouring floats
// on either side of the true 0.5403023059, so they need separate rows.
const Describe sinCos(ofAnAngle({
    .name = "SinCos",
    .types = "32f 64f",
    .reference = via(mpfr_sin_cos),
    .quick = {std::sin, std::cos},
    .bounds = {{"A24", 0.65}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"32f A50 A53", {0.0}, {0.0, 1}},
            {"32f A50 A53", {-0.0}, {-0.0, 1}},
            {"A26", {-0.0}, {-0.0, 1.0000000060538703}},
            {"A11", {1}, {0.841541409, 0.540333688}},
            {"A21", {1}, {0.841470957, 0.540302277}},
            {"A24", {1}, {0.841470957, 0.540302336}},
            {"64f", {1e22}, {-0.8522008497671888, 0.523214785395139}},
        },
}));

const Describe cis(ofAnAngle({
    .name = "CIS",
    .types = "32fc 64fc",
    .reference =
        [](const Arguments& x) {
          // The cosine has to come first here, while mpfr_sin_cos delivers the sine first, so the
          // two are computed apart.
          return Exact{via(mpfr_cos)(x)[0], via(mpfr_sin)(x)[0]};
        },
    .quick = {std::cos, std::sin},
    .bounds = {{"A24", 0.57}},
    .cases =
        {
            {"32fc A50 A53", {0.0}, {1, 0.0}},
            {"32fc A50 A53", {-0.0}, {1, -0.0}},
            {"A26", {-0.0}, {1.0000000060538703, -0.0}},
            {"A11", {1}, {0.540333688, 0.841541409}},
            {"A21 A24", {1}, {0.540302277, 0.841470957}},
            {"A24", {148.71466064453125}, {-0.489041358, Close}},
        },
}));

// The double nearest to pi/2 lies about 6.1e-17 below it, so its tangent is about 1 / 6.1e-17 =
// 1.63e16 and not infinite.
const Describe realTan(ofAnAngle({
    .name = "Tan",
    .types = "32f 64f",
    .reference = via(mpfr_tan),
    .quick = {std::tan},
    .bounds = {{"A53", 0.55}, {"A26", 0x1p20}},
    .nameTexts = {{"A24", "sTan_HA"}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}},
            {"*", {-0.0}, {-0.0}},
            {"A21 A24", {0x1p-149}, {0x1p-149}},
            {"64f", {0x1p-1074}, {0x1p-1074}},
            {"A21 A24", {0.785398185}, {1}},
            {"A50 A53", {0.7853981633974483}, {0.9999999999999999}},
            {"A50 A53", {1.5707963267948966}, {1.633123935319537e16}},
            {"A53", {1e22}, {-1.6287782256068988}},
        },
}));

// What the functions of a complex number have in common.
Family ofAComplexNumber(Family family) {
  family.types = "32fc 64fc";
  family.folder = "trig";
  family.everyday = {{-10, 10}};
  // cosh x is about e^x / 2, so it overflows ln 2 later than e^x does: 88.723 + 0.693 = 89.416 for
  // floats, 709.783 + 0.693 = 710.476 for doubles.
  family.thresholds32 = {89.4159851};  // where cosh overflows
  family.thresholds64 = {710.4758600739439};
  family.hard = nearQuarterTurns;
  family.bounds = {{"*", 0.6}};
  family.guards = {{"*", Guard::Untouched}};
  // The first selector that fits counts, so the entry for Tan has to precede the one for all
  // names.
  family.traps = {{"Tan", Underflow | Inexact}, {"*", Overflow | Underflow | Inexact}};
  // For the tangent the imaginary part plays the large x, hence index 1. The first interval
  // encloses the band from 354.5448 to 372.9138 with a small margin at both ends.
  family.trapLimits = {{"Tan_32fc",
                        {{Underflow | Inexact, tanhBand<1>, {354.54, 372.92}, 4},
                         {Underflow | Inexact, imaginaryMagnitude, {512, Inf}, 0.5}}}};
  return family;
}

// cosh 100 is about 1.3e43, beyond the largest float but well within a double, so the same
// argument overflows in one type and has an ordinary result in the other.
const Describe complexSin(ofAComplexNumber({
    .name = "Sin",
    .reference = exactCsin,
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {-0.0, 0.0}, {-0.0, 0.0}},
            {"*", {1, 1000}, {Inf, Inf}, StatusOverflow},
            {"32fc", {1, -100}, {Inf, -Inf}, StatusOverflow},
            {"64fc", {1, -100}, {Close, Close}},
            {"*", {0.0, 1000}, {0.0, Inf}},
            {"*", {1, Inf}, {Inf, Inf}},
            {"*", {Inf, 1}, {NaN, NaN}},
            {"*", {NaN, 1}, {NaN, NaN}},
        },
}));

// The imaginary part is -sin x sinh y. At x = 2^-149 and y = 100 it is about -1.4e-45 * 1.3e43 =
// -0.019, an ordinary number beside a real part that overflows.
const Describe complexCos(ofAComplexNumber({
    .name = "Cos",
    .reference = exactCcos,
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {0.0, 0.0}, {1, -0.0}},
            {"*", {1, 50}, {Close, Close}},
            {"*", {1, 1000}, {Inf, -Inf}, StatusOverflow},
            {"32fc", {0x1p-149, 100}, {Inf, Close}, StatusOverflow, everyMode},
            {"*", {0.0, 1000}, {Inf, -0.0}},
            {"*", {0.0, Inf}, {Inf, -0.0}},
            {"*", {1, NaN}, {NaN, NaN}},
        },
}));

// Far from the real axis the tangent settles at i or -i and its real part underflows to zero, so
// these rows expect no overflow.
const Describe complexTan(ofAComplexNumber({
    .name = "Tan",
    .reference = exactCtan,
    .cases =
        {
            {"*", {-0.0, 0.0}, {-0.0, 0.0}},
            {"*", {1.5707963267948966, 0.0}, {Close, 0.0}},
            {"*", {1, 1000}, {0.0, 1}},
            {"*", {1, -Inf}, {0.0, -1}},
            {"*", {Inf, 1}, {NaN, NaN}},
        },
}));

}  // namespace
}  // namespace harness
