// The hyperbolic functions of complex numbers, and their inverses. One kernel serves all three accuracies.

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"

namespace mthvm {

// Each entry point hands its arrays to elementKernel, instantiated with one complex routine, and
// returns that kernel's status unchanged. The float and double versions name the same routine.
// Only cosh and sinh add warnsOfOverflow, as they grow like e^|Re z|/2: for floats cosh 90 is
// about 6.1e38, above the largest finite 3.4e38.
Status KERNEL ownsCosh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCcosh, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsCosh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCcosh, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsSinh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCsinh, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsSinh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  // On the real axis doubles overflow just past 710.4758, so 711 does.
  return elementKernel<ownCsinh, warnsOfOverflow>(src, dst, len);
}

Status KERNEL ownsTanh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  // tanh z tends to 1 or -1 as |Re z| grows, even where sinh and cosh overflow.
  return elementKernel<ownCtanh>(src, dst, len);
}

Status KERNEL ownsTanh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCtanh>(src, dst, len);
}

Status KERNEL ownsAcosh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCacosh>(src, dst, len);
}

Status KERNEL ownsAcosh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  // Growth is logarithmic: the largest double gives about 710.5.
  return elementKernel<ownCacosh>(src, dst, len);
}

Status KERNEL ownsAsinh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  return elementKernel<ownCasinh>(src, dst, len);
}

Status KERNEL ownsAsinh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCasinh>(src, dst, len);
}

Status KERNEL ownsAtanh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len) {
  // Infinite only at the poles 1 and -1; the float just below 1 gives about 8.66.
  return elementKernel<ownCatanh>(src, dst, len);
}

Status KERNEL ownsAtanh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len) {
  return elementKernel<ownCatanh>(src, dst, len);
}

}  // namespace mthvm
