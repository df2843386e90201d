#include "platform/cpu_features.h"

#include <cpuid.h>

namespace mthvm {

uint64_t mthGetEnabledCpuFeatures() {
  unsigned eax, ebx, ecx, edx;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;

  uint64_t features = 0;
  if (edx & bit_MMX) features |= FeatureMmx;
  if (edx & bit_SSE) features |= FeatureSse;
  if (edx & bit_SSE2) features |= FeatureSse2;
  if (ecx & bit_SSE3) features |= FeatureSse3;
  if (ecx & bit_SSSE3) features |= FeatureSsse3;
  if (ecx & bit_SSE4_1) features |= FeatureSse41;
  if (ecx & bit_SSE4_2) features |= FeatureSse42;
  return features;
}

int ownGetFeature(uint64_t mask) { return (mthGetEnabledCpuFeatures() & mask) == mask; }

}  // namespace mthvm
