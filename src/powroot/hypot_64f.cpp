// sqrt(x^2 + y^2) on doubles at A26 and A50, by a series for the inverse root of the sum of the squares.

#include "kernel/skeletons.h"
#include "powroot/hypot.h"

namespace mthvm {
namespace {

// The sum of the squares times its inverse root, whose seed is the estimate in single precision.
// Worst errors 2^18.5 ulp with degree 2, and 2.0 ulp with degree 4.
template <int Degree>
Checked<F64x2> hypotBySeries(F64x2 x, F64x2 y) {
  const F64x2 sum = y * y + x * x;
  const F64x2 seed = widenLow(rsqrtEstimate(narrow(sum)));
  return {sum * seed + (rsqrtCorrection<Degree>((seed * seed) * sum - 1.0) * seed) * sum,
          wordOutside(sum, highWord(0x1p-67), highWord(0x1p66))};
}

constexpr auto ownHypotScaled_64f = hypotScaled<double>;

template <int Degree>
Status seriesKernel(const double* src1, const double* src2, double* dst, int len) {
  return alignedKernel<8, hypotBySeries<Degree>, ownHypotScaled_64f>(src1, src2, dst, len);
}

}  // namespace

Status KERNEL ownsHypot_64f_A26(const double* src1, const double* src2, double* dst, int len) {
  return seriesKernel<2>(src1, src2, dst, len);
}

Status KERNEL ownsHypot_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return seriesKernel<4>(src1, src2, dst, len);
}

}  // namespace mthvm
