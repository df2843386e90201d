// ErfcInv and CdfNormInv run with the caller's exception masks, so only a pole or a domain error may trap.

#include <gtest/gtest.h>

#include "harness/samples.h"

namespace harness {
namespace {

TEST(UnmaskedExceptions, DoNotTrapInsideTheDomainOfTheInverses) {
  constexpr Environment onlyInexactMasked = {0x1000};
  for (const Function& f : functions()) {
    if (!f.isIn("ErfcInv CdfNormInv")) continue;
    Samples samples = broadSamples(f, scaled(500));
    std::erase_if(samples,
                  [&](const Arguments& x) { return x[0] <= 0 || x[0] >= (f.isIn("ErfcInv") ? 2 : 1); });
    samples.insert(samples.end(), {{NaN}, {0.5}});
    EXPECT_EQ(evaluate(f, samples, onlyInexactMasked).status, StatusNoError) << f;
  }
}

}  // namespace
}  // namespace harness
