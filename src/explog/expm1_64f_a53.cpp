// e^x - 1 on doubles at A53, in two parts as expm1.h takes it.

#include "explog/expm1_64f.h"

namespace mthvm {
namespace {

// Worst error 0.61 ulp.
template <bool mended>
constexpr auto expm1A53 = expm1InTwoParts<Constants, F64x2, mended>;
constexpr auto ownExpm1Special_64f = expm1Special<double>;

}  // namespace

Status KERNEL ownsExpm1_64f_A53(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<4, expm1A53<mended()>, ownExpm1Special_64f>(src, dst, len); });
}

}  // namespace mthvm
