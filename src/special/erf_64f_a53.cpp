// The error function on doubles at A53: erf.h has the method. erf(x0) carries a correction below its last
// bit, and 2/sqrt(pi) * F is one series, so this level's table and code are its own.

#include "kernel/skeletons.h"
#include "special/erf.h"

namespace mthvm {
namespace {

using namespace errorFunction;

// Worst error 0.78 ulp.
F64x2 erfA53(F64x2 x) {
  constexpr double inU[] = {-0x1.9ad4ac8de7654p-5, 0x1.341f806247cecp-3, -0x1.812746b036adp-2,
                            0x1.812746b036e4cp-1,  -0x1.20dd750429b6dp0, 0x1.06eba8214db69p-3};
  constexpr double timesW[] = {0x1.00c4f4df93fe6p-2, -0x1.ce2f500d00e98p-2, 0x1.20dd75042830ep-1,
                               -0x1.812746b0379e7p-2};
  constexpr double timesW2[] = {0x1.4a21da72d2522p-3, -0x1.81277cd9c0edfp-3, 0x1.ce2f21a042be2p-4};
  constexpr double timesW3 = -0x1.b82ce31288b51p-6, timesW4 = 0x1.565bcd0e6a53fp-8;
  const auto [r, u, w, index] = reduce<128, 4>(x, 0x1p-256);
  const F64x2 series = horner(w, timesW4, timesW3, horner(u, timesW2), horner(u, timesW), horner(u, inU));
  return erfFromPackedRow<32, 32>(x, r, series, gather(ErfTableA53, index));
}

}  // namespace

Status KERNEL ownsErf_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<8, erfA53>(src, dst, len);
}

}  // namespace mthvm
