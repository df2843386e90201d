// Sine, cosine and tangent of complex numbers. One kernel serves all levels.

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"

namespace mthvm {

// Runs a complex function over an array, one element at a time, with ownCsin, ownCcos or ownCtan
// as the argument of elementKernel. Float and double share each of them, so a change there reaches
// both precisions.
Status KERNEL ownsSin_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCsin, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsSin_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCsin, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsCos_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCcos, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsCos_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCcos, warnsOfOverflow>(src, dst, len);
}

// Takes no warnsOfOverflow: sin z and cos z grow like e^|Im z| / 2, while tan z tends to i or -i.
Status KERNEL ownsTan_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCtan>(src, dst, len);
}

Status KERNEL ownsTan_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCtan>(src, dst, len);
}

}  // namespace mthvm
