// The real functions beneath the complex core. A slip in one of their low-order constants would hide in the
// rounding to double, so they are measured in units of their own 64th bit.

#include "complex_core/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/samples.h"

namespace harness {
namespace {

using namespace mthvm;

// With all 64 bits: moderate, near 1, or anywhere in the extended range.
Extended anyExtended(Random& random) {
  const auto between = [&](int first, int last) {
    return std::ldexp(Extended(random.engine() | uint64_t(1) << 63),
                      first + random.below(last - first + 1) - 63);
  };
  const Extended sizes[] = {between(-8, 5), between(-80, 80), 1 + random.sign() * between(-63, -1),
                            between(-16445, 16383)};
  return random.sign() * sizes[random.below(std::size(sizes))];
}

struct BigExtended : Big {
  explicit BigExtended(Extended x) { mpfr_set_ld(value, x, MPFR_RNDN); }
};

double errorOf(Extended result, Big& exact) {
  const Extended nearest = exact.rounded();
  if (std::isnan(nearest)) return std::isnan(result) ? 0 : Inf;
  if (std::isinf(nearest) || std::isnan(result)) return result == nearest ? 0 : Inf;
  mpfr_sub(exact, exact, BigExtended(result), MPFR_RNDN);
  mpfr_mul_2si(exact, exact, 63 - std::max(std::ilogb(nearest), -16382), MPFR_RNDN);
  return std::abs(exact.rounded());
}

TEST(ExtendedMath, IsAccurateOverTheWholeRange) {
  const struct {
    const char* name;
    Extended (*routine)(Extended);
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    double bound;
  } table[] = {
      {"sqrt", ownSqrtExt, mpfr_sqrt, 2},    {"exp", ownExpExt, mpfr_exp, 1.5},
      {"log", ownLogExt, mpfr_log, 20},      {"log1p", ownLog1pExt, mpfr_log1p, 12},
      {"sin", ownSinExt, mpfr_sin, 5},       {"cos", ownCosExt, mpfr_cos, 5},
      {"tan", ownTanExt, mpfr_tan, 8},       {"asin", ownAsinExt, mpfr_asin, 2},
      {"acos", ownAcosExt, mpfr_acos, 2},    {"atan", ownAtanExt, mpfr_atan, 2},
      {"sinh", ownSinhExt, mpfr_sinh, 1},    {"cosh", ownCoshExt, mpfr_cosh, 1.5},
      {"asinh", ownAsinhExt, mpfr_asinh, 4}, {"acosh", ownAcoshExt, mpfr_acosh, 3},
      {"atanh", ownAtanhExt, mpfr_atanh, 5},
  };
  for (const auto& f : table) {
    Random random = {std::mt19937_64(1), false};
    double worst = 0;
    Extended at = 0;
    for (int i = 0; i < scaled(10000); ++i) {
      const Extended x = anyExtended(random);
      Big exact(0, 96);
      f.exact(exact, BigExtended(x), MPFR_RNDN);
      if (const double error = errorOf(f.routine(x), exact); error > worst) worst = error, at = x;
    }
    EXPECT_LE(worst, f.bound) << f.name << " of " << std::hexfloat << at;
  }
}

TEST(ExtendedMath, ReducesArgumentsOfEveryExponent) {
  Random random = {std::mt19937_64(1), false};
  for (int exponent = 30; exponent <= 16383; ++exponent) {
    const Extended x = std::ldexp(Extended(random.engine() | uint64_t(1) << 63), exponent - 63);
    Big exact(0, 96);
    mpfr_sin(exact, BigExtended(x), MPFR_RNDN);
    ASSERT_LE(errorOf(ownSinExt(x), exact), 5) << std::hexfloat << x;
  }
}

TEST(ExtendedMath, Atan2IsAccurateForAnyRatio) {
  Random random = {std::mt19937_64(1), false};
  for (int i = 0; i < scaled(20000); ++i) {
    const Extended x = anyExtended(random), y = anyExtended(random) * (i % 2 ? x : 1);
    Big exact(0, 96);
    mpfr_atan2(exact, BigExtended(y), BigExtended(x), MPFR_RNDN);
    ASSERT_LE(errorOf(ownAtan2Ext(y, x), exact), 4) << std::hexfloat << y << ", " << x;
  }
}

}  // namespace
}  // namespace harness
