// Which warning InvSqrt returns when one array holds both a negative number and a zero.

#include <gtest/gtest.h>

#include "harness/library.h"

namespace harness {
namespace {

TEST(InvSqrt, ReturnsTheLastWarningExceptWithinABlockOfA24) {
  for (const Function& f : functions()) {
    if (!f.isIn("InvSqrt")) continue;
    const auto statusWith = [&](int negativeAt, int zeroAt) {
      std::vector<Arguments> x(11, {2});  // a block of 8 floats, and 3 more
      x[negativeAt] = {-1};
      x[zeroAt] = {0};
      return evaluate(f, x).status;
    };
    EXPECT_EQ(statusWith(0, 5), f.isIn("A24") ? StatusDomain : StatusSingularity) << f;
    EXPECT_EQ(statusWith(5, 0), StatusDomain) << f;
    EXPECT_EQ(statusWith(0, 8), StatusSingularity) << f;
    EXPECT_EQ(statusWith(8, 9), StatusSingularity) << f;
  }
}

}  // namespace
}  // namespace harness
