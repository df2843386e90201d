// What the descriptions of the real hyperbolic families cannot express.

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

// Runs the real hyperbolic names on mirrored arguments to compare the two halves, and places a
// pole and a domain error in chosen blocks of Atanh to see which status remains.
TEST(Hyperbolic, IsEvenOrOddBitForBit) {
  for (const Function& f : functions()) {
    if (f.isComplex() || !f.isIn("Cosh Sinh Tanh Asinh Atanh")) continue;
    const Samples samples = broadSamples(f, 200);
    Samples mirrored = samples;
    for (Arguments& x : mirrored) x[0] = -x[0];

    const Outcome right = evaluate(f, samples), left = evaluate(f, mirrored);
    for (size_t i = 0; i < samples.size(); ++i) {
      Results y = left.results[i];
      // Cosh must give the same for -x as for x, while the odd functions need their sign turned
      // back first.
      if (f.family != "Cosh") y[0] = -y[0];
      ASSERT_TRUE(sameValues(y, right.results[i])) << describe(f, mirrored[i], left.results[i]);
    }
  }
}

TEST(Hyperbolic, AtanhReportsTheDomainErrorsOfABlockBeforeItsPoles) {
  for (const Function& f : functions()) {
    if (!f.isIn("Atanh_32f Atanh_64f")) continue;
    const int block = f.isSingle() ? 8 : 4;
    const auto status = [&](int len, int pole, int outside) {
      Samples samples(len, {0.5});
      samples[pole] = {1};
      samples[outside] = {3};
      return evaluate(f, samples).status;
    };
    // The pole at the first place outlasts the later domain error of the same block, except at
    // A53. Across blocks, the later block decides.
    EXPECT_EQ(status(block, 0, block - 1), f.level == "A53" ? StatusDomain : StatusSingularity) << f;
    EXPECT_EQ(status(2 * block, block - 1, block), StatusDomain) << f << ", in two blocks";
    EXPECT_EQ(status(block + 2, block, block + 1), StatusDomain) << f << ", in the tail";
  }
}

}  // namespace
}  // namespace harness
