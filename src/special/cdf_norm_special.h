// The normal distribution function of one element, for any argument.
#pragma once

#include <type_traits>

#include "mthvm.h"

namespace mthvm {

// The lowest argument whose result does not round to 0: -14.1701851 or -38.485408335567335.
template <class T>
constexpr T CdfNormLastNonzero = std::is_same_v<T, float> ? -0x1.c57228p3f : -0x1.33e21dc3f3bd7p5;

// StatusUnderflow for a finite x below that.
Status ownCdfNormSpecial_32f(const float& x, float& result);
Status ownCdfNormSpecial_64f(const double& x, double& result);

}  // namespace mthvm
