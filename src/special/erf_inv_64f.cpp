// The inverse error function on doubles at A50 and A53: erf_inv.h has the method.

#include "kernel/skeletons.h"
#include "special/erf_inv.h"

namespace mthvm {
namespace {

using namespace inverse;

constexpr auto ownErfInvSpecial_64f = erfInvSpecial<double>;

}  // namespace

Status KERNEL ownsErfInv_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, erfInv<Plain<ErfInvTableA50, 4>, F64x2>, ownErfInvSpecial_64f>(src, dst, len);
}

Status KERNEL ownsErfInv_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, erfInv<Compensated<ErfInvTableA53, 4>, F64x2>, ownErfInvSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
