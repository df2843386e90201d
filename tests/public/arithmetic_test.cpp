// What some arithmetic names promise beyond the common contract.

#include <cfloat>

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

TEST(Arithmetic, PartlyOverlappingArraysAreComputedInAscendingOrder) {
  constexpr int length = 40, room = 8;
  for (const Function& f : functions()) {
    if (!f.isIn("Add_64f Sub_64f Mul_64f Sqr")) continue;
    for (int source = 0; source < f.sources(); ++source) {
      // The destination is some elements ahead of a source, within a block or beyond it, or behind it.
      for (const int ahead : {1, 2, 3, 5, -1, -3}) {
        const auto run = [&](int step) {
          Buffers buffers(f, Samples(length + 2 * room, {1.0000001, 0.9999999}));
          Bytes& shared = source == 0 ? buffers.src1 : buffers.src2;
          for (int i = room; i < room + length; i += step) {
            const int at = i * f.sourceBytes();
            const void* src2 = f.sources() == 2 ? &buffers.src2[at] : nullptr;
            f({&buffers.src1[at], src2, &shared[at + ahead * f.sourceBytes()]}, step);
          }
          return shared;
        };
        EXPECT_EQ(run(length), run(1))
            << f << ", destination " << ahead << " elements ahead of source " << source;
      }
    }
  }
}

// Rounding down or toward zero, a quotient of doubles that overflows is the largest double, but that of an
// infinite dividend stays infinite, also beside it in a group of four.
TEST(Arithmetic, OverflowsBesideInfiniteQuotientsRoundAsTheModeDoes) {
  const Samples samples = {{Inf, 3}, {0x1p1020, 0x1p-10}, {1, 2}, {-Inf, 3}};
  const std::vector<Results> expected = {{Inf}, {DBL_MAX}, {0.5}, {-Inf}};
  for (const Function& f : functions()) {
    if (!f.isIn("Div_64f")) continue;
    for (const Environment environment : downwardOrTruncating) {
      const Outcome outcome = evaluate(f, samples, environment);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outcome.results[i][0], expected[i][0])
            << describe(f, samples[i], outcome.results[i], environment);
      }
    }
  }
}

TEST(Rounding, RaisesInexactOnlyWhereItShould) {
  for (const Function& f : functions()) {
    if (!f.isIn("Rint NearbyInt")) continue;
    for (const double x : {2.0, 2.5}) {
      Buffers buffers(f, Samples(11, {x}));
      const bool inexact = callIn({}, f, buffers.arrays(), 11).environment.mxcsr & 0x20;
      EXPECT_EQ(inexact, f.isIn("Rint") && x == 2.5) << f << " of " << x;
    }
  }
}

}  // namespace
}  // namespace harness
