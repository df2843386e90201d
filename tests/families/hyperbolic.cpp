/*
 * Sets out how the real and complex hyperbolic functions and their inverses are to be tested. Each
 * `Describe` constant holds one function's exact reference, the arguments to draw, the thresholds
 * to probe, the tolerated error, and fixed cases that pair arguments with expected results, status
 * and environments. The six real functions spell out their own tables, since their kernels differ
 * from level to level in NaNs, statuses and thresholds. The six complex ones go through
 * `complexFamily`, which fills in what they share and takes only the name, reference, cases and
 * warnings. The constants must stay below the environment lists and helpers that their
 * initialisers use.
 */
#include <cfloat>
#include <cmath>

#include "harness/complex_reference.h"
#include "harness/family.h"

namespace harness {
namespace {

// The NaNs with every fraction bit set.
constexpr double FullNaN32 = std::bit_cast<double>(0x7FFFFFFFE0000000);
// All 52 fraction bits are ones here. The value above leaves the low 29 clear, as 52 - 23 = 29, so
// it is exactly a float NaN with 23 ones. The sign bit is clear in both, and negating sets it:
// -FullNaN64 has all 64 bits set.
constexpr double FullNaN64 = std::bit_cast<double>(0x7FFFFFFFFFFFFFFF);

// Unlike the next list, this one leaves out the default environment. It goes with the 32f cases at
// 0x1.0001p-126, just above the smallest normal float, which ask only for a close result.
constexpr Environment flushing[] = {FlushToZero, {0x9FC0}};
// The 64f cases that use this list expect the argument back bit for bit, which holds only when
// rounding to nearest. For a tiny x, sinh x is x + x^3/6, so rounding up would correctly give the
// next double. Don't add directed roundings here without changing those results.
constexpr Environment nearestFlushingOrNot[] = {{}, FlushToZero, DenormalsAreZero, {0x9FC0}};

// Arguments of either sign between 2^-9 and a limit, with every size as likely.
auto spreadUpTo(double limit32, double limit64) {
  // The limits are captured by value because the generator outlives this call: it is stored in a
  // family's `hard` and run later.
  return [=](Random& random) {
    // One generator serves both types of a family, so the limit is picked at each draw. For Cosh
    // and Sinh the limits 90 and 711 lie a little past the last finite results, at about 89.416
    // and 710.476, so some draws overflow.
    const double limit = random.single ? limit32 : limit64;
    // The exponent is drawn evenly, not the value. With a limit of 90, log2 90 is 6.49, so the
    // draws span 15.49 binades and [1, 2) gets about 1 in 15 of them, as many as [2^-9, 2^-8). An
    // even draw of the value would hardly touch the small arguments. The limit has to be above
    // 2^-9.
    return Arguments{random.sign() * std::exp2(random.uniform(-9, std::log2(limit)))};
  };
}

// ---- Real arguments ------------------------------------------------------------------------------------
// A name that shares the kernel of a higher level is held to that level's bound.

const Describe realCosh({
    .name = "Cosh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_cosh),
    .quick = {std::cosh},
    .everyday = {{-20, 20}},
    .thresholds32 = {16, 87.3365326, 88.0242691, 89.4105606, 89.4159851},
    .thresholds64 = {707.7001953125, 710.4704448615958, 710.47586007394398},
    .hard = spreadUpTo(90, 711),
    .bounds = {{"A26", 8}},
    .nameTexts = {{"32f_A24", "qsCosh"}},
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {0.0}, {1}, 0, everyMode},
            {"*", {-0.0}, {1}, 0, everyMode},
            {"*", {-Inf}, {Inf}, 0, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"32f", {-89.4159851}, {Close}, 0, everyRounding},
            {"32f", {-89.4159927}, {Inf}, StatusOverflow},
            {"32f", {100}, {Inf}, StatusOverflow, upwardOrNearest},
            {"32f", {-100}, {FLT_MAX}, StatusOverflow, downwardOrTruncating},
            {"64f", {-710.47586007394386}, {Close}, 0, everyRounding},
            {"64f", {-710.47586007394398}, {Inf}, StatusOverflow},
            {"64f", {711}, {DBL_MAX}, StatusOverflow, downwardOrTruncating},
        },
});

// The function is odd, so the directed roundings swap their roles for a negative argument. Past
// the overflow point, rounding up gives FLT_MAX or DBL_MAX with a minus sign and rounding down
// gives -Inf, the reverse of the positive cases. Overflow comes ln 2 later than for e^x, because
// the result is about e^x/2: 709.7827 + 0.6931 = 710.4759.
const Describe realSinh({
    .name = "Sinh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_sinh),
    .quick = {std::sinh},
    .everyday = {{-20, 20}},
    .thresholds32 = {1.364634, 11.068694, 16, 87.3365326, 88.7011719, 89.4105606, 89.4159851},
    .thresholds64 = {0.034999996423721313, 0.125, 0.2474665641784668, 708.39892578125, 708.4013671875,
                     708.4018337446123, 710.4704448615958, 710.47586007394398},
    .hard = spreadUpTo(90, 711),
    .bounds = {{"A26", 8}},
    .nameTexts = {{"32f_A11", "qsSinh"}, {"64f", "qdSinh"}},
    .passSignallingNaNs = {{"64f_A26 64f_A50", always}},
    .warnings = {StatusOverflow},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {1e-30}, {Close}, 0, everyRounding},
            {"32f", {-0x1p-140}, {-0x1p-140}},
            {"64f", {-0x1p-1060}, {-0x1p-1060}},
            // Normal arguments whose results are about themselves, also when flushing.
            {"32f", {0x1.0001p-126}, {Close}, 0, flushing},
            {"64f", {0x1.8bdb6cb5903d6p-1022}, {0x1.8bdb6cb5903d6p-1022}, 0, nearestFlushingOrNot},
            {"*", {-Inf}, {-Inf}},
            {"32f", {SignallingNaN}, {QuietedNaN}},
            {"A26 A50", {SignallingNaN}, {SignallingNaN}},
            {"A53", {SignallingNaN}, {-FullNaN64}},
            {"32f", {89.41}, {Close}, 0, everyRounding},
            {"32f", {-89.4159851}, {Close}, 0, everyRounding},
            {"32f", {-89.4159927}, {-Inf}, StatusOverflow},
            {"64f", {708.4}, {Close}, 0, everyRounding},
            {"64f", {710.473}, {Close}, 0, everyRounding},
            {"64f", {-710.47586007394386}, {Close}, 0, everyRounding},
            {"64f", {-710.47586007394398}, {-Inf}, StatusOverflow, downwardOrNearest},
            {"64f", {-710.47586007394398}, {-DBL_MAX}, StatusOverflow, upwardOrTruncating},
            {"64f", {711}, {Inf}, StatusOverflow, upwardOrNearest},
            {"64f", {711}, {DBL_MAX}, StatusOverflow, downwardOrTruncating},
            {"32f", {100}, {Inf}, StatusOverflow, upwardOrNearest},
            {"32f", {100}, {FLT_MAX}, StatusOverflow, downwardOrTruncating},
            {"32f", {-89.5}, {-FLT_MAX}, StatusOverflow, upwardOrTruncating},
        },
});

// There is no overflow or domain error to warn of, as the result stays within 1. It becomes 1 at
// 10 for 32f, where 1 - tanh x is about 2e^-20 = 4.1e-9, under half the float spacing below 1
// (3.0e-8), and at 20 for 64f. These cases ask for exactly 1 even when rounding down. At -9 the
// gap is 3.05e-8, and rounding up must give the float next to -1. The hard arguments reach 11 and
// 22 to cross both points.
const Describe realTanh({
    .name = "Tanh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_tanh),
    .quick = {std::tanh},
    .everyday = {{-5, 5}},
    .thresholds32 = {0.03125, 0.125, 10},
    .thresholds64 = {0.125, 16, 18, 20},
    .hard = spreadUpTo(11, 22),
    .bounds = {{"A26", 8}},
    .passSignallingNaNs = {{"64f", always}},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"A21 A24", {-0x1.fffffcp-127}, {-0x1.fffffcp-127}},
            {"64f", {-0x1p-1060}, {-0x1p-1060}},
            // Normal arguments whose results are about themselves, also when flushing.
            {"32f", {0x1.0001p-126}, {Close}, 0, flushing},
            {"64f", {0x1.8bdb6cb5903d6p-1022}, {0x1.8bdb6cb5903d6p-1022}, 0, nearestFlushingOrNot},
            {"32f", {10}, {1}, 0, everyMode},
            {"A21 A24", {-9}, {-0x1.fffffep-1}, 0, only<RoundingUp>},
            {"64f", {20}, {1}, 0, everyMode},
            {"*", {-Inf}, {-1}, 0, everyMode},
            {"32f", {-SignallingNaN}, {-QuietedNaN}},
            {"64f", {-SignallingNaN}, {-SignallingNaN}},
        },
});

// Near 1 the result is about sqrt(2(x - 1)), so the hard arguments are drawn as an offset from 1.
// The domain cases start at the last number below 1, which is 1 - 2^-24 for a float and 1 - 2^-53
// for a double, and the NaN expected there depends on the level. -0.0 is a domain error like any
// other zero. At 32f_A11 a signalling NaN passes unchanged only if its sign is clear, hence the
// test of the sign bit, which agrees with the cases below.
const Describe realAcosh({
    .name = "Acosh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_acosh),
    .quick = {[](double x) { return x >= 1 ? std::acosh(x) : NaN; }},
    .everyday = {{1, 20}},
    .thresholds32 = {1.5, 4, 1e19, 0x1p64},
    .thresholds64 = {1 + 0x1p-11, 1.13001, 0x1p512},
    .hard = [](Random& random) { return Arguments{1 + random.binades(-14, 2)}; },
    .bounds = {{"A21", 1}, {"A26", 8}},
    .nameTexts = {{"32f", "qsAcosh"}, {"64f", "qdAcosh"}},
    .passSignallingNaNs = {{"32f_A21 32f_A24", always},
                           {"32f_A11", [](const Arguments& x) { return !std::signbit(x[0]); }}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"*", {1}, {0.0}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"A11 A26 A50", {0x1.fffffep-1}, {DefaultNaN}, StatusDomain},
            {"32f_A21 32f_A24", {0x1.fffffep-1}, {FullNaN32}, StatusDomain},
            {"A53", {0x1.fffffffffffffp-1}, {FullNaN64}, StatusDomain},
            {"*", {-0.0}, {NaN}, StatusDomain},
            {"*", {-3}, {NaN}, StatusDomain},
            {"*", {-Inf}, {NaN}, StatusDomain},
            {"32f", {SignallingNaN}, {SignallingNaN}},
            {"64f", {SignallingNaN}, {QuietedNaN}},
            {"A11 A26 A50", {-SignallingNaN}, {-QuietedNaN}},
            {"A21 A24", {-SignallingNaN}, {-SignallingNaN}},
            {"A53", {-SignallingNaN}, {FullNaN64}},
        },
});

// Every real argument is valid and the result grows only like ln 2|x|, about 710.5 at DBL_MAX, so
// no warnings are listed. The largest thresholds lie about where x^2 leaves the range: (2^64)^2 =
// 2^128 is just past FLT_MAX, and 1e154 squared is 1e308. The hard arguments stop at 8 for both
// types, which gives 12 binades from 2^-9.
const Describe realAsinh({
    .name = "Asinh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_asinh),
    .quick = {std::asinh},
    .everyday = {{-20, 20}},
    .thresholds32 = {0x1p-27, 0x1p-8, 1.2, 4, 1e19, 0x1p64},
    .thresholds64 = {0x1p-9, 0.5625, 1e154},
    .hard = spreadUpTo(8, 8),
    .bounds = {{"A21", 1}, {"A26", 8}},
    .passSignallingNaNs = {{"32f", always}},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"32f", {-0x1p-140}, {-0x1p-140}},
            {"64f", {-0x1p-1060}, {-0x1p-1060}},
            // Normal arguments whose results are about themselves, also when flushing.
            {"32f", {0x1.0001p-126}, {Close}, 0, flushing},
            {"64f", {0x1.8bdb6cb5903d6p-1022}, {0x1.8bdb6cb5903d6p-1022}, 0, nearestFlushingOrNot},
            {"*", {-Inf}, {-Inf}},
            {"32f", {SignallingNaN}, {SignallingNaN}},
            {"64f", {SignallingNaN}, {QuietedNaN}},
        },
});

// The two warnings are distinct: exactly 1 or -1 is a singularity with an infinite result, and
// anything beyond is a domain error. The quick reference therefore lets 1 itself through. With a
// limit of 1 the hard arguments stay inside the domain, so the cases supply the first numbers past
// it, 1 + 2^-23 and 1 + 2^-52. A53 stands apart from the other levels throughout: its NaN has a
// full fraction and, at -2, the sign of the argument.
const Describe realAtanh({
    .name = "Atanh",
    .types = "32f 64f",
    .folder = "hyperbolic",
    .reference = via(mpfr_atanh),
    .quick = {[](double x) { return std::abs(x) <= 1 ? std::atanh(x) : NaN; }},
    .everyday = {{-0.999, 0.999}},
    .thresholds32 = {0.5, 0.6, 0.6875, 0.75},
    .thresholds64 = {0x1p-8, 0.5},
    .hard = spreadUpTo(1, 1),
    .bounds = {{"A26", 8}},
    .nameTexts = {{"32f", "qsAtanh"}, {"64f", "qdAtanh"}},
    .positional = "A53",
    .reportsOutOfOrder = "32f A26 A50",
    .passSignallingNaNs = {{"32f A26 A50", always}},
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"32f", {-0x1p-140}, {-0x1p-140}},
            {"64f", {-0x1p-1060}, {-0x1p-1060}},
            // Normal arguments whose results are about themselves, also when flushing.
            {"32f", {0x1.0001p-126}, {Close}, 0, flushing},
            {"64f", {0x1.8bdb6cb5903d6p-1022}, {0x1.8bdb6cb5903d6p-1022}, 0, nearestFlushingOrNot},
            {"*", {1}, {Inf}, StatusSingularity, everyMode},
            {"*", {-1}, {-Inf}, StatusSingularity, everyMode},
            {"32f A26 A50", {0x1.000002p0}, {DefaultNaN}, StatusDomain},
            {"A53", {0x1.0000000000001p0}, {FullNaN64}, StatusDomain},
            {"A53", {-2}, {-FullNaN64}, StatusDomain},
            {"*", {-Inf}, {NaN}, StatusDomain},
            {"32f A26 A50", {SignallingNaN}, {SignallingNaN}},
            {"A53", {SignallingNaN}, {FullNaN64}},
        },
});

// ---- Complex arguments ---------------------------------------------------------------------------------
// The core has its own tests of the special values. These are the kernels' part: the routine and the status.

// All three levels share one kernel.
Family complexFamily(const char* name, Reference reference, std::vector<Case> cases,
                     std::vector<Status> warnings = {}) {
  // The wildcard selectors rest on the shared kernel. The thresholds are the overflow points of
  // the real Cosh and Sinh. Some functions match two rows of `traps`: Sinh on 64fc fits the first
  // and the last, which differ in Overflow, so look at how a row is chosen before reordering them.
  // The trap limits name Tanh_32fc because this table is built for all six functions.
  return {
      .name = name,
      .types = "32fc 64fc",
      .folder = "hyperbolic",
      .reference = reference,
      .everyday = {{-5, 5}},
      .thresholds32 = {89.4159851},
      .thresholds64 = {710.47586007394398},
      .hard = hardComplex,
      .bounds = {{"*", 1}},
      .guards = {{"*", Guard::Untouched}},
      .traps = {{"Cosh Sinh", Overflow | Underflow | Inexact},
                {"Tanh", Underflow | Inexact},
                {"64fc", Underflow | Inexact}},
      .trapLimits = {{"Tanh_32fc",
                      {{Underflow | Inexact, tanhBand<0>, {354.54, 372.92}, 4},
                       {Underflow | Inexact, realMagnitude, {512, Inf}, 0.5}}}},
      .warnings = warnings,
      .cases = cases,
  };
}

// The result is cosh x cos y + i sinh x sin y, which gives the signs: at (-1e6, 1) only sinh x is
// negative, so only the imaginary part is. One overflowing part is enough for the status. At (100,
// 2^-149) on 32fc the real part, 1.3e43, overflows while the imaginary part is about 0.019. With y
// = 0 the infinite result comes without a status.
const Describe complexCosh(
    complexFamily("Cosh", exactCcosh,
                  {
                      {"*", {0.0, -0.0}, {1, -0.0}, 0, everyMode},
                      {"32fc", {100, 0.5}, {Inf, Inf}, StatusOverflow, everyMode},
                      {"64fc", {100, 0.5}, {Close, Close}},
                      {"*", {-1e6, 1}, {Inf, -Inf}, StatusOverflow},
                      {"32fc", {100, 0x1p-149}, {Inf, Close}, StatusOverflow, everyMode},
                      {"*", {1e6, 0.0}, {Inf, 0.0}},
                      {"*", {Inf, 1}, {Inf, Inf}},
                      {"*", {1e6, NaN}, {NaN, NaN}},
                  },
                  {StatusOverflow}));

// The parts are sinh x cos y and cosh x sin y. At y = 1.5 the cosine is 0.0707, so just past the
// overflow point one part stays finite: for x = 90, 6.1e38 times 0.0707 is 4.3e37, which fits a
// float, while the imaginary part does not.
const Describe complexSinh(complexFamily("Sinh", exactCsinh,
                                         {
                                             {"*", {-0.0, 0.0}, {-0.0, 0.0}, 0, everyMode},
                                             {"32fc", {90, 1.5}, {Close, Inf}, StatusOverflow},
                                             {"64fc", {711, 1.5}, {Close, Inf}, StatusOverflow},
                                             {"*", {-1e6, 1}, {-Inf, Inf}, StatusOverflow},
                                             {"*", {-1e6, 0.0}, {-Inf, 0.0}},
                                             {"*", {Inf, 1}, {Inf, Inf}},
                                         },
                                         {StatusOverflow}));

// No status is expected, even where the imaginary part vanishes. It shrinks like 2 sin 2y
// e^(-2|x|), so at x = -1e30 it is a zero, positive because sin 2 is.
const Describe complexTanh(complexFamily("Tanh", exactCtanh,
                                         {
                                             {"*", {-0.0, 0.0}, {-0.0, 0.0}, 0, everyMode},
                                             {"*", {-1e30, 1}, {-1, 0.0}},
                                         }));

// The branch cut runs along the real axis below 1, and the sign of a zero imaginary part tells the
// side: -1 with -0.0 gives -pi, not pi. The real part is never negative, so -Inf gives Inf.
const Describe complexAcosh(complexFamily("Acosh", exactCacosh,
                                          {
                                              {"*", {1, -0.0}, {0.0, -0.0}, 0, everyMode},
                                              {"*", {-1, -0.0}, {0.0, -M_PI}},
                                              {"*", {-Inf, 1}, {Inf, M_PI}},
                                          }));

// The argument i is a branch point, with the result i pi/2. The negative zero of its real part
// must survive, as the function is odd.
const Describe complexAsinh(complexFamily("Asinh", exactCasinh,
                                          {
                                              {"*", {-0.0, 0.0}, {-0.0, 0.0}, 0, everyMode},
                                              {"*", {-0.0, 1}, {-0.0, M_PI_2}},
                                              {"*", {-Inf, 1}, {-Inf, 0.0}},
                                          }));

// Unlike the real Atanh, the poles at 1 and -1 are expected to give infinities with no status.
// Past them lies the cut, where the sign of the zero picks -pi/2 or pi/2. At 2 the real part is
// ln(3)/2, about 0.549.
const Describe complexAtanh(complexFamily("Atanh", exactCatanh,
                                          {
                                              {"*", {1, 0.0}, {Inf, 0.0}},
                                              {"*", {-1, -0.0}, {-Inf, -0.0}},
                                              {"*", {2, -0.0}, {Close, -M_PI_2}},
                                          }));

}  // namespace
}  // namespace harness
