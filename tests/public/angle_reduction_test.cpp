// The functions of a real angle where its reduction cancels most: at the numbers closest to multiples of
// pi/2.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "harness/judge.h"
#include "harness/samples.h"

namespace harness {
namespace {

// The first multiples one by one, which covers the fast ranges of floats.
void addFirstMultiples(const Function& f, Samples& samples) {
  Big multiple(0, 128);
  for (int k = 1; k <= scaled(6400); ++k) {
    mpfr_const_pi(multiple, MPFR_RNDN);
    mpfr_mul_d(multiple, multiple, 0.5 * k, MPFR_RNDN);
    samples.push_back(roundedFor(f, {mpfr_get_d(multiple, MPFR_RNDN)}));
  }
}

// m * 2^exponent is close to a multiple of pi/2 when m is the denominator of a convergent of
// 2^exponent * 2/pi. Adds the last two that fit the format.
void addClosest(const Function& f, int exponent, Samples& samples) {
  const double end = f.isSingle() ? 0x1p24 : 0x1p53;
  Big rest(0, 256 + std::max(exponent, 0));
  mpfr_const_pi(rest, MPFR_RNDN);
  mpfr_d_div(rest, std::ldexp(2, exponent), rest, MPFR_RNDN);

  double before = 0, m = 1;
  while (true) {
    mpfr_frac(rest, rest, MPFR_RNDN);
    mpfr_d_div(rest, 1, rest, MPFR_RNDN);
    const double next = std::floor(mpfr_get_d(rest, MPFR_RNDZ)) * m + before;
    if (next >= end) break;
    before = std::exchange(m, next);
  }
  for (const double significand : {m, -m, before}) samples.push_back({std::ldexp(significand, exponent)});
}

std::vector<Record> recordsOfAnAngle() {
  std::vector<Record> chosen = records();
  std::erase_if(chosen,
                [](Record r) { return !r[0].isIn("Sin Cos SinCos CIS Tan") || r[0].sourceParts() > 1; });
  return chosen;
}

struct AngleReduction : testing::TestWithParam<Record> {};
INSTANTIATE_TEST_SUITE_P(, AngleReduction, testing::ValuesIn(recordsOfAnAngle()),
                         [](const auto& info) { return info.param[0].family + "_" + info.param[0].type; });

TEST_P(AngleReduction, KeepsTheDigitsThatAreLeft) {
  const Function& any = GetParam()[0];
  Samples samples;
  addFirstMultiples(any, samples);
  const int first = any.isSingle() ? -23 : -52, last = any.isSingle() ? 104 : 971;
  for (int exponent = first; exponent <= last; exponent += exponent < 0 ? 1 : 50 / scaled(50)) {
    addClosest(any, exponent, samples);
  }

  std::vector<Exact> exact;
  for (const Arguments& x : samples) exact.push_back(familyOf(any).reference(x));
  for (const Function& f : GetParam()) {
    for (const Environment environment : everyRounding) {
      const Outcome outcome = evaluate(f, samples, environment);
      for (size_t i = 0; i < samples.size(); ++i) {
        const Trial trial = {f, environment, samples[i], exact[i]};
        EXPECT_TRUE(isAcceptable(trial, outcome.results[i]))
            << describe(f, samples[i], outcome.results[i], environment) << ": off by "
            << errorOf(trial, outcome.results[i]) << " ulp";
      }
    }
  }
}

}  // namespace
}  // namespace harness
