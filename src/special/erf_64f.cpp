// The error function on doubles at A26 and A50: erf.h has the method, and here F is a series in u and w
// alone, its coefficients fitted for a table of erf(x0) and its slope.

#include "kernel/skeletons.h"
#include "special/erf.h"

namespace mthvm {
namespace {

using namespace errorFunction;

// F - 1. Worst error 3.1e5 ulp.
F64x2 seriesA26(F64x2 u, F64x2 w) {
  constexpr double timesW[] = {0x1.0000400005666p-1, -0x1.5555c88892f64p-2};
  constexpr double timesU[] = {0x1.55557bbbbdca6p-1, -0x1.0000180001429p0};
  return horner(u, timesW) * w + horner(u, timesU) * u;
}

// F - 1. Worst error 2.6 ulp.
F64x2 seriesA50(F64x2 u, F64x2 w) {
  constexpr double timesU2[] = {-0x1.6c16db05bdea5p-5, 0x1.1111235a363b1p-3, -0x1.55555555547f6p-2,
                                0x1.5555555554b0cp-1};
  constexpr double timesUW[] = {0x1.c71ca1c71eb57p-3, -0x1.9999c2be2dda8p-2, 0x1.fffffffffd4cdp-2};
  constexpr double timesW2[] = {-0x1.5555800001b4fp-3, 0x1.9999e2be2f122p-4};
  constexpr double timesW = -0x1.5555555555555p-2;
  return (horner(u, timesUW) * u + (horner(u, timesW2) * w + timesW)) * w +
         (horner(u, timesU2) * (u * u) - u);
}

template <auto series>
F64x2 erfBySeries(F64x2 x) {
  const auto [r, u, w, index] = reduce<128>(x, 0x1p-256);
  const auto [value, slope] = gather(ErfTableA50, index);
  const F64x2 rise = slope * orNan(r, x);
  return copySign((series(u, w) * rise + rise) + value, x);
}

}  // namespace

Status KERNEL ownsErf_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<8, erfBySeries<seriesA26>>(src, dst, len);
}

Status KERNEL ownsErf_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<8, erfBySeries<seriesA50>>(src, dst, len);
}

}  // namespace mthvm
