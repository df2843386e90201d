// The scalar normal distribution function. The kernels send it only the far left end of its range.

#include "special/cdf_norm_special.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/judge.h"
#include "harness/samples.h"

namespace harness {
namespace {

// It is rounded once from a far more accurate pair.
template <class T>
void expectNearlyCorrectRounding(const char* name, Status (*routine)(const T&, T&)) {
  const Function& f = *std::ranges::find(functions(), name, &Function::name);
  Samples samples = broadSamples(f, scaled(2000));
  std::ranges::copy(edgeSamples(f), std::back_inserter(samples));
  for (const Arguments& x : samples) {
    T y;
    const Status status = routine(T(x[0]), y);
    const Trial trial = {f, {}, x, familyOf(f).reference(x)};
    ASSERT_LE(errorOf(trial, {y}), 0.51) << describe(f, x, {y});
    ASSERT_EQ(status, T(trial.exact[0]) == 0 ? StatusUnderflow : StatusNoError) << describe(f, x, {y});
  }
}

TEST(CdfNormSpecial, IsAccurateOnTheWholeRange) {
  expectNearlyCorrectRounding("CdfNorm_32f_A24", mthvm::ownCdfNormSpecial_32f);
  expectNearlyCorrectRounding("CdfNorm_64f_A53", mthvm::ownCdfNormSpecial_64f);
}

}  // namespace
}  // namespace harness
