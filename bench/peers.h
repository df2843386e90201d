// What a user could call in place of a name.
#pragma once

#include <functional>

#include "harness/library.h"

namespace bench {

// Fills the destinations of a call. The length is a multiple of 4.
using Peer = std::function<void(const harness::Arrays&, int len)>;

// Each is empty where there is none.
struct Peers {
  Peer sleef;   // SSE4: the 1-ulp version for A24 and A53, otherwise the 3.5-ulp version if there is one
  Peer scalar;  // a loop over the C library, or over the plain operator
  Peer bare;    // for a function that is one SSE instruction: a loop of nothing else
};

Peers peersOf(const harness::Function&);

}  // namespace bench
