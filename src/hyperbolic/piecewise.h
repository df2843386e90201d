// A function with two formulas.
#pragma once

#include "kernel/lanes.h"

namespace mthvm::hyperbolic {

// yes(x) in the lanes of the mask and no(x) in the others, for formulas so costly that it pays to skip the
// one that no lane needs.
template <auto yes, auto no, class V>
inline V piecewise(Mask<V> mask, V x) {
  constexpr unsigned everyLane = (1 << Format<V>::lanes) - 1;
  const unsigned lanes = laneBits(mask);
  V result = x;
  if (lanes != everyLane) result = no(x);
  if (lanes != 0) result = select(mask, yes(x), result);
  return result;
}

}  // namespace mthvm::hyperbolic
