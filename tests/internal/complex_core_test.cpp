// The complex scalar core: each part of each result on its own, which the tests of the exports do not ask.

#include "complex_core/complex_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "harness/complex_reference.h"
#include "harness/samples.h"
#include "kernel/fp_env.h"

namespace harness {
namespace {

using namespace mthvm;

using Routine = Complex64fc (*)(const Complex64fc&);

struct CoreFunction {
  const char* name;
  Routine routine;
  Exact (*exact)(const Arguments&);
  int (*mpc)(mpc_ptr, mpc_srcptr, mpc_rnd_t);
};

void PrintTo(const CoreFunction& f, std::ostream* out) { *out << f.name; }

#define CORE_FUNCTION(name) \
  CoreFunction { #name, ownC##name, exactC##name, mpc_##name }

const CoreFunction coreFunctions[] = {
    CORE_FUNCTION(exp),  CORE_FUNCTION(log),   CORE_FUNCTION(log10), CORE_FUNCTION(sqrt),
    CORE_FUNCTION(cos),  CORE_FUNCTION(sin),   CORE_FUNCTION(tan),   CORE_FUNCTION(cosh),
    CORE_FUNCTION(sinh), CORE_FUNCTION(tanh),  CORE_FUNCTION(acos),  CORE_FUNCTION(asin),
    CORE_FUNCTION(atan), CORE_FUNCTION(acosh), CORE_FUNCTION(asinh), CORE_FUNCTION(atanh)};

struct Called {
  Results parts;
  uint32_t flags;  // of MXCSR
};

// Directed rounding, flush-to-zero and denormals-are-zero, none of which may matter.
constexpr uint32_t HostileMxcsr = 0xFFC0;

Called call(Routine routine, const Arguments& z, uint32_t control = mxcsr::AllMasks) {
  const X87Guard<X87Precision64Mode> guard;
  const uint32_t callers = mxcsr::read();
  mxcsr::load(control);
  const Complex64fc result = routine({z[0], z[1]});
  const uint32_t flags = mxcsr::read() & 0x3F;
  mxcsr::load(callers);
  return {{result.re, result.im}, flags};
}

bool isSame(double a, double b) {
  return std::isnan(b) ? std::isnan(a) : a == b && std::signbit(a) == std::signbit(b);
}

// In ulps of the part itself. A zero or an infinity must be the rounded true value, with its sign.
double errorOfPart(double result, long double exact) {
  if (result == 0 || !std::isfinite(result)) {
    if (isSame(result, double(exact))) return 0;
    if (std::signbit(result) != std::signbit(exact)) return Inf;
  }
  return std::abs(result - exact) / std::ldexp(1.0L, std::max(std::ilogb(exact), -1022) - 52);
}

Arguments anyArgument(Random& random) {
  const auto part = [&] {
    const double sizes[] = {random.uniform(0, 2), random.binades(-30, 12), random.uniform(700, 760),
                            random.anyFinite()};
    return random.sign() * sizes[random.below(std::size(sizes))];
  };
  return random.below(2) ? hardComplex(random) : Arguments{part(), part()};
}

class ComplexCore : public testing::TestWithParam<CoreFunction> {};
INSTANTIATE_TEST_SUITE_P(, ComplexCore, testing::ValuesIn(coreFunctions), testing::PrintToStringParamName());

TEST_P(ComplexCore, EachPartIsAccurateWhateverMxcsrHolds) {
  const CoreFunction& f = GetParam();
  Random random = {std::mt19937_64(1), false};
  Samples samples = {{0.6, 0.8},
                     {3000, 1e-10},
                     {-3000, DBL_TRUE_MIN},
                     {1, 0x1.6ac5b262ca1ffp849},
                     {0x1.6ac5b262ca1ffp849, 0}};
  for (int i = 0; i < scaled(20000); ++i) samples.push_back(anyArgument(random));

  double worst = 0;
  for (const Arguments& z : samples) {
    const Results result = call(f.routine, z).parts, hostile = call(f.routine, z, HostileMxcsr).parts;
    const Exact exact = f.exact(z);
    for (const int part : {0, 1}) {
      const double error = errorOfPart(result[part], exact[part]);
      ASSERT_LE(error, 0.6) << toText(z) << " gives " << toText(result);
      ASSERT_TRUE(isSame(hostile[part], result[part])) << toText(z);
      worst = std::max(worst, error);
    }
  }
  RecordProperty("worst", std::to_string(worst));
}

// The everyday arguments pass an integer test of their exponents past the special values, each function
// to a limit of its own: both sides of every such limit, in either part, beside a moderate other part, and
// the zeros and the largest finite values (the infinities are in the table of special values).
TEST_P(ComplexCore, EachPartIsAccurateOnBothSidesOfTheOrdinaryRange) {
  const CoreFunction& f = GetParam();
  std::vector<double> parts = {0.7, -2.5, 0.0, -0.0, DBL_MAX, -DBL_MAX};
  for (const int binade : {-1022, -5, 9, 11, 13, 30}) {
    const double limit = std::ldexp(1.0, binade);
    for (const double x : {limit, std::nextafter(limit, 0.0)}) parts.insert(parts.end(), {x, -x});
  }
  for (const double x : parts) {
    for (const double y : parts) {
      const Arguments z = {x, y};
      const Results result = call(f.routine, z).parts, hostile = call(f.routine, z, HostileMxcsr).parts;
      const Exact exact = f.exact(z);
      for (const int part : {0, 1}) {
        ASSERT_LE(errorOfPart(result[part], exact[part]), 0.6) << toText(z) << " gives " << toText(result);
        ASSERT_TRUE(isSame(hostile[part], result[part])) << toText(z);
      }
    }
  }
}

TEST_P(ComplexCore, ReferenceAgreesWithMpc) {
  const CoreFunction& f = GetParam();
  Random random = {std::mt19937_64(2), false};
  const auto quickForMpc = [](double x) { return x == 0 || (std::abs(x) > 0x1p-60 && std::abs(x) < 0x1p10); };
  for (int i = 0; i < scaled(1000); ++i) {
    const Arguments z = anyArgument(random);
    if (!quickForMpc(z[0]) || !quickForMpc(z[1])) continue;
    const Exact ours = f.exact(z), mpc = via(f.mpc)(z);
    for (const int part : {0, 1}) {
      ASSERT_TRUE(ours[part] == mpc[part] || std::abs(ours[part] / mpc[part] - 1) < 0x1p-62) << toText(z);
    }
  }
}

TEST(ComplexPower, ErrorGrowsOnlyWithTheExponent) {
  Random random = {std::mt19937_64(3), false};
  for (int i = 0; i < scaled(2000); ++i) {
    const Arguments z = {random.uniform(-9, 9), random.uniform(-9, 9), random.uniform(-30, 30),
                         random.uniform(-30, 30)};
    const Exact exact = exactCpow(z), log = exactClog(z);
    ASSERT_EQ(exact, via(mpc_pow)(z)) << toText(z);

    const X87Guard<X87Precision64Mode> guard;
    const auto [re, im] = ownCpow({z[0], z[1]}, {z[2], z[3]});
    const long double exponent = std::hypot(z[2], z[3]) * std::hypot(log[0], log[1]);
    ASSERT_LE(std::hypot(re - exact[0], im - exact[1]),
              std::hypot(exact[0], exact[1]) * (1 + 2 * exponent) * DBL_EPSILON)
        << toText(z);
  }
}

// C99, Annex G, with this library's choices where that leaves a sign open.
TEST(ComplexSpecialValues, FollowAnnexG) {
  constexpr double Pi = std::numbers::pi, HalfPi = Pi / 2, QuarterPi = Pi / 4,
                   ThreeQuarterPi = 2.356194490192345;
  constexpr double PiLog10e = 1.3643763538418414;
  const struct {
    Routine routine;
    std::vector<std::array<double, 4>> cases;  // the argument, then the result
  } table[] = {
      {ownCexp,
       {{-0.0, 0, 1, 0},
        {1, Inf, NaN, NaN},
        {0, NaN, NaN, NaN},
        {Inf, 0, Inf, 0},
        {-Inf, 2, -0.0, 0},
        {Inf, 2, -Inf, Inf},
        {-Inf, Inf, 0, 0},
        {Inf, Inf, Inf, NaN},
        {-Inf, NaN, 0, 0},
        {Inf, NaN, Inf, NaN},
        {NaN, 0, NaN, 0},
        {NaN, 1, NaN, NaN},
        {NaN, Inf, NaN, NaN}}},
      {ownClog,
       {{-0.0, 0, -Inf, Pi},
        {0, 0, -Inf, 0},
        {1, 0, 0, 0},
        {-1, Inf, Inf, HalfPi},
        {1, NaN, NaN, NaN},
        {-Inf, 1, Inf, Pi},
        {Inf, 1, Inf, 0},
        {-Inf, Inf, Inf, ThreeQuarterPi},
        {Inf, Inf, Inf, QuarterPi},
        {-Inf, NaN, Inf, NaN},
        {NaN, 1, NaN, NaN},
        {NaN, Inf, Inf, NaN}}},
      {ownClog10,
       {{-0.0, 0, -Inf, PiLog10e},
        {0, 0, -Inf, 0},
        {-Inf, 2, Inf, PiLog10e},
        {1, Inf, Inf, PiLog10e / 2},
        {Inf, Inf, Inf, PiLog10e / 4},
        {NaN, Inf, Inf, NaN},
        {1, NaN, NaN, NaN}}},
      {ownCsqrt,
       {{-0.0, 0, 0, 0},
        {-4, 0, 0, 2},
        {NaN, Inf, Inf, Inf},
        {-Inf, Inf, Inf, Inf},
        {1, NaN, NaN, NaN},
        {-Inf, 1, 0, Inf},
        {Inf, 1, Inf, 0},
        {-Inf, NaN, NaN, Inf},
        {Inf, NaN, Inf, NaN},
        {NaN, 0, NaN, NaN}}},
      {ownCcosh,
       {{0, 0, 1, 0},
        {-0.0, 0, 1, -0.0},
        {0, Inf, NaN, 0},
        {-0.0, Inf, NaN, -0.0},
        {0, NaN, NaN, -0.0},
        {1, Inf, NaN, NaN},
        {1, NaN, NaN, NaN},
        {-Inf, 0, Inf, -0.0},
        {-Inf, 2, -Inf, -Inf},
        {Inf, Inf, Inf, NaN},
        {-Inf, NaN, Inf, NaN},
        {NaN, 0, NaN, 0},
        {NaN, 1, NaN, NaN}}},
      {ownCsinh,
       {{-0.0, 0, -0.0, 0},
        {0, Inf, 0, NaN},
        {-0.0, NaN, -0.0, NaN},
        {1, Inf, NaN, NaN},
        {Inf, 0, Inf, 0},
        {Inf, 2, -Inf, Inf},
        {-Inf, Inf, -Inf, NaN},
        {Inf, NaN, Inf, NaN},
        {NaN, 0, NaN, 0},
        {NaN, 1, NaN, NaN}}},
      {ownCtanh,
       {{-0.0, 0, -0.0, 0},
        {0, Inf, NaN, NaN},
        {1, NaN, NaN, NaN},
        {Inf, 2, 1, -0.0},
        {-Inf, 0, -1, 0},
        {Inf, Inf, 1, 0},
        {-Inf, NaN, -1, 0},
        {NaN, 0, NaN, 0},
        {NaN, 1, NaN, NaN}}},
      {ownCacos,
       {{0, 0, HalfPi, -0.0},
        {-0.0, NaN, HalfPi, NaN},
        {1, 0, 0, -0.0},
        {1, Inf, HalfPi, -Inf},
        {1, NaN, NaN, NaN},
        {-Inf, 1, Pi, -Inf},
        {Inf, 0, 0, -Inf},
        {-Inf, Inf, ThreeQuarterPi, -Inf},
        {Inf, Inf, QuarterPi, -Inf},
        {-Inf, NaN, NaN, Inf},
        {NaN, 0, NaN, NaN},
        {NaN, Inf, NaN, -Inf}}},
      {ownCacosh,
       {{-0.0, 0, 0, HalfPi},
        {0, NaN, NaN, NaN},
        {-1, 0, 0, Pi},
        {1, Inf, Inf, HalfPi},
        {-Inf, 1, Inf, Pi},
        {Inf, 1, Inf, 0},
        {-Inf, Inf, Inf, ThreeQuarterPi},
        {Inf, Inf, Inf, QuarterPi},
        {-Inf, NaN, Inf, NaN},
        {NaN, 1, NaN, NaN},
        {NaN, Inf, Inf, NaN}}},
      {ownCasinh,
       {{-0.0, 0, -0.0, 0},
        {-0.0, Inf, -Inf, HalfPi},
        {1, Inf, Inf, HalfPi},
        {0, NaN, NaN, NaN},
        {-Inf, 1, -Inf, 0},
        {Inf, Inf, Inf, QuarterPi},
        {-Inf, NaN, -Inf, NaN},
        {NaN, 0, NaN, 0},
        {NaN, 1, NaN, NaN},
        {NaN, Inf, Inf, NaN}}},
      {ownCatanh,
       {{-0.0, 0, -0.0, 0},
        {0, NaN, 0, NaN},
        {-1, 0, -Inf, 0},
        {-1, Inf, -0.0, HalfPi},
        {1, NaN, NaN, NaN},
        {Inf, 0, 0, HalfPi},
        {-Inf, Inf, -0.0, HalfPi},
        {Inf, NaN, 0, NaN},
        {NaN, 0, NaN, NaN},
        {NaN, Inf, 0, HalfPi}}},
      {ownCcos, {{0, 0, 1, -0.0}, {0, Inf, Inf, -0.0}, {Inf, 0, NaN, -0.0}}},
      {ownCsin, {{-0.0, 0, -0.0, 0}, {0, Inf, 0, Inf}, {0, NaN, 0, NaN}}},
      {ownCtan, {{0, Inf, 0, 1}, {2, Inf, -0.0, 1}, {Inf, 0, NaN, NaN}}},
      {ownCasin, {{0, NaN, 0, NaN}, {-Inf, 1, -HalfPi, Inf}, {NaN, 1, NaN, NaN}}},
      {ownCatan, {{0, 1, 0, Inf}, {-Inf, 1, -HalfPi, 0}, {NaN, 0, NaN, 0}}},
  };
  for (const auto& [routine, cases] : table) {
    const char* name = std::ranges::find(coreFunctions, routine, &CoreFunction::routine)->name;
    for (const auto& [x, y, re, im] : cases) {
      // Every function takes the conjugate of an argument to that of the result.
      for (const double side : {1, -1}) {
        if (side < 0 && std::isnan(y)) continue;
        const Results result = call(routine, {x, side * y}).parts;
        EXPECT_TRUE(isSame(result[0], re) && isSame(result[1], side * im))
            << name << " of " << x << ", " << side * y << " gives " << toText(result);
      }
    }
  }
}

TEST(ComplexFlags, TellOfUnderflowAndOverflow) {
  constexpr uint32_t Overflow = 0x08, Underflow = 0x10, Inexact = 0x20;
  EXPECT_EQ(call(ownCexp, {1, 1}).flags, 0u);
  EXPECT_EQ(call(ownCexp, {-709, 1}).flags, Underflow | Inexact);
  EXPECT_EQ(call(ownCcosh, {3000, 2}).flags, Overflow | Inexact);
  EXPECT_EQ(call(ownCtanh, {600, 2}).flags, Underflow | Inexact);
  EXPECT_EQ(call(ownCtanh, {600, 0}).flags, Inexact);
}

}  // namespace
}  // namespace harness
