// The 80-bit numbers of the x87 unit. Their arithmetic follows the x87 control word, never MXCSR.
#pragma once

#include <cstdint>

namespace mthvm {

using Extended = long double;

// The conversions are spelled out because GCC would join two of them into one SSE instruction, which
// obeys denormals-are-zero, flush-to-zero and the rounding mode of MXCSR.
inline Extended toExtended(const float& x) {
  Extended result;
  asm("flds %1" : "=t"(result) : "m"(x));
  return result;
}

inline Extended toExtended(const double& x) {
  Extended result;
  asm("fldl %1" : "=t"(result) : "m"(x));
  return result;
}

inline void storeRounded(float& destination, Extended x) {
  asm("fstps %0" : "=m"(destination) : "t"(x) : "st");
}
inline void storeRounded(double& destination, Extended x) {
  asm("fstpl %0" : "=m"(destination) : "t"(x) : "st");
}

}  // namespace mthvm
