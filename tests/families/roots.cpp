/*
 * Describes the tests of the square and cube roots, their reciprocals, the powers 2/3 and 3/2, the
 * complex square root and hypot. Each constant joins a precise reference, argument ranges and a
 * table of fixed cases, and is built during static initialization. Where MPFR or MPC has the
 * function, the reference calls it directly; the other powers come from rootToThe, which takes a
 * root and then a whole power. The cube roots and the two fractional powers share betweenCentres
 * for their hard arguments, and the complex root and hypot share comparablePair.
 */
#include <cfloat>
#include <cmath>

#include "harness/family.h"

namespace harness {
namespace {

// x^(n/d), as the n-th power of the d-th root. The root's sign, or its being a NaN, carries over.
Reference rootToThe(int n, unsigned d) {
  // The closure holds copies of n and d, so it stays valid after this function returns. Neither
  // may be 0: a power of 0 would turn even a NaN into 1, and there is no zeroth root.
  return [=](const Arguments& x) {
    // root starts as x, so that a zero whose root is skipped below goes into the power with its
    // sign intact.
    Big root(x[0], 128), power;
    // -0 keeps its sign in an odd root, in sqrt and in 1/sqrt; rootn would drop it. Its other powers are +0.
    if (x[0] != 0 || (d % 2 == 0 && n > 1)) mpfr_rootn_ui(root, root, d, MPFR_RNDN);
    // The power settles the sign. For x = -0, n = -1 gives -Inf, n = 2 gives +0, and n = 3 with d
    // = 2 gives +0 because the root has already dropped the sign. For x = -8, n = 2 and d = 3, the
    // root -2 becomes 4.
    mpfr_pow_si(power, root, n, MPFR_RNDN);
    return Exact{power.rounded()};
  };
}

// Next to the end of one of the 32 intervals of the table method, where its polynomial is least accurate.
Arguments betweenCentres(Random& random) {
  // The divisor must be a double, or each quotient would be 0. An index of 3 and an exponent of 0
  // give 1.09375. The twelve successive exponents, -6 to 5, take in each remainder by 2 and by 3,
  // the degrees of the roots tested here.
  return {random.near(std::ldexp(1 + random.below(32) / 32.0, random.below(12) - 6))};
}

// Two numbers of any size, up to 2^40 apart.
Arguments comparablePair(Random& random) {
  // y is derived from x, so x must be declared first. For a small x the product may be subnormal
  // or zero.
  const double x = random.anyFinite(), y = x * random.sign() * random.binades(-random.below(40), 0);
  // Either place may hold the larger number, so neither the real part nor the first argument is
  // always the dominant one.
  return random.below(2) ? Arguments{x, y} : Arguments{y, x};
}

// In the quick reference -0 and NaN are not below 0, so both reach std::sqrt and keep their
// nature. A negative subnormal is a domain error, but under DenormalsAreZero it counts as -0,
// whose root is -0 without a status. FlushToZero alone leaves the operand 2^-1074 intact, and its
// root 2^-537 is normal.
const Describe realSqrt({
    .name = "Sqrt",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = via(mpfr_sqrt),
    .quick = {[](double x) { return x < 0 ? NaN : std::sqrt(x); }},
    .everyday = {{0.01, 1000}},
    .bounds = {{"A24 64f", 0.5}},
    .nameTexts = {{"32f", "qsSqrt"}, {"64f", "qdSqrt"}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"*", {DefaultNaN}, {DefaultNaN}},
            {"*", {-1}, {DefaultNaN}, StatusDomain, everyMode},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"32f", {-0x1p-149}, {DefaultNaN}, StatusDomain},
            {"64f", {-0x1p-1074}, {DefaultNaN}, StatusDomain},
            {"32f", {-0x1p-149}, {-0.0}, 0, only<DenormalsAreZero>},
            {"32f", {0x1p-149}, {Close}, 0, everyMode},
            {"64f", {0x1p-1074}, {0x1p-537}, 0, only<FlushToZero>},
        },
});

// With both parts 1.6e38 the modulus is 2.26e38, but its sum with the real part, 3.86e38, passes
// FLT_MAX. The smaller part of a result is about y / (2 sqrt x): 2^-90 / 2^51 = 2^-141 is a
// subnormal float. The sign of a zero imaginary part picks the side of the cut, so -4 - 0i gives
// -2i. An infinite imaginary part makes the result infinite even beside a NaN.
const Describe complexSqrt({
    .name = "Sqrt",
    .types = "32fc 64fc",
    .folder = "powroot",
    .reference = via(mpc_sqrt),
    .everyday = {{-1000, 1000}},
    .thresholds32 = {0x1p127},
    .hard = comparablePair,
    .bounds = {{"A11", 8}, {"64fc", 1}},
    .guards = {{"*", Guard::FlagsOnly}},
    .traps = {{"*", EverySseException}},
    .passSignallingNaNs = {{"64fc", [](const Arguments& z) { return std::isinf(z[0]); }}},
    .cases =
        {
            {"*", {-0.0, 0.0}, {0.0, 0.0}, 0, everyMode},
            {"*", {0.0, -0.0}, {0.0, -0.0}, 0, everyMode},
            {"*", {4, -0.0}, {Close, -0.0}, 0, everyMode},
            {"*", {-4, 0.0}, {0.0, Close}, 0, everyMode},
            {"A24 64fc", {-4, -0.0}, {0.0, -2}},
            {"A24 64fc", {-3, 4}, {1, 2}},
            {"32fc", {1.6e38, 1.6e38}, {Close, Close}, 0, everyMode},
            // The smaller part is right in its own last place too, even when it is subnormal.
            {"A24", {0x1p100, 0x1p-90}, {0x1p50, 0x1p-141}},
            {"64fc", {0x1p1000, 0x1p-500}, {0x1p500, 0x1p-1001}},
            {"64fc", {-0x1p1000, 0x1.8p-570}, {0x1.8p-1071, 0x1p500}},
            {"64fc", {0x1.fffffffffffffp-1, 0x1.0000000000001p-1022}, {Close, 0x0.8000000000001p-1022}},
            {"64fc", {0x1p1000, -0x1p-1000}, {0x1p500, -0.0}},
            {"*", {NaN, -Inf}, {Inf, -Inf}},
            {"*", {-Inf, Inf}, {Inf, Inf}},
            {"*", {Inf, -1}, {Inf, -0.0}},
            {"*", {-Inf, -1}, {0.0, -Inf}},
            {"*", {Inf, NaN}, {Inf, NaN}},
            {"*", {NaN, 1}, {NaN, NaN}},
            {"*", {1, NaN}, {NaN, NaN}},
            {"64fc", {-Inf, SignallingNaN}, {SignallingNaN, Inf}},
            {"64fc", {SignallingNaN, 1}, {QuietedNaN, QuietedNaN}},
        },
});

// Only a zero, or a subnormal taken for one, gives an infinity: even 2^-1074 has the finite result
// 2^537. The reciprocal keeps the sign of -0, hence -Inf with a singularity and not a domain
// error. The rows that need scaling lie beyond the thresholds: 1e38 above 2^124, 1e308 above
// 2^1020 and 1e-305 below 2^-970.
const Describe invSqrt({
    .name = "InvSqrt",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = rootToThe(-1, 2),
    .quick = {[](double x) { return x < 0 ? NaN : 1 / std::sqrt(x); }},
    .everyday = {{0.01, 1000}},
    .thresholds32 = {0x1p124},
    .thresholds64 = {0x1p-970, 0x1p1020},
    .nameTexts = {{"32f", "qsInvSqrt"}, {"64f", "qdInvSqrt"}},
    .positional = "32f_A24",
    .reportsOutOfOrder = "32f_A24",
    .warnings = {StatusSingularity, StatusDomain},
    .cases =
        {
            {"*", {0.0}, {Inf}, StatusSingularity, everyMode},
            {"*", {-0.0}, {-Inf}, StatusSingularity, everyMode},
            {"*", {Inf}, {0.0}, 0, everyMode},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"*", {DefaultNaN}, {DefaultNaN}},
            {"*", {-4}, {DefaultNaN}, StatusDomain, everyMode},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"32f", {-0x1p-149}, {DefaultNaN}, StatusDomain},
            {"32f", {1e-40}, {Inf}, StatusSingularity, only<DenormalsAreZero>},
            {"64f", {1e-310}, {Inf}, StatusSingularity, only<DenormalsAreZero>},
            // Unless x is scaled, a term of these would be subnormal.
            {"32f", {1e38}, {Close}, 0, everyMode},
            {"64f", {1e308}, {Close}, 0, everyMode},
            {"64f", {1e-305}, {Close}, 0, everyMode},
        },
});

// An odd root takes negative numbers, so no status is expected, and a flushed negative subnormal
// gives -0. Not every name is exact for a perfect cube: A50 gives the double just below 3 for 27.
// The least double has the exact root 2^-358, as 1074 is a multiple of 3.
const Describe cbrt({
    .name = "Cbrt",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = via(mpfr_cbrt),
    .quick = {std::cbrt},
    .everyday = {{-1000, 1000}},
    .hard = betweenCentres,
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {-0.0}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"*", {-Inf}, {-Inf}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"A21 A24 A53", {-8}, {-2}},
            {"A21 A24 A53", {27}, {3}},
            {"A11", {27}, {2.99993825}},
            {"A50", {27}, {2.9999999999999996}},
            {"32f", {-0x1p-149}, {-1.11903471e-15}},
            {"64f", {0x1p-1074}, {0x1p-358}},
            {"32f", {-1e-40}, {-0.0}, 0, only<DenormalsAreZero>},
            {"64f", {-1e-310}, {-0.0}, 0, only<DenormalsAreZero>},
        },
});

// Zero is the only singularity and negative numbers are valid, so there is no domain error. The
// names in passSignallingNaNs must match the rows: A11 and A21 pass a signalling NaN on, A24 and
// 64f quiet it. The least double gives 2^358, far from overflow.
const Describe invCbrt({
    .name = "InvCbrt",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = rootToThe(-1, 3),
    .quick = {[](double x) { return 1 / std::cbrt(x); }},
    .everyday = {{-1000, 1000}},
    .hard = betweenCentres,
    .bounds = {{"64f", 1}},
    .nameTexts = {{"32f", "qsInvCbrt"}, {"64f", "qdInvCbrt"}},
    .passSignallingNaNs = {{"32f_A11 32f_A21", always}},
    .warnings = {StatusSingularity},
    .cases =
        {
            {"*", {0.0}, {Inf}, StatusSingularity, everyMode},
            {"*", {-0.0}, {-Inf}, StatusSingularity, everyMode},
            {"*", {Inf}, {0.0}, 0, everyMode},
            {"*", {-Inf}, {-0.0}, 0, everyMode},
            {"A11 A21", {SignallingNaN}, {SignallingNaN}},
            {"A24 64f", {SignallingNaN}, {QuietedNaN}},
            {"A21 A24 64f", {-8}, {-0.5}},
            {"A11", {-8}, {-0.499989331}},
            {"64f", {0x1p-1074}, {0x1p358}},
            {"32f", {-1e-40}, {-Inf}, StatusSingularity, only<DenormalsAreZero>},
            {"64f", {-1e-310}, {-Inf}, StatusSingularity, only<DenormalsAreZero>},
        },
});

// The square removes the sign, so -0 gives +0 and -Inf gives Inf, unlike in Cbrt. For 2^-1074 the
// result 2^-716 is normal, although the square of x lies far below the least double. A21 gives the
// float just below 9 for 27.
const Describe pow2o3({
    .name = "Pow2o3",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = rootToThe(2, 3),
    .quick = {[](double x) { return std::cbrt(x * x); }},
    .everyday = {{-1000, 1000}},
    .hard = betweenCentres,
    .positional = "A11 A21",
    .cases =
        {
            {"*", {-0.0}, {0.0}, 0, everyMode},
            {"*", {-Inf}, {Inf}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"A21 A24 A50 A53", {-8}, {4}},
            {"A24 A50 A53", {27}, {9}},
            {"A21", {27}, {8.99999905}},
            {"A11", {-8}, {4.00040531}},
            {"A26", {-8}, {4.000000006589743}},
            {"64f", {0x1p-1074}, {0x1p-716}},
            {"32f", {1e-40}, {0.0}, 0, only<DenormalsAreZero>},
            {"64f", {1e-310}, {0.0}, 0, only<DenormalsAreZero>},
        },
});

const Describe pow3o2({
    .name = "Pow3o2",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = rootToThe(3, 2),
    .quick = {[](double x) { return x < 0 ? NaN : x * std::sqrt(x); }},
    .everyday = {{0.01, 1000}},
    .thresholds32 = {0x1p-101, 0x1p-84, 0x1p-83, 0x1p-60, 0x1p84, 0x1p85, 0x1.428a3p85, 0x1p86},
    .thresholds64 = {0x1.ffp-717, 0x1p-680, 0x1p-620, 0x1p681, 0x1p682, 0x1.965fea53d6e3dp682, 0x1p683},
    .hard = betweenCentres,
    .nameTexts = {{"A50", "qdPow3o2"}},
    .passSignallingNaNs = {{"32f A26 A53", always}},
    .warnings = {StatusDomain},
    .cases =
        {
            {"*", {0.0}, {0.0}, 0, everyMode},
            {"*", {-0.0}, {0.0}, 0, everyMode},
            {"*", {Inf}, {Inf}},
            {"32f A26 A53", {SignallingNaN}, {SignallingNaN}},
            {"A50", {SignallingNaN}, {QuietedNaN}},
            {"*", {-1}, {DefaultNaN}, StatusDomain, everyMode},
            {"*", {-Inf}, {DefaultNaN}, StatusDomain},
            {"32f", {0x1.4p85}, {Close}, 0, everyMode},
            {"64f", {0x1.9p682}, {Close}, 0, everyMode},
            {"32f", {0x1.5p85}, {Inf}},
            {"64f", {0x1.ap682}, {Inf}},
            {"32f", {0x1.234566p-78}, {Close}, 0, everyMode},
            {"64f", {0x1.234566p-670}, {Close}, 0, everyMode},
            // Unless these are scaled, a term that corrects the head is subnormal.
            {"32f_A24", {0x1.27065ap-83}, {Close}},
            {"64f_A53", {0x1.3a5b26ba4d34bp-680}, {0x1.5c58f9a5ca1bdp-1020}},
            {"32f", {0x1p-149}, {0.0}},
            {"64f", {0x1p-1074}, {0.0}},
        },
});

// 32f_A11 needs the sum of the squares to be normal, and any square that is flushed to be negligible.
double hypotAllowance(const Trial& trial, double usual) {
  const bool flushes = trial.environment.flushesToZero() || trial.environment.denormalsAreZero();
  const long double result = trial.exact[0];
  // The limits are roots of float's own: 1.1e-19 squared is 1.21e-38, just above FLT_MIN, and
  // 1.8e19 squared is 3.24e38, just below FLT_MAX. With flushing, the sum is at least 1e-34, so a
  // lost square is at most about 1/8500 of it. Zero is let in, or its row would go unchecked. An
  // infinite or NaN result fails the comparisons and is out of range.
  const bool inRange = result == 0 || (result >= (flushes ? 1e-17 : 1.1e-19) && result <= 1.8e19);
  // The || binds before the ?:, so only A11 outside its range gets the infinite allowance.
  return inRange || !trial.function.isIn("A11") ? usual : Inf;
}

// Hypot is never negative, so rounding down and toward zero agree. The empty Environment stands
// for the default, rounding to nearest.
constexpr Environment nearestAndUpward[] = {{}, RoundingUp},
                      towardZero[] = {RoundingDown, RoundingTowardZero};

// In the last two rows the small part adds s^2 / (2b), about 2^1996 / 2^1025 = 2^971, which is one
// ulp of the large part b. The root thus falls just short of the next double: two modes reach it
// and the other two stay at b. Squares alone would not do for 1e30 in float, as 1e60 overflows, so
// A11 is left out of that row. An infinity wins over a NaN except in A11, which gives NaN for it.
const Describe hypot({
    .name = "Hypot",
    .types = "32f 64f",
    .folder = "powroot",
    .reference = via(mpfr_hypot),
    .everyday = {{-1000, 1000}},
    .thresholds32 = {1.1e-19, 0x1p-40, 0x1.a8p-34, 0x1.1ep33, 0x1p63, 0x1.6a09e6p127},
    .thresholds64 = {0x1p-998, 0x1p-450, 0x1.6ap-34, 0x1p33, 0x1p510, 0x1p1023, 0x1.6a09e667f3bcdp1023},
    .hard = comparablePair,
    .allowance = hypotAllowance,
    .cases =
        {
            {"*", {-0.0, -0.0}, {0.0}, 0, everyMode},
            {"A21 A24 64f", {-Inf, 1}, {Inf}},
            {"A21 A24 64f", {-Inf, SignallingNaN}, {Inf}},
            {"A21 A24 64f", {NaN, -Inf}, {Inf}},
            {"A11", {Inf, 1}, {NaN}},
            {"*", {SignallingNaN, 1}, {QuietedNaN}},
            {"*", {1, SignallingNaN}, {QuietedNaN}},
            {"A24 A53", {-3, 4}, {5}},
            {"A24 A53", {0.0, -0.1}, {0.1}},
            {"A21 A24", {1e30, 1e30}, {Close}, 0, everyMode},
            {"A21 A24", {0x1p-149, 0x1p-149}, {0x1p-149}},
            {"64f", {1e300, 1e300}, {Close}, 0, everyMode},
            {"64f", {1e-300, 1e-300}, {Close}, 0, everyMode},
            {"64f", {0x1p-1074, 0x1p-1074}, {0x1p-1074}},
            {"64f", {DBL_MAX, 1}, {DBL_MAX}},
            {"64f", {DBL_MAX, DBL_MAX}, {Inf}},
            // The root is DBL_MAX less 2^-52 ulp: rounded upward it is DBL_MAX, not infinity.
            {"64f", {0x1.ffffffffffffep+1023, -0x1.ffffffffffffep+997}, {DBL_MAX}, 0, nearestAndUpward},
            {"64f",
             {0x1.ffffffffffffep+997, 0x1.ffffffffffffep+1023},
             {0x1.ffffffffffffep+1023},
             0,
             towardZero},
        },
});

}  // namespace
}  // namespace harness
