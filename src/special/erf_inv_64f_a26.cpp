// The inverse error function on doubles at A26, by a table of its own: a cubic about the midpoint of each
// interval that the leading bits of y = 1 - |x| choose.

#include "kernel/skeletons.h"
#include "special/erf_inv.h"

namespace mthvm {
namespace {

using namespace inverse;

// This table runs upward and has a row for y = 1, so tiny arguments are not special. Nor is a NaN, which
// passes through the last product. Worst error 6.4e7 ulp.
Checked<F64x2> erfInvA26(F64x2 x) {
  const F64x2 y = 1.0 - min(abs(x), splat(0x1.fffffffffffffp-1));
  const F64x2 midpoint = fromBits(bits(clearLowBits<48>(y)) | uint64_t(1) << 47);
  const auto row = lookUp(ErfInvTableA26, (bits(y) >> 48) - (bits(0x1p-53) >> 48));
  return {x * hornerOver<0, 3>(y - midpoint, row), greaterEqual(abs(x), 1.0)};
}

constexpr auto ownErfInvSpecial_64f = erfInvSpecial<double>;

}  // namespace

Status KERNEL ownsErfInv_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, erfInvA26, ownErfInvSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
