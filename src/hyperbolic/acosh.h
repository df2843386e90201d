// What acosh on floats and on doubles share: the ends of the domain.
#pragma once

#include "kernel/skeletons.h"

namespace mthvm::hyperbolic {

// At the ends of the domain and outside it, where the result is `invalid`. Not for NaNs.
template <Real T>
inline Status acoshAtEdge(T x, T invalid, T& result) {
  if (x < 1) {
    result = invalid;
    return StatusDomain;
  }
  result = x == 1 ? 0 : x;
  return StatusNoError;
}

}  // namespace mthvm::hyperbolic
