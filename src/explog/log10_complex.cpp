// The common logarithm of complex numbers, one element at a time. One kernel serves all levels.

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"

namespace mthvm {

Status KERNEL ownsLog10_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownClog10>(src, dst, len);
}

Status KERNEL ownsLog10_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownClog10>(src, dst, len);
}

}  // namespace mthvm
