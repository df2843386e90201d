// Complex powers, one element at a time through the scalar core.

#include "complex_core/complex_core.h"
#include "kernel/element_kernel.h"

namespace mthvm {

// The float and double versions name the same ownCpow and warnsOfOverflow, and differ only in the
// element type.
Status KERNEL ownsPow_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst, int len) {
  return elementKernel<ownCpow, warnsOfOverflow>(src1, src2, dst, len);
}

Status KERNEL ownsPow_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst, int len) {
  return elementKernel<ownCpow, warnsOfOverflow>(src1, src2, dst, len);
}

// Here y is a single exponent, taken by value and passed where the other kernels pass their second
// array, so it serves all elements of src.
Status KERNEL ownsPowx_32fc_A24(const Complex32fc* src, Complex32fc y, Complex32fc* dst, int len) {
  return elementKernel<ownCpow, warnsOfOverflow>(src, y, dst, len);
}

Status KERNEL ownsPowx_64fc_A53(const Complex64fc* src, Complex64fc y, Complex64fc* dst, int len) {
  return elementKernel<ownCpow, warnsOfOverflow>(src, y, dst, len);
}

}  // namespace mthvm
