// cosh and sinh where e^-|x| is negligible and e^|x| itself may overflow, and beyond.
#pragma once

#include "kernel/lanes.h"
#include "mthvm.h"

namespace mthvm::hyperbolic {

// The largest argument with a finite result.
template <Real T>
constexpr T lastFinite = 0x1.633ce8fb9f87dp9;  // 710.47586007394386
template <>
inline constexpr float lastFinite<float> = 0x1.65a9f8p6f;  // 89.4159851

// For |x| > 87 in single precision and |x| > 707 in double, infinities and NaNs.
Status ownCoshScalar_32f(const float& x, float& result);
Status ownCoshScalar_64f(const double& x, double& result);
Status ownSinhScalar_32f(const float& x, float& result);

// An infinity of the sign of `sign` in every rounding mode, and its warning.
template <Real T>
inline Status overflowToInfinity(T sign, T& result) {
  result = copySign(Format<T>::infinity, sign);
  return StatusOverflow;
}

}  // namespace mthvm::hyperbolic
