// GoogleTest suites whose tests run once for every name, as in Contract.InPlace/Exp_32f_A24, or once for
// each name that a condition picks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "harness/library.h"

namespace harness {

// The names that `picks` holds for, in export order.
inline std::vector<Function> namesWhere(bool (*picks)(const Function&)) {
  std::vector<Function> names;
  std::ranges::copy_if(functions(), std::back_inserter(names), picks);
  return names;
}

inline std::string nameOfTheParameter(const testing::TestParamInfo<Function>& info) {
  return info.param.name;
}

// Equal bit for bit, except that any two NaNs are alike.
inline bool sameValues(const Results& a, const Results& b) {
  for (int i = 0; i < 2; ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) != 0 && (a[i] == a[i] || b[i] == b[i])) return false;
  }
  return true;
}

}  // namespace harness

#define SUITE_OVER_EACH_NAME(Suite)                 \
  struct Suite : testing::TestWithParam<Function> { \
    const Function& f = GetParam();                 \
  };                                                \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(functions()), nameOfTheParameter)

// Runs the tests of `Suite`, a testing::TestWithParam<Function> of the file's own, once for each name that
// `picks` holds for, as in LimitedTraps.WithinTheirLimits/Exp_64fc_A53. Were none picked, none would run:
// GoogleTest's own failing test for a suite never instantiated is left out by a filter such as Suite*, and
// Suite##Choice.PicksSomeName fails then.
#define SUITE_OVER_NAMES_WHERE(Suite, picks)                                                   \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(namesWhere(picks)), nameOfTheParameter); \
  TEST(Suite##Choice, PicksSomeName) {                                                         \
    EXPECT_FALSE(namesWhere(picks).empty()) << "no name is picked for " #Suite;                \
  }
