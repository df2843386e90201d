// The arguments that have no sine, cosine or tangent.
#pragma once

#include "kernel/packs.h"

namespace mthvm {

// For an infinity or a NaN. The first gives the default NaN; the second comes back quiet, with its payload.
template <Real T>
inline Status ownTrigSpecial(const T& x, T& result) {
  if (isNan(x)) {
    result = x * x;
    return StatusNoError;
  }
  result = x * T(0);
  return StatusDomain;
}

template <Real T>
inline Status ownSinCosSpecial(const T& x, T& sine, T& cosine) {
  ownTrigSpecial(x, sine);
  return ownTrigSpecial(x, cosine);
}

constexpr auto ownTrigSpecial_32f = ownTrigSpecial<float>;
constexpr auto ownTrigSpecial_64f = ownTrigSpecial<double>;
constexpr auto ownSinCosSpecial_32f = ownSinCosSpecial<float>;
constexpr auto ownSinCosSpecial_64f = ownSinCosSpecial<double>;

}  // namespace mthvm
