// Seeded arguments for any name, already rounded to its precision.
#pragma once

#include "harness/family.h"

namespace harness {

using Samples = std::vector<Arguments>;

// `count` times the share of samples that this build draws, MTHVM_SAMPLE_SHARE.
int scaled(int count);

Arguments roundedFor(const Function&, Arguments);

Samples everydaySamples(const Function&, int count, uint64_t seed = 1);

// Finite arguments of all kinds, each kind in a stretch of its own: everyday values, all binades, parts of
// like size, the surroundings of the thresholds, and the family's hard ones. `count` of each.
Samples broadSamples(const Function&, int count, uint64_t seed = 1);

// The arguments in tests/worst_cases.txt of the names of this family and type: the worst cases found by the
// sweep.
Samples worstCaseSamples(const Function&);

// Every threshold with its neighbours, the ends of the formats, and the worst cases found by the sweep.
Samples edgeSamples(const Function&);

// Everyday values mixed with the family's special cases, zeros, infinities, NaNs and random bit patterns.
// For Powx the exponent is the same throughout.
Samples hostileSamples(const Function&, int count, uint64_t seed = 1);

}  // namespace harness
