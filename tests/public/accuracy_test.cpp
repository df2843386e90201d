// Every name against MPFR or MPC, in every mode of MXCSR. The names of a record share the true values.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "harness/judge.h"
#include "harness/samples.h"

namespace harness {
namespace {

struct Accuracy : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, Accuracy, testing::Range<int>(0, records().size()), [](const auto& info) {
  const Function& f = records()[info.param][0];
  return f.family + "_" + f.type;
});

TEST_P(Accuracy, IsWithinTheBound) {
  const Record record = records()[GetParam()];
  Samples samples = broadSamples(record[0], scaled(record[0].isComplex() ? 2100 : 4200));
  std::ranges::copy(edgeSamples(record[0]), std::back_inserter(samples));

  std::vector<Exact> exact;
  for (const Arguments& x : samples) exact.push_back(familyOf(record[0]).reference(x));

  // Every third sample once more, among strangers: its block may now take another path.
  std::vector<size_t> again(samples.size());
  std::iota(again.begin(), again.end(), 0);
  std::shuffle(again.begin(), again.end(), std::mt19937(1));
  again.resize(again.size() / 3);
  for (const size_t i : again) {
    samples.push_back(samples[i]);
    exact.push_back(exact[i]);
  }

  // A name that computes on the x87 unit follows its control word: as a Linux thread starts, with 64 bits
  // and rounding to nearest, the bound holds as well.
  for (const Function& f : record) {
    std::vector<Environment> environments(std::begin(everyMode), std::end(everyMode));
    if (f.isIn(familyOf(f).followsX87)) environments.push_back({0x1F80, 0x37F});
    for (const Environment environment : environments) {
      const Outcome outcome = evaluate(f, samples, environment);
      int failures = 0;
      for (size_t i = 0; i < samples.size() && failures < 3; ++i) {
        const Trial trial = {f, environment, samples[i], exact[i]};
        if (isAcceptable(trial, outcome.results[i])) continue;
        ++failures;
        const double nearest[] = {double(exact[i][0]), double(exact[i][1])};
        ADD_FAILURE() << describe(f, samples[i], outcome.results[i], environment) << ": off by "
                      << errorOf(trial, outcome.results[i]) << " ulp from "
                      << toText(std::span(nearest).first(f.resultCount())) << "; allowed "
                      << allowanceOf(trial);
      }
    }
  }
}

}  // namespace
}  // namespace harness
