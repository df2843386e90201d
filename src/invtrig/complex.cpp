// The arc sine, arc cosine and arc tangent of complex numbers. One kernel serves all three accuracies.

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"

namespace mthvm {

Status KERNEL ownsAcos_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCacos>(src, dst, len);
}

Status KERNEL ownsAcos_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCacos>(src, dst, len);
}

Status KERNEL ownsAsin_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCasin>(src, dst, len);
}

Status KERNEL ownsAsin_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCasin>(src, dst, len);
}

Status KERNEL ownsAtan_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCatan>(src, dst, len);
}

Status KERNEL ownsAtan_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCatan>(src, dst, len);
}

}  // namespace mthvm
