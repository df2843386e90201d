#include <cfloat>
#include <cmath>
#include <complex>
#include <numbers>

#include "harness/complex_reference.h"

namespace harness {
namespace {

// ---- Real -------------------------------------------------------------------------------------------

// Of any size up to that at which only the neighbours of 1 have a finite power, and often a whole number.
double hardExponent(Random& random) {
  const double y = random.binades(-1, random.below(3) ? (random.single ? 31 : 63) : 5);
  const double whole = random.below(2) ? std::ceil(y) : y;
  return random.sign() * (random.single ? float(whole) : whole);
}

// The log2 of a result: anywhere, next to overflow, where the vector paths end, or around the subnormals.
double hardSize(Random& random) {
  const double end = random.single ? 128 : 1024, digits = random.single ? 24 : 53;
  switch (random.below(4)) {
    case 0:
      return random.uniform(-end, end);
    case 1:
      return random.near(end);
    case 2:
      return random.sign() * random.near(random.single || random.below(2) ? end - 2 : 1000);
    default:
      return 4 - end - random.uniform(0, digits + 14);
  }
}

// The x whose power has the given size: near 1 for a huge y, and often negative if y is a whole number.
double baseFor(double y, double size, bool negative) {
  const double x = std::exp2(size / y);
  return negative && y == std::trunc(y) ? -x : x;
}

// Just beside 1 + k 2^-12 for a small k, with |y log2 x| from 500 to the end of the vector paths: where the
// logarithm's reduced argument is largest for its size, and y magnifies the rounding of its series.
Arguments hardNearOne(Random& random) {
  const double x = 1 + (random.below(17) - 8) * 0x1p-12 + random.sign() * random.binades(-50, -13);
  return {x, random.sign() * random.uniform(500, 1024) / std::log2(x)};
}

// Near 1 the logarithm reduces x to about u = log2(e) (x/x_j - 1), for the nearest x_j = 1 + j 2^-10
// (1 - j 2^-11 below 1), and y magnifies the rounding of its series to some |y| u^2 ulp. A lane goes to
// the scalar routine where |y| u^2 reaches 1/4, or where |y log2 x| passes the end of the vector paths,
// 1000 for Pow and 1022 for Powx: y is drawn just under the nearer of the two, and then such that y log2 x
// lies just under a whole number. The result then lies just below a power of 2, where a relative error
// counts the most ulps.
Arguments hardUnderTheScalarRoutine(Random& random) {
  const double step = random.below(2) ? 0x1p-10 : -0x1p-11;
  const double x = 1 + step * random.uniform(0, 2), log2x = std::log2(x);
  const double u = std::log2(std::numbers::e) * (x / (1 + step * std::round((x - 1) / step)) - 1);
  const double end = random.below(2) ? 1000 : 1022;
  const double y = std::min(0.25 / (u * u), end / std::abs(log2x)) *
                   (1 - std::ldexp(random.uniform(0, 1), -random.below(40)));
  const double product = std::trunc(random.sign() * y * std::abs(log2x));
  return {x, (product - std::ldexp(random.uniform(0, 1), -4 - random.below(30))) / log2x};
}

// Powx multiplies for a whole y up to 4, from left to right. The roundings of the partial products cost most
// where they lie low in their binades and x^y lies just below a power of 2: for y = 3 and 4, where x is just
// below 2^((y - 1)/y) times a power of 2.
Arguments hardProduct(Random& random) {
  const int y = 3 + random.below(2);
  const double x = std::exp2(double(y - 1) / y + random.below(64) - 32) * (1 - random.uniform(0, 0x1p-11));
  return {random.sign() * x, double(y)};
}

Arguments hardPower(Random& random) {
  if (random.below(8) == 0) return hardProduct(random);
  if (!random.single && random.below(4) == 0) {
    return random.below(2) ? hardNearOne(random) : hardUnderTheScalarRoutine(random);
  }
  const double y = hardExponent(random);
  return {baseFor(y, hardSize(random), random.below(2)), y};
}

// One exponent, and results of like size, so that a whole block takes one path or straddles two.
std::vector<Arguments> hardPowers(Random& random) {
  const double y = hardExponent(random), size = hardSize(random), spread = random.binades(-8, 5);
  const int negatives = random.below(3);  // none, some or all
  std::vector<Arguments> run(19);
  for (Arguments& x : run)
    x = {baseFor(y, size + random.uniform(-spread, spread), random.below(2) < negatives), y};
  return run;
}

// The names that give exactly 1 for 1^y and x^0 in their vector paths too.
constexpr char exactAtOne[] = "A21 A24 A50 A53 Pow_32f_A11";

const std::vector<Case> realCases = {
    {exactAtOne, {1, 1e15}, {1}, 0, everyMode},
    {exactAtOne, {1.5, 0.0}, {1}, 0, everyMode},
    {"*", {1, 1e15}, {Close}, 0, everyMode},
    {"64f_A26", {1.5, 0.0}, {0.9999999928394805}},
    {"64f", {1, 0x1p1017}, {1}},
    {"*", {1, NaN}, {1}},
    {"*", {1, -Inf}, {1}},
    {"*", {SignallingNaN, -0.0}, {1}},
    {"*", {-Inf, 0.0}, {1}},
    {"*", {0.0, 0.0}, {1}},
    {"*", {-1, Inf}, {1}},
    {"*", {-1, -Inf}, {1}},

    {"*", {-1, NaN}, {NaN}},
    {"64f A11", {SignallingNaN, 2.5}, {QuietedNaN}},
    {"64f A11", {2.5, SignallingNaN}, {QuietedNaN}},
    {"64f A11", {SignallingNaN, DefaultNaN}, {QuietedNaN}},
    {"A21 A24", {SignallingNaN, DefaultNaN}, {SignallingNaN}},
    {"A21 A24", {2.5, SignallingNaN}, {SignallingNaN}},

    {"*", {0.0, -3}, {Inf}, StatusDomain},
    {"*", {-0.0, -3}, {-Inf}, StatusDomain},
    {"*", {-0.0, -2}, {Inf}, StatusDomain},
    {"*", {-0.0, -Inf}, {Inf}, StatusDomain},
    {"*", {-0.0, 5}, {-0.0}, 0, everyMode},
    {"*", {-0.0, 2.5}, {0.0}, 0, everyMode},
    {"*", {-0.0, Inf}, {0.0}},
    {"*", {0.5, Inf}, {0.0}},
    {"*", {-0.5, -Inf}, {Inf}},
    {"*", {-3, Inf}, {Inf}},
    {"*", {3, -Inf}, {0.0}},
    {"*", {Inf, -0.5}, {0.0}},
    {"*", {-Inf, 5}, {-Inf}},
    {"*", {-Inf, -3}, {-0.0}},
    {"*", {-Inf, 2.5}, {Inf}},

    // Negative bases, up to the last exponents with a fraction and the last odd ones.
    {"*", {-8, 1.0 / 3}, {DefaultNaN}, StatusDomain},
    {"*", {-2, 3}, {-8}},
    {"*", {-2, -1}, {-0.5}},
    {"*", {-2, 6}, {64}},
    {"32f", {-1, 0x1p23 - 0.5}, {DefaultNaN}, StatusDomain},
    {"32f", {-1, 0x1p24 - 1}, {-1}},
    {"32f", {-1, 0x1p24 + 2}, {1}},
    {"64f", {-1, 0x1p52 - 0.5}, {DefaultNaN}, StatusDomain},
    {"64f", {-1, 0x1p53 - 1}, {-1}},
    {"64f", {-1, 0x1p53 + 2}, {1}},

    // The ends of the range pass without a warning, and keep the sign.
    {"*", {10, 400}, {Inf}},
    {"*", {-10, 401}, {-Inf}},
    {"*", {-2, -1077}, {-0.0}},
    {"32f", {-2, -151}, {-0.0}},
    {"32f", {2, -149}, {0x1p-149}},
    {"64f", {2, -1074}, {0x1p-1074}, 0, everyRounding},
    // The ends round as the mode has it, a negative power too: beyond them lie the largest finite number
    // and the least subnormal, or an infinity and a zero.
    {"64f", {10, 400}, {DBL_MAX}, 0, downwardOrTruncating},
    {"64f", {-10, 401}, {-Inf}, 0, downwardOrNearest},
    {"64f", {-10, 401}, {-DBL_MAX}, 0, upwardOrTruncating},
    {"32f", {10, 40}, {FLT_MAX}, 0, downwardOrTruncating},
    {"32f", {-10, 41}, {-Inf}, 0, downwardOrNearest},
    {"32f", {-10, 41}, {-FLT_MAX}, 0, upwardOrTruncating},
    {"64f", {2, -1077}, {0x1p-1074}, 0, only<RoundingUp>},
    {"64f", {-2, -1077}, {-0x1p-1074}, 0, only<RoundingDown>},
    {"64f", {-2, -1077}, {-0.0}, 0, upwardOrTruncating},
    {"32f", {2, -152}, {0x1p-149}, 0, only<RoundingUp>},
    {"32f", {-2, -153}, {-0x1p-149}, 0, only<RoundingDown>},
    {"32f", {2, -1100}, {0x1p-149}, 0, only<RoundingUp>},  // beyond the range of a double
    {"32f", {-2, -1101}, {-0x1p-149}, 0, only<RoundingDown>},
    {"32f", {-2, -1101}, {-0.0}, 0, upwardOrTruncating},
    {"32f", {0x1p-140, 0.5}, {0x1p-70}},
    {"64f", {0x1p-1074, 0.5}, {0x1p-537}},
    {"64f", {0x1p-1074, 0.5}, {0x1p-537}, 0, only<FlushToZero>},
    {"32f", {0x1p-140, -0.5}, {Inf}, StatusDomain, only<DenormalsAreZero>},
    {"64f", {0x1p-1074, -0.5}, {Inf}, StatusDomain, only<DenormalsAreZero>},
    {"64f", {10, -307}, {Close}, 0, everyMode},
    // Flushing forgives a few smallest normals, which is more than a term that underflows costs here.
    {"A50 A53", {10, -307}, {1e-307}, 0, only<FlushToZero>},

    // Where an index or the reduced argument hangs on a rounding, and where a huge y magnifies the
    // logarithm's error.
    {"A21 A24 A50 A53", {2, 5}, {32}},
    {"*", {2, 5}, {Close}, 0, everyMode},
    {"64f", {1 - 0x1p-53, 0x1p63}, {Close}, 0, everyMode},
    {"32f", {1 - 0x1p-24, 0x1p32}, {Close}, 0, everyMode},
    {"32f", {1.00195, 44000}, {Close}},
    {"64f", {0.9991, 780000}, {Close}},
    {"64f", {0x1.0020383b1c772p0, 0x1.5b08af8209b59p20}, {Close}},
    {"64f", {0x1.002017277e316p0, 0x1.59ae2e206e70cp20}, {Close}, 0, everyMode},
    {"64f", {0x1.002017277e316p0, 0x1.614924a5b1334p20}, {Close}, 0, everyMode},
    {"64f", {0x1.0020000071b68p0, 0x1.58ec965f7ed7dp20}, {Close}},
    {"64f", {0x1.0021f4ea3f967p0, -0x1.3e35261e64c6dp20}, {Close}},
    {"64f", {0x1.0021acfbd80d7p0, -0x1.46733c310716dp20}, {Close}},

    // Powx multiplies for small whole exponents.
    {"Powx_64f Powx_32f_A11", {SignallingNaN, 1}, {SignallingNaN}},
    {"Powx_32f", {4097, 2}, {16785408}},
    {"Powx_64f", {0x1p27 - 1, 2}, {0x1p54 - 0x1p28}},
    {"Powx", {-0.0, 3}, {-0.0}},
    {"Powx", {5, 3}, {125}},
    {"Powx", {5, 4}, {625}},
};

Family realPower(const char* name, const char* nameText) {
  return {
      .name = name,
      .types = "32f 64f",
      .folder = "powroot",
      .reference = via(mpfr_pow),
      .everyday = {{0.01, 100}, {-10, 10}},
      .thresholds32 = {2.0 / 3, 1.4375, 2, 3, 4, 0x1p23, 0x1p24},
      .thresholds64 = {1024 / 724.5, 1.484375, 1.5 - 0x1p-11, 2, 3, 4, 0x1p52, 0x1p53, 0x1p1017},
      .hard = hardPower,
      .hardRun = hardPowers,
      .bounds = {{"A21", 1}},
      .nameTexts = {{"A21 A24", nameText}},
      .positional = "A21 A24",
      .passSignallingNaNs = {{"Powx_32f_A21 Powx_32f_A24", [](const Arguments& x) { return x[1] != 2; }},
                             {"32f_A21 32f_A24", always},
                             {"Powx_64f Powx_32f_A11", [](const Arguments& x) { return x[1] == 1; }}},
      .warnings = {StatusDomain},
      .cases = realCases,
  };
}

const Describe realPow(realPower("Pow", "qsPow"));
const Describe realPowx(realPower("Powx", "qsPowx"));

// ---- Complex ----------------------------------------------------------------------------------------

using Complex = std::complex<long double>;

// A base whose logarithm is hard, with a moderate exponent or one that leads to an end of the range.
Arguments hardComplexPower(Random& random) {
  const Arguments x = hardComplex(random);
  Complex y(random.uniform(-3, 3), random.uniform(-3, 3));
  if (random.below(2)) {
    y = Complex(hardSize(random) * std::log(2), random.uniform(-4, 4)) / std::log(Complex(x[0], x[1]));
  }
  return {x[0], x[1], double(y.real()), double(y.imag())};
}

// The logarithm, the products and their sums are each rounded to double, and the error of y log x becomes
// the relative error of the result. Where that leaves no correct bit, there is nothing to check.
double growsWithTheExponent(const Trial& trial, double usual) {
  // Beyond even the range of the reference, one cannot tell whether the smaller part is lost in the larger.
  if (std::isinf(trial.exact[0]) && std::isinf(trial.exact[1])) return Inf;
  const Arguments& a = trial.arguments;
  const long double size =
      std::abs(Complex(a[2], a[3])) * (std::abs(std::log(Complex(a[0], a[1]))) + DBL_MIN);
  return size < 0x1p48 ? usual + 4 * size * (trial.function.isSingle() ? 0x1p-29 : 1) : Inf;
}

Family complexPower(const char* name) {
  return {
      .name = name,
      .types = "32fc 64fc",
      .folder = "powroot",
      .reference = exactCpow,
      .everyday = {{-3, 3}},
      .hard = hardComplexPower,
      .bounds = {{"*", 1}},
      .allowance = growsWithTheExponent,
      .guards = {{"*", Guard::Untouched}},
      .traps = {{"*", EverySseException}},
      .warnings = {StatusOverflow},
      .cases =
          {
              {"*", {2, 3, 0.0, 0.0}, {1, 0.0}, 0, everyMode},
              {"*", {1, 0.0, 5, 7}, {1, 0.0}, 0, everyMode},
              {"*", {0.0, 0.0, 0.0, 0.0}, {NaN, NaN}},
              {"*", {0.0, 0.0, 2, 0.0}, {0.0, 0.0}},
              {"*", {NaN, 1, 1, 1}, {NaN, NaN}},
              {"*", {1, 1, 1, NaN}, {NaN, NaN}},
              // The two sides of the cut.
              {"*", {-4, 0.0, 0.5, 0.0}, {Close, Close}},
              {"*", {-4, -0.0, 0.5, 0.0}, {Close, Close}},
              // Overflow is reported unless a part is zero, also where only the rounding to float overflows.
              {"32fc", {1e20, 1e20, 2, 0.5}, {Inf, -Inf}, StatusOverflow},
              {"32fc", {1e20, 0x1p-149, 2, 0x1p-149}, {Inf, Close}, StatusOverflow, everyMode},
              {"64fc", {1e200, 0x1p-1074, 2, 0x1p-1074}, {Inf, Close}, StatusOverflow, everyMode},
              {"*", {1e20, 1, 1e6, 0.5}, {-Inf, -Inf}, StatusOverflow},
              {"*", {1e20, 0.0, 20, 0.0}, {Inf, 0.0}},
              {"*", {1e20, 1, -20, 1e-3}, {0.0, 0.0}},
          },
  };
}

const Describe complexPow(complexPower("Pow"));
const Describe complexPowx(complexPower("Powx"));

}  // namespace
}  // namespace harness
