// What the processor can do, asked of CPUID at every call.
#pragma once

#include <cstdint>

namespace mthvm {

enum CpuFeature : uint64_t {
  FeatureMmx = 0x01,
  FeatureSse = 0x02,
  FeatureSse2 = 0x04,
  FeatureSse3 = 0x08,
  FeatureSsse3 = 0x10,
  FeatureSse41 = 0x40,
  FeatureSse42 = 0x80,
};

// The set of features present.
uint64_t mthGetEnabledCpuFeatures();

// Nonzero when all features of the mask are present.
int ownGetFeature(uint64_t mask);

}  // namespace mthvm
