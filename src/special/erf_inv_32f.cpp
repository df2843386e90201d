// The inverse error function on floats: erf_inv.h has the method.

#include "kernel/skeletons.h"
#include "special/erf_inv.h"

namespace mthvm {
namespace {

using namespace inverse;

// Takes the lanes erfInv flags: zero and other |x| below 2^-24, |x| >= 1, NaN.
constexpr auto ownErfInvSpecial_32f = erfInvSpecial<float>;

}  // namespace

Status KERNEL ownsErfInv_32f_A11(const float* src, float* dst, int len) {
  // With 16 rows to a binade, x = 0.75 gives y = 0.25 and row 31.
  return alignedKernel<16, erfInv<Plain<ErfInvTableA11, 16>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

Status KERNEL ownsErfInv_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<16, erfInv<Plain<ErfInvTableA21, 8>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

Status KERNEL ownsErfInv_32f_A24(const float* src, float* dst, int len) {
  // Unlike Plain, Compensated adds back what rounding took from 1 - |x|.
  return alignedKernel<8, erfInv<Compensated<ErfInvTableA24, 8>, F32x4>, ownErfInvSpecial_32f>(src, dst, len);
}

}  // namespace mthvm
