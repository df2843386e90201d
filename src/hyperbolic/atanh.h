// What the units of atanh share: the edges of the domain, and the skeleton of all but doubles at A53.
#pragma once

#include "hyperbolic/logarithm.h"
#include "kernel/skeletons.h"

namespace mthvm::hyperbolic {

template <class V>
inline constexpr Scalar<V> halfLn2 = ln2<V> / 2;

// For |x| >= 1, where the result is an infinity or `invalid`, and for NaNs, where it is `nan`.
template <Real T>
inline Status atanhAtEdge(const T& x, T invalid, const T& nan, T& result) {
  if (isNan(x)) {
    result = nan;
    return StatusNoError;
  }
  const bool pole = abs(x) == 1;
  result = pole ? copySign(Format<T>::infinity, x) : invalid;
  return pole ? StatusSingularity : StatusDomain;
}

template <Real T>
inline Status atanhSpecial(const T& x, T& result) {
  return atanhAtEdge(x, Format<T>::defaultNan, x, result);
}

// A block is two vectors, and its domain errors are reported before its poles.
template <auto formula, NameHelper name, Real T>
inline Status atanhKernel(const T* src, T* dst, int len) {
  constexpr Options options = {.name = name, .tailOneByOne = true, .reportedFirst = StatusDomain};
  return laneKernel<FpEnvStandard, X87MaskAll, 2 * Format<T>::lanes, formula, atanhSpecial<T>, options>(
      src, dst, len);
}

}  // namespace mthvm::hyperbolic
