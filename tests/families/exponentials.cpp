#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "harness/complex_reference.h"
#include "harness/family.h"

namespace harness {
namespace {

constexpr Environment flushingOrNot[] = {{}, FlushToZero};

// e^x times the smaller of |cos y| and |sin y|, as a power of two: the smaller part of e^z. Its arguments
// take x from -510 to -420, as `other` chooses, and a tiny y to fit.
constexpr Measure smallerPartOfExp = {
    [](const Arguments& z) {
      return z[0] / std::numbers::ln2 +
             std::log2(std::min(std::abs(std::cos(z[1])), std::abs(std::sin(z[1]))));
    },
    [](double value, double other) {
      const double x = -420 - 180 * std::abs(std::remainder(other, 1));
      return Arguments{x, std::exp2(value - x / std::numbers::ln2)};
    }};

// log2 |x| + 3 log2 |y|, for a tiny x and y, where the low parts of e^x and of sin y multiply to about
// x y^3/6. Its arguments lie where the rest of the low part of the sine's product cancels: y of 21 bits, a
// few units of its last bit from 2^((value + log2 6)/5) as `other` chooses, of the sign of `other`, and
// x = y^2/6.
constexpr Measure lowPartsOfExpAndSine = {
    [](const Arguments& z) { return std::log2(std::abs(z[0])) + 3 * std::log2(std::abs(z[1])); },
    [](double value, double other) {
      const double y = std::exp2((value + std::log2(6.0)) / 5), unit = std::ldexp(1.0, std::ilogb(y) - 20);
      const double y21 = (std::floor(y / unit) + std::floor(16 * std::abs(std::remainder(other, 1)))) * unit;
      return Arguments{y21 * y21 / 6, std::copysign(y21, other)};
    }};

const Describe realExp({
    .name = "Exp",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_exp),
    .quick = {std::exp},
    .everyday = {{-20, 20}},
    .thresholds32 = {87.3365479, 88.7228394, 103.278938, 103.972076},
    .thresholds64 = {708.39599609375, 708.39641853226408, 709.77729768103586, 709.78000528720997,
                     709.78271289338409, 745.13321910194122},
    .hard = [](Random& r) { return Arguments{r.single ? r.uniform(-104, 89) : r.uniform(-746, 710)}; },
    .nameTexts = {{"32f_A21", "qsExp"}, {"64f", "qdExp"}},
    .warnings = {StatusOverflow, StatusUnderflow},
    .cases =
        {
            {"*", {0.0}, {1}, 0, everyMode},
            {"*", {-0.0}, {1}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"*", {-Inf}, {0.0}, 0, everyMode},
            {"32f 64f_A26 64f_A50", {SignallingNaN}, {QuietedNaN}},
            {"64f_A53", {SignallingNaN}, {std::bit_cast<double>(~uint64_t(0))}},
            {"32f", {88.7228317}, {Close}},
            {"32f", {88.7228394}, {Inf}, StatusOverflow},
            {"32f", {100}, {0x1.fffffep127}, StatusOverflow, only<RoundingTowardZero>},
            {"32f", {-87.3365402}, {Close}},
            {"32f", {-87.3365479}, {Close}, StatusUnderflow},
            {"32f_A21 32f_A24", {-103.278931}, {0x1p-149}, StatusUnderflow},
            {"32f_A21 32f_A24", {-103.278938}, {0.0}, StatusUnderflow},
            {"32f_A11", {-103.972076}, {0x1p-149}, StatusUnderflow},
            {"32f", {-103.972084}, {0.0}, StatusUnderflow},
            {"64f", {709.778}, {Close}, 0, everyMode},
            {"64f", {709.78271289338397}, {0x1.fffffffffff2ap1023}},
            {"64f", {709.78271289338409}, {Inf}, StatusOverflow, upwardOrNearest},
            {"64f", {709.78271289338409}, {DBL_MAX}, StatusOverflow, downwardOrTruncating},
            {"64f", {1e10}, {DBL_MAX}, StatusOverflow, downwardOrTruncating},
            // The terms of this result would be subnormal if they were scaled one by one.
            {"64f_A26", {-706}, {0x1.5f7b06c28586fp-1019}, 0, flushingOrNot},
            {"64f_A50", {-706}, {0x1.5f7b06b2c0fe6p-1019}, 0, flushingOrNot},
            {"64f_A53", {-706}, {0x1.5f7b06b2c0fe5p-1019}, 0, flushingOrNot},
            {"64f", {-708.39641853226408}, {Close}},
            {"64f", {-708.39641853226420}, {Close}, StatusUnderflow},
            {"64f", {-745.13321910194111}, {0x1p-1074}, StatusUnderflow},
            {"64f", {-745.13321910194122}, {0.0}, StatusUnderflow, everyMode},
        },
});

const Describe complexExp({
    .name = "Exp",
    .types = "32fc 64fc",
    .folder = "explog",
    .reference = exactCexp,
    .everyday = {{-20, 20}},
    .thresholds32 = {87.3365479, 88.7228394, 512, 708.396423, 10000},
    .thresholds64 = {512, 708.39599609375, 709.78271289338409, 2048, 65536},
    .hard = hardComplex,
    .guards = {{"32fc 64fc_A53", Guard::FlagsOnly}},
    .traps = {{"32fc_A11 32fc_A21", SignallingInvalid | Denormal | Overflow | Underflow | Inexact},
              {"32fc 64fc_A53", EverySseException & ~DivideByZero}},
    // Denormal: a part of e^z rounded to double is subnormal on 32fc from Re z = -896 ln 2 = -621.0599 down,
    // for the smallest normal Im z, and from -967 ln 2 = -670.27 for |Im z| >= 2^-55. Squares of a tiny part
    // of z, and at A53 its cube and the low parts of the products, are subnormal in a step; at A11 and A21
    // so is e^x for the one float x = -87.3365479. The low part of a product at A53 is a sum of products of
    // heads and tails; reckoned from the exponents of their factors, not proved, it can be as small as some
    // 2^-166 of the part, so a part below 2^-840 is taken to be able to trap. None above 2^-994 has been
    // seen to, in 4.7 million samples aimed there.
    // That reckoning fails where both parts of z are tiny. e^x is then 1 with the tail x (rounding up, a
    // positive x goes up to a multiple of 2^-105), and the sine, scaled by 2^100, is y 2^100 with the tail
    // -y^3/6 2^100 for a y of at most 26 bits; rounding to nearest or up, the cosine is 2^100 with the tail
    // -y^2 2^99 for any y. Where the rounding keeps both tails, their product, about x y^3/6 2^100 or
    // x y^2 2^99, is subnormal for |x| |y|^3 below 6 2^-1122 = 2^-1119.415 or |x| y^2 below 2^-1121, and the
    // next addition meets it. For a y of at most 21 bits and x next to y^2/6, the rest of the low part of
    // the sine's product cancels exactly, and that product, scaled back by 2^-100, is subnormal for
    // |x| |y|^3 below 2^-1019.415. Each edge has been seen to within 0.004 binades, in 56 million lanes
    // aimed at them in every mode, and nothing outside these limits in 740 million more over the plane.
    .trapLimits = {{"32fc_A11 32fc_A21",
                    {{Denormal, realMagnitude, {0, 0x1p-62}},
                     {Denormal, imaginaryMagnitude, {0, 0x1p-55}},
                     {Denormal, realPart, {-0x1.5d58ap6, -0x1.5d58ap6}},
                     {Denormal, realPart, {-Inf, -621}, 60}}},
                   {"32fc",
                    {{Denormal, realMagnitude, {0, 0x1.fffffep-127}},
                     {Denormal, imaginaryMagnitude, {0, 0x1.fffffep-127}},
                     {Denormal, realPart, {-Inf, -621}, 1}}},
                   {"64fc_A53",
                    {{Denormal, realMagnitude, {0, 0x1p-510}},
                     {Denormal, imaginaryMagnitude, {0, 0x1p-339}},
                     {Denormal, lowPartsOfExpAndSine, {-Inf, -1019}, 1},
                     {Denormal, smallerPartOfExp, {-Inf, -840}, 200}}}},
    .positional = "64fc_A50 64fc_A26",
    .followsX87 = "64fc_A50 64fc_A26",
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {0.0, 0.0}, {1, 0.0}, 0, everyMode},
            {"*", {0.0, -0.0}, {1, -0.0}, 0, everyMode},
            {"*", {1, -0.0}, {Close, -0.0}, 0, everyMode},
            // Under denormals-are-zero a subnormal y is zero, and so is the imaginary part; it is not y.
            {"32fc", {-80, 1e-40}, {Close, 0.0}, 0, only<DenormalsAreZero>},
            {"64fc", {-100, 1e-310}, {Close, 0.0}, 0, only<DenormalsAreZero>},
            {"32fc", {100, 1}, {Inf, Inf}, StatusOverflow},
            {"32fc", {100, 0.0}, {Inf, 0.0}},
            {"32fc", {-100, 1}, {Close, Close}},
            {"64fc", {500, 1}, {Close, Close}},
            {"64fc", {710, 1}, {Close, Inf}, StatusOverflow},  // cos 1 e^710 is finite
            {"64fc", {710, 0.0}, {Inf, 0.0}},
            {"64fc", {1, 1e22}, {Close, Close}},
            {"64fc", {1, 65569}, {Close, Close}},
            {"*", {1, Inf}, {NaN, NaN}},
            {"*", {Inf, Inf}, {Inf, NaN}},
            {"*", {-Inf, -Inf}, {0.0, -0.0}},
            {"*", {-Inf, NaN}, {0.0, 0.0}},
            {"*", {NaN, 0.0}, {NaN, 0.0}},
            {"*", {-Inf, 2}, {-0.0, 0.0}},
        },
});

const Describe expm1({
    .name = "Expm1",
    .types = "32f 64f",
    .folder = "explog",
    .reference = via(mpfr_expm1),
    .quick = {std::expm1},
    .everyday = {{-10, 10}},
    .thresholds32 = {M_LN2 / 128, 24 * M_LN2, 86.6433945, 88.7228317},
    .thresholds64 = {M_LN2 / 256, 53 * M_LN2, 707.70327135170407, 709.77729768103586, 709.78271289338397},
    // In the first steps of the table the two terms cancel.
    .hard = [](Random& r) { return Arguments{r.uniform(-0.03, 0.03)}; },
    .bounds = {{"32f", 1}},
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {0.0}, {0.0}},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {1e-20}, {Close}, 0, everyMode},
            {"*", {-1e-20}, {Close}, 0, everyMode},
            {"*", {-1000}, {-1}, 0, everyMode},
            {"*", {-Inf}, {-1}},
            {"*", {Inf}, {Inf}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {0x1p-149}, {0x1p-149}},
            {"32f", {1}, {1.71828187}},
            {"32f", {86.6433945}, {4.2535164e37}},
            {"32f", {86.6434021}, {4.25354885e37}},
            {"32f", {88.7228317}, {3.40279852e38}},
            {"32f", {88.7228394}, {Inf}, StatusOverflow},
            {"64f", {0x1p-1074}, {0x1p-1074}},
            {"64f_A50 64f_A53", {1}, {1.7182818284590453}},
            {"64f", {709.78271289338397}, {1.7976931348622732e308}},
            {"64f", {709.78271289338409}, {Inf}, StatusOverflow},
        },
});

}  // namespace
}  // namespace harness
