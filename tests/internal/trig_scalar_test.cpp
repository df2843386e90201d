// The scalar sine, cosine and tangent. The exports show only 24 bits of them.

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/judge.h"
#include "harness/samples.h"
#include "trig/scalar.h"

namespace harness {
namespace {

// Judges `routine` as if it were the export of that name.
void expectAccurate(std::string_view name, Results routine(double)) {
  const Function& f = *std::ranges::find(functions(), name, &Function::name);
  for (const Arguments& x : broadSamples(f, scaled(4000))) {
    const Results y = routine(x[0]);
    ASSERT_LE(errorOf({f, {}, x, familyOf(f).reference(x)}, y), 0.6) << describe(f, x, y);
  }
}

TEST(TrigScalar, SineAndCosineAreAccurateInDouble) {
  expectAccurate("SinCos_64f_A53", [](double x) {
    Results y;
    mthvm::ownSinCosScalar_64f(x, y[0], y[1]);
    return y;
  });
}

TEST(TrigScalar, TangentIsAccurateInDouble) {
  expectAccurate("Tan_64f_A53", [](double x) { return Results{mthvm::ownTanScalar_64f(x)}; });
}

}  // namespace
}  // namespace harness
