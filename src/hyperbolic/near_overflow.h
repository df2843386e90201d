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

// The overflow of the sign of `sign` in the caller's rounding mode, an infinity or the largest finite
// number, and its warning. The product rounds as a true result beyond the format would.
template <Real T>
inline Status overflowToInfinity(T sign, T& result) {
  result = copySign(Format<T>::largest, sign) * T(2);
  return StatusOverflow;
}

}  // namespace mthvm::hyperbolic
