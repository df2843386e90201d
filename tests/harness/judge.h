// How far a result is from the true value, and how far it may be.
#pragma once

#include "harness/family.h"

namespace harness {

// The bound of a name when rounding to nearest, in ulps.
double boundOf(const Function&);

// The bound for one trial: outside the default mode four times the level's, and then what the family says.
double allowanceOf(const Trial&);

// In ulps of the true value, or of its larger part. An infinity counts as the power of two at which the
// format ends. Under flush-to-zero or denormals-are-zero a few of the smallest normal numbers are free,
// except where a function of one argument gives 0 for a normal argument and a true value that is normal by
// more than a few ulps. Infinite where a function of one argument breaks a rule that holds in every mode:
// the sign of an exact zero, and a real overflow that rounds toward zero is the largest finite number.
double errorOf(const Trial&, const Results&);

// Whether the error is allowed. Under denormals-are-zero a subnormal argument may also count as zero.
bool isAcceptable(const Trial&, const Results&);

}  // namespace harness
