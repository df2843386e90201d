// A GoogleTest suite whose tests run once for every name, as in Contract.InPlace/Exp_32f_A24.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "harness/library.h"

#define SUITE_OVER_EACH_NAME(Suite)                                 \
  struct Suite : testing::TestWithParam<Function> {                 \
    const Function& f = GetParam();                                 \
  };                                                                \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(functions()), \
                           [](const auto& info) { return info.param.name; })

namespace harness {

// Equal bit for bit, except that any two NaNs are alike.
inline bool sameValues(const Results& a, const Results& b) {
  for (int i = 0; i < 2; ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) != 0 && (a[i] == a[i] || b[i] == b[i])) return false;
  }
  return true;
}

}  // namespace harness
