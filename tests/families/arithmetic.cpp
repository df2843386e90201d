/*
 * Describes the basic operations, real and complex, as data: a reference computed with MPFR or
 * MPC, ranges and generators of arguments, error bounds, and exact cases for chosen variants and
 * floating-point modes. Each `Describe` object is built from one `Family`, either written in place
 * or returned by a helper that operations of the same form share. Where some variants multiply or
 * square plainly, an `allowance` function takes the log2 sizes of the operands and lifts the error
 * bound once an intermediate product could leave the normal range.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "harness/family.h"

namespace harness {
namespace {

constexpr Interval everyday = {-100, 100};

// Either mode counts, because small intermediate products suffer both when subnormal results
// become zero and when subnormal operands are read as zero.
bool flushes(const Trial& trial) {
  return trial.environment.flushesToZero() || trial.environment.denormalsAreZero();
}

// log2 of the modulus of the first or second operand.
double sizeOf(const Trial& trial, int operand) {
  // Operand 0 takes arguments 0 and 1, operand 1 takes arguments 2 and 3. In an x87 `long double`
  // the modulus of two huge doubles, such as 1.5e308 and 1.5e308, stays finite. A zero operand
  // gives -Inf, which the allowances of complexDiv and complexAbs test for by name.
  return std::log2(std::hypot<long double>(trial.arguments[2 * operand], trial.arguments[2 * operand + 1]));
}

// Whether a product of that size is safely normal. When flushing, so must be the smaller one beside it.
bool isNormalSize(const Trial& trial, double size) {
  // Both limits are exclusive. For a single, sizes from just above -125 to just below 125 pass;
  // when flushing, the lower limit rises by 30 to -95, so -100 passes only without flushing. A
  // size of -Inf or NaN fails the comparisons and counts as not normal.
  const int limit = trial.function.isSingle() ? 125 : 1021;
  return size < limit && size > -limit + (flushes(trial) ? 30 : 0);
}

// Operands for which ac and bd, or ad and bc, nearly cancel; at any scale, with results of any size.
Arguments cancelling(Random& random) {
  // Half of the draws stay within a few binades of 1, where cancellation is the only difficulty.
  // The others spread over nearly the whole exponent range of the type, so that products also
  // overflow and underflow.
  const int range = random.below(2) ? 4 : random.single ? 120 : 1000;
  // The two scales are drawn separately and each multiplies one whole operand, so they change the
  // size of the products but not how well they cancel.
  const double first = random.binades(-range, range), second = random.binades(-range, range);
  const double a = random.uniform(-2, 2), b = random.uniform(-2, 2), sign = random.sign();
  // With c near b and d = ±a, both ac and bd have the size of ab. The plus sign makes ac - bd
  // cancel, as in a product; the minus sign makes ac + bd cancel, as in a quotient or a product
  // with a conjugate. Since c is only near b, a small remainder is left that shows lost digits.
  const double c = random.near(b) * second, d = sign * a * second;
  // Swapping c and d moves the cancellation from the real part to the imaginary part, that is to
  // ad + bc or bc - ad.
  return random.below(2) ? Arguments{a * first, b * first, c, d} : Arguments{a * first, b * first, d, c};
}

// ---- Real ---------------------------------------------------------------------------------------------

Family oneOperation(const char* name, Reference reference, std::vector<Case> cases) {
  return {.name = name,
          .types = "32f 64f",
          .folder = "arith",
          .reference = reference,
          .everyday = {everyday},
          .bounds = {{"*", 0.5}},
          .cases = cases};
}

// 3e38 + 3e38 is 6e38, above the largest float of about 3.4e38. Rounding to nearest gives Inf,
// while rounding toward zero stops at 0x1.fffffep127. An exact sum of zero from 1 and -1 is +0
// except when rounding down, where IEEE 754 makes it -0.
const Describe realAdd(oneOperation("Add", via(mpfr_add),
                                    {
                                        {"32f", {3e38, 3e38}, {Inf}},
                                        {"32f", {3e38, 3e38}, {0x1.fffffep127}, 0, only<RoundingTowardZero>},
                                        {"*", {Inf, -Inf}, {DefaultNaN}},
                                        {"*", {1, -1}, {-0.0}, 0, only<RoundingDown>},
                                    }));

const Describe realSub(oneOperation("Sub", via(mpfr_sub),
                                    {
                                        {"*", {1, 3}, {-2}},
                                        {"*", {-0.0, 0.0}, {-0.0}},
                                        {"*", {1, SignallingNaN}, {QuietedNaN}},
                                    }));

// 1e300 times -1e300 is -1e600, far beyond a double, so the product becomes -Inf. Zero times
// infinity has no value and yields the default NaN.
const Describe realMul(oneOperation("Mul", via(mpfr_mul),
                                    {
                                        {"*", {-0.0, 3}, {-0.0}},
                                        {"*", {0.0, Inf}, {DefaultNaN}},
                                        {"64f", {1e300, -1e300}, {-Inf}},
                                    }));

// The single cases leave the range at both ends: 1e20 squared is 1e40, above the largest float,
// and 1e-30 squared is 1e-60, below the least subnormal of about 1.4e-45.
const Describe sqr({
    .name = "Sqr",
    .types = "*",
    .folder = "arith",
    .reference = via(mpfr_sqr),
    .quick = {[](double x) { return x * x; }},
    .everyday = {everyday},
    .bounds = {{"*", 0.5}},
    .cases = {{"*", {-0.0}, {0.0}}, {"*", {-Inf}, {Inf}}, {"32f", {1e20}, {Inf}}, {"32f", {1e-30}, {0.0}}},
});

// The bound is 0 because taking a modulus needs no rounding. The sign of a NaN is kept:
// -SignallingNaN must come back quieted but still negative. The least subnormal float, 0x1p-149,
// must become zero when results are flushed.
const Describe realAbs({
    .name = "Abs",
    .types = "32f 64f",
    .folder = "arith",
    .reference = via(mpfr_abs),
    .quick = {std::fabs},
    .everyday = {everyday},
    .bounds = {{"*", 0}},
    .guards = {{"*", Guard::FlagsOnly}},
    .traps = {{"*", EverySseException}},
    .cases =
        {
            {"*", {-0.0}, {0.0}, 0, everyMode},
            {"*", {-Inf}, {Inf}},
            {"*", {-SignallingNaN}, {-QuietedNaN}},
            {"32f", {-0x1p-149}, {0.0}, 0, only<FlushToZero>},
        },
});

// The cases with a rounding mode all overflow, apart from DBL_MAX / 1. For example, -0x1p1020 /
// 0x1p-10 is -0x1p1030: rounding up or toward zero must stop at -DBL_MAX, while rounding down or
// to nearest must reach -Inf.
const Describe realDiv({
    .name = "Div",
    .types = "32f 64f",
    .folder = "arith",
    .reference = via(mpfr_div),
    .everyday = {everyday},
    .thresholds32 = {0x1p126},
    .thresholds64 = {0x1p32, 0x1p-37},
    .hard =
        [](Random& random) {
          // The reciprocal of a divisor just above 0x1p126 is a subnormal float, although the
          // quotient itself is normal. A division that goes through the reciprocal therefore loses
          // digits here if it takes no special care.
          return Arguments{random.binades(100, 127), random.near(0x1p126)};
        },
    .bounds = {{"A24 A53", 0.5}},
    .guards = {{"A26 A50", Guard::FlagsOnly}},
    .nameTexts = {{"A11 A21", "qsDiv"}, {"64f", "qdDiv"}},
    .positional = "A26 A50",
    .followsX87 = "32f_A11 32f_A21",
    .warnings = {StatusSingularity},
    .cases =
        {
            {"*", {-3, 0.0}, {-Inf}, StatusSingularity, everyMode},
            {"*", {0.0, -0.0}, {DefaultNaN}, StatusSingularity},
            {"A24 A26 A50", {NaN, 0.0}, {NaN}, StatusSingularity},
            {"A11 A21 A53", {NaN, 0.0}, {NaN}},
            {"32f A26 A50", {Inf, 0.0}, {Inf}, StatusSingularity},
            {"A53", {Inf, 0.0}, {Inf}},
            {"*", {3, -Inf}, {-0.0}},
            {"32f", {3, 0x1p126}, {0x3p-126}},
            {"32f", {1e38, 1e-3}, {Inf}},
            // An overflow follows MXCSR, also where the x87 unit takes the quotient.
            {"32f", {2, -0x1p-140}, {-FLT_MAX}, 0, withNearestX87<0x5F80>},
            {"32f", {2, 0x1p-140}, {FLT_MAX}, 0, withNearestX87<0x7F80>},
            // So it does where the x87 unit takes a double's quotient, alone or in a group of four.
            {"64f", {2, 0x1p-1070}, {DBL_MAX}, 0, downwardOrTruncating},
            {"64f", {-0x1p1020, 0x1p-10}, {-DBL_MAX}, 0, upwardOrTruncating},
            {"64f", {-0x1p1020, 0x1p-10}, {-Inf}, 0, downwardOrNearest},
            {"64f", {DBL_MAX, 1}, {DBL_MAX}, 0, everyRounding},
        },
});

// The single thresholds mark where the result changes kind: above 0x1p126 the reciprocal falls
// below 0x1p-126 and is subnormal, and at 0x1p-128 it reaches 0x1p128 and overflows.
const Describe inv({
    .name = "Inv",
    .types = "*",
    .folder = "arith",
    .reference =
        [](const Arguments& x) {
          // Reuses the division reference with a dividend of 1, so the signs of zeros and
          // infinities follow from MPFR's division.
          return via(mpfr_div)({1, x[0]});
        },
    .quick = {[](double x) { return 1 / x; }},
    .everyday = {everyday},
    .thresholds32 = {0x1p126, 0x1p-128},
    .thresholds64 = {0x1.6a09fp-256, 0x1.6a09ep255},
    .bounds = {{"A24 A53", 0.5}},
    .nameTexts = {{"A11 A21", "qsInv"}, {"64f", "qdInv"}},
    .positional = "A26 A50",
    .followsX87 = "32f_A11 32f_A21",
    .warnings = {StatusSingularity},
    .cases =
        {
            {"*", {0.0}, {Inf}, StatusSingularity, everyMode},
            {"*", {-0.0}, {-Inf}, StatusSingularity},
            {"*", {Inf}, {0.0}},
            {"*", {SignallingNaN}, {QuietedNaN}},
            {"64f", {1e77}, {Close}, 0, everyMode},
            // An overflow follows MXCSR, also where the x87 unit takes the quotient.
            {"32f", {0x1p-140}, {FLT_MAX}, 0, withNearestX87<0x7F80>},
            {"32f", {0x1p-140}, {FLT_MAX}, 0, withNearestX87<0x3F80>},
            {"32f", {-0x1p-140}, {-FLT_MAX}, 0, withNearestX87<0x5F80>},
            {"32f", {0x1p-140}, {Inf}, 0, withNearestX87<0x5F80>},
            {"64f", {0x1p-1070}, {DBL_MAX}, 0, withNearestX87<0x7F80>},
            {"64f", {-0x1p-1070}, {-DBL_MAX}, 0, withNearestX87<0x5F80>},
        },
});

// ---- Complex ------------------------------------------------------------------------------------------

Family partByPart(const char* name, Reference reference, double sign) {
  // `sign` is +1 for a sum and -1 for a difference. It turns the second operand in the cases so
  // that one list of results serves both: 3e38 + 3e38 and 3e38 - (-3e38) are both 6e38. The
  // overflow status belongs to finite operands only, since Inf plus or minus 1 is expected without
  // it. Nor is it expected where rounding toward zero stops at the largest float.
  return {.name = name,
          .types = "32fc 64fc",
          .folder = "arith",
          .reference = reference,
          .everyday = {everyday},
          .bounds = {{"*", 0.5}},
          .warnings = {StatusOverflow},
          .cases = {
              {"32fc", {3e38, 1, sign * 3e38, 0}, {Inf, 1}, StatusOverflow},
              {"64fc", {NaN, -1e308, 1, sign * -1e308}, {NaN, -Inf}, StatusOverflow},
              {"*", {Inf, 1, 1, sign}, {Inf, 2}},
              {"32fc", {3e38, 1, sign * 3e38, 0}, {0x1.fffffep127, 1}, 0, only<RoundingTowardZero>},
          }};
}

const Describe complexAdd(partByPart("Add", via(mpc_add), 1));
const Describe complexSub(partByPart("Sub", via(mpc_sub), -1));

// Only the sign of the imaginary part changes, so the bound is 0 and even signalling NaNs must
// pass through unquieted, the second one with its sign turned.
const Describe conj({
    .name = "Conj",
    .types = "*",
    .folder = "arith",
    .reference = via(mpc_conj),
    .everyday = {everyday},
    .bounds = {{"*", 0}},
    .guards = {{"*", Guard::FlagsOnly}},
    .passSignallingNaNs = {{"*", always}},
    .cases = {{"*", {1, 0.0}, {1, -0.0}, 0, everyMode},
              {"*", {SignallingNaN, SignallingNaN}, {SignallingNaN, -SignallingNaN}}},
});

// MulByConj is described as Mul with the sign of d turned.
Family complexProduct(const char* name, double sign) {
  // Names the variants that must get the result right where a plain ac - bd fails. For (1 +
  // 0x1p-52)(1 - 0x1p-52) - 1 the exact value is -0x1p-104, but rounding the first product gives 1
  // and then 0. With 3e38 in every part, the plain A11 result has Inf - Inf = NaN where the exact
  // terms cancel to 0.
  const char* accurate = "A21 A24 A50 A53";
  std::vector<Case> cases = {
      {"*", {1, 2, 3, -4}, {11, 2}},
      {"A21 A24", {3e38, 3e38, 3e38, -3e38}, {Inf, 0.0}, StatusOverflow},
      {"A11", {3e38, 3e38, 3e38, -3e38}, {Inf, NaN}},
      {"A50 A53", {1e300, 1e300, 1e300, 1e300}, {0.0, Inf}, StatusOverflow},
      {"A50 A53", {0x1p600, 0x1p-600, 0x1p600, 0x1p-600}, {Inf, 2}, StatusOverflow},
      {"A50 A53", {0, 0x1p-1060, 0, 0x1p-1060}, {-0.0, 0.0}},
      {"A50 A53", {0x3p-538, 0x1p-600, 0x1p-537, 0x1p-600}, {0x2p-1074, 0.0}},
      {"A50 A53", {1 + 0x1p-52, 1, 1 - 0x1p-52, 1}, {-0x1p-104, 2}},
      {"A50 A53", {0x1p600 + 0x1p548, 0x1p600, 1 - 0x1p-52, 1}, {-0x1p496, 0x1p601}},
      {accurate, {-0.0, 0.0, 1, 1}, {-0.0, 0.0}},
      {accurate, {1, Inf, 1, Inf}, {-Inf, NaN}},
      {accurate, {Inf, Inf, 1, 0}, {Inf, Inf}},
      {accurate, {Inf, NaN, 2, 3}, {Inf, Inf}},
      {accurate, {Inf, 0, 1, NaN}, {NaN, NaN}},
      {accurate, {0, 0, Inf, 1}, {NaN, NaN}},
  };
  // The cases are written for a plain product. Turning d here and again in the reference leaves
  // the results unchanged: (1 + 2i)(3 - 4i) is 11 + 2i, and so is 1 + 2i times the conjugate of 3
  // + 4i. This must come before `cases` is copied into the returned family.
  for (Case& c : cases) c.arguments[3] *= sign;
  return {
      .name = name,
      .types = "32fc 64fc",
      .folder = "arith",
      .reference =
          [sign](const Arguments& x) {
            // `sign` is captured by value because the lambda outlives this call.
            return via(mpc_mul)({x[0], x[1], x[2], sign * x[3]});
          },
      .everyday = {everyday},
      .thresholds64 = {0x1p-459, 0x1.6a09ep510, 0x1p-520},
      .hard = cancelling,
      .bounds = {{accurate, 0.501}},
      .allowance =
          [](const Trial& trial, double usual) {
            // The sizes add up to the log2 of the product's modulus. Two doubles of size 511 give
            // 1022, which is not below 1021, so the A11 and A26 results are excused; two of size
            // 510 give 1020 and keep the usual bound. Small products get no such excuse, because
            // of the test for a positive size.
            const double size = sizeOf(trial, 0) + sizeOf(trial, 1);
            return trial.function.isIn("A11 A26") && size > 0 && !isNormalSize(trial, size) ? Inf : usual;
          },
      .warnings = {StatusOverflow},
      .cases = cases,
  };
}

const Describe complexMul(complexProduct("Mul", 1));
const Describe mulByConj(complexProduct("MulByConj", -1));

// The sums are correctly rounded, so nothing is lost where they cancel.
Exact exactQuotient(const Arguments& x) {
  // The formula below would divide by a zero norm, so MPC decides these cases. The comparison also
  // catches -0.0.
  if (x[2] == 0 && x[3] == 0) return via(mpc_div)(x);
  Big a(x[0]), b(x[1]), c(x[2]), d(x[3]), norm(0, 128), re(0, 128), im(0, 128);
  // The quotient is (ac + bd + (bc - ad)i) / (c^2 + d^2). Each of the three sums is rounded once,
  // to 128 bits. For 1 / 2i the norm is 4 and the imaginary part -2, which gives -0.5. MPFR's wide
  // exponent range keeps squares such as (1e-310)^2 from underflowing.
  mpfr_fmma(norm, c, c, d, d, MPFR_RNDN);
  mpfr_fmma(re, a, c, b, d, MPFR_RNDN);
  mpfr_fmms(im, b, c, a, d, MPFR_RNDN);
  mpfr_div(re, re, norm, MPFR_RNDN);
  mpfr_div(im, im, norm, MPFR_RNDN);
  return {re.rounded(), im.rounded()};
}

// The last case shows why squaring the divisor is not enough for doubles: its norm is about
// 0x1p1354, beyond the range, although the quotient 0x1p346 - 0x1p-1008i fits.
const Describe complexDiv({
    .name = "Div",
    .types = "32fc 64fc",
    .folder = "arith",
    .reference = exactQuotient,
    .everyday = {everyday},
    .thresholds64 = {0x1p-459, 0x1.306fep471},
    .hard = cancelling,
    .allowance =
        [](const Trial& trial, double usual) {
          const double z = sizeOf(trial, 0), w = sizeOf(trial, 1);
          // The plain formula needs a normal |w|^2, of size 2w, and normal products of size z + w.
          // For a single, w = 62 gives 124 and passes, while w = 63 gives 126 and fails. A zero
          // dividend makes z + w equal to -Inf but does no harm, so it is let through; a zero
          // divisor fails the first test.
          const bool plainIsRight = isNormalSize(trial, 2 * w) && (z == -Inf || isNormalSize(trial, z + w));
          return trial.function.isIn("A11 A26") && !plainIsRight ? Inf : usual;
        },
    .warnings = {StatusOverflow},
    .cases =
        {
            {"A11 A26", {1, 1, 0, 0}, {NaN, NaN}},
            {"A21 A24 A50 A53", {1, 0, 2, 0}, {0.5, 0.0}},
            {"A21 A24 A50 A53", {1, 0, 0, 2}, {0.0, -0.5}},
            {"A21 A24 A50 A53", {1, 0, 0, 0}, {Inf, NaN}},
            {"A21 A24 A50 A53", {1, -Inf, -0.0, 0}, {-Inf, Inf}},
            {"A21 A24 A50 A53", {0, 0, 0, 0}, {NaN, NaN}},
            {"A21 A24 A50 A53", {NaN, 1, 0, 0}, {NaN, NaN}},
            {"A21 A24 A50 A53", {1, -1, Inf, NaN}, {0.0, -0.0}},
            {"A21 A24 A50 A53", {Inf, 1, 1, 1}, {Inf, -Inf}},
            {"A21 A24 A50 A53", {Inf, 1, Inf, 1}, {NaN, NaN}},
            {"A21 A24 A50 A53", {NaN, 1, 1, 1}, {NaN, NaN}},
            {"A21 A24", {3e38, 2e38, Inf, Inf}, {0.0, -0.0}, 0, everyRounding},
            {"A50 A53", {1.7e308, 1e308, Inf, Inf}, {0.0, -0.0}, 0, everyRounding},
            {"A21 A24", {3e38, 3e38, 1e-3, 0}, {Inf, Inf}, StatusOverflow},
            {"A50 A53", {1e300, 0, 1e-10, 0}, {Inf, 0.0}, StatusOverflow},
            {"A50 A53", {1e300, 1e300, 1e-10, 1e-10}, {Inf, 0.0}, StatusOverflow},
            {"A50 A53", {1e-300, 1e-300, 1e-310, 1e-310}, {Close, 0.0}},
            {"A50 A53", {1e-300, 1e-300, 1e-310, 1e-310}, {Close, 0.0}, 0, only<FlushToZero>},
            {"A50 A53", {0x1p1023, 0x1p-1023, 0x1p677, 0x1p-677}, {0x1p346, -0x1p-1008}},
        },
});

const Describe complexAbs({
    .name = "Abs",
    .types = "32fc 64fc",
    .folder = "arith",
    .reference = via(mpc_abs),
    .everyday = {everyday},
    .thresholds32 = {9.6526e-11, 9.6038e9, 0x1p-63, 0x1p64},
    .thresholds64 = {8.2318e-11, 0x1p33, 0x1p-998},
    .allowance =
        [](const Trial& trial, double usual) {
          const double size = sizeOf(trial, 0);
          // The squares must stay within the range of a float, so the size may run from about half
          // of -126 to half of 128. Thus 1e20, of size 66.4, and 1e-25, of size -83, are out of
          // range for A11; the cases pin its results there. Flushing raises the lower limit to
          // -48, and an exact zero is accepted.
          const bool inRange = size == -Inf || (size > (flushes(trial) ? -48 : -62.99) && size < 63.99);
          return trial.function.isIn("A11") && !inRange ? Inf : usual;
        },
    .cases =
        {
            {"*", {-0.0, -0.0}, {0.0}, 0, everyMode},
            {"A24 A53", {3, 4}, {5}},
            {"A21 A24 64fc", {NaN, -Inf}, {Inf}},
            {"A21 A24 64fc", {1, SignallingNaN}, {QuietedNaN}},
            {"A21 A24", {1e-40, 0}, {1e-40}},
            {"A21 A24", {3e38, 3e38}, {Inf}},
            {"A11", {1e-25, 0}, {0.0}},
            {"A11", {1e20, 0}, {NaN}},
            {"64fc", {9e11, 0}, {9e11}},
            {"64fc", {5e-324, 5e-324}, {5e-324}},
            {"64fc", {1.5e308, 1.5e308}, {Inf}},
        },
});

}  // namespace
}  // namespace harness
