// The tables of cases in families/: each case alone, and at every place of an array.

#include <algorithm>
#include <cmath>

#include "harness/each_name.h"
#include "harness/judge.h"
#include "harness/samples.h"

namespace harness {
namespace {

// Takes each case of the family that applies to the name and runs it in each of its environments:
// filling an array, alone, and at each further place among everyday neighbours. The result at the
// case's place goes through matches(), and the status of the whole call must be the case's own, so
// the neighbours must not add a warning.
SUITE_OVER_EACH_NAME(SpecialValues);

bool matches(const Function& f, const Case& c, Environment environment, const Results& y) {
  const Arguments rounded = roundedFor(f, {c.results[0], c.results[1]});
  for (int i = 0; i < f.resultCount(); ++i) {
    const auto got = std::bit_cast<uint64_t>(y[i]), wanted = std::bit_cast<uint64_t>(rounded[i]);
    if (c.results[i] == Close) {
      const Arguments x = roundedFor(f, c.arguments);
      // An expected NaN needs at least the bits of NaN set, and further bits do not matter.
      // Anything else must agree bit for bit, so -0 is not 0.
      if (!isAcceptable({f, environment, x, familyOf(f).reference(x)}, y)) return false;
    } else if (wanted == std::bit_cast<uint64_t>(NaN) ? (got & wanted) != wanted : got != wanted) {
      return false;
    }
  }
  return true;
}

TEST_P(SpecialValues, HaveTheirResultsAndStatus) {
  constexpr int length = 19;
  const Samples everyday = everydaySamples(f, length);
  int tried = 0;
  for (const Case& c : familyOf(f).cases) {
    if (!f.isIn(c.names)) continue;
    ++tried;
    for (const Environment environment : c.environments) {
      for (int place = -1; place < length; ++place) {
        // At -1 the case fills the array. Beside it, Powx can only have the same exponent.
        Samples samples =
            place < 0 || f.shape == Shape::InputAndScalar ? Samples(length, c.arguments) : everyday;
        const int at = std::max(place, 0);
        samples[at] = c.arguments;
        // Place 0 is the case alone, in an array of one element.
        if (place == 0) samples.resize(1);

        const Outcome outcome = evaluate(f, samples, environment);
        if (matches(f, c, environment, outcome.results[at]) && outcome.status == c.status) continue;
        ADD_FAILURE() << describe(f, c.arguments, outcome.results[at], environment) << ", status "
                      << outcome.status << ", at place " << place << "; expected "
                      << toText(std::span(c.results).first(f.resultCount())) << ", status " << c.status;
        // One failure is enough for an environment, and the next environment is still tried.
        break;
      }
    }
  }
  EXPECT_GT(tried, 0) << "the family lists no case for this name";
}

}  // namespace
}  // namespace harness
