// The normal distribution function on doubles at A26 and A50: cdf_norm.h has the method, and here G is a
// series in u and w alone, its coefficients fitted for a table of Q(x0) and the density.

#include "kernel/skeletons.h"
#include "special/cdf_norm.h"

namespace mthvm {
namespace {

using namespace cdfNorm;

// Each series is G - 1.

// Worst error 2.7e6 ulp.
F64x2 seriesA26(F64x2 u, F64x2 w) {
  constexpr double timesU = -0x1.ffffffffeb794p-2;
  constexpr double timesU2[] = {-0x1.a1fdd30652ea1p-16, 0x1.a1f05f5094fb6p-13, -0x1.6c15c3da087d4p-10,
                                0x1.111066671a484p-7,   -0x1.555555adc4eap-5,  0x1.555555933bc54p-3};
  constexpr double timesW[] = {0x1.cbc5887df9127p-7, -0x1.9e0a0fbe743d2p-5, 0x1.fff6f976a22c5p-4,
                               -0x1.554ee2f28f34dp-3};
  return horner(u, timesU2) * (u * u) + (u * timesU + horner(u, timesW) * w);
}

// Worst error 1.6 ulp.
F64x2 seriesA50(F64x2 u, F64x2 w) {
  constexpr double timesU2[] = {-0x1.282c89a04c65fp-22, 0x1.72360bac04e7p-19,  -0x1.a019f4f234617p-16,
                                0x1.a019f5aeed25fp-13,  -0x1.6c16c16d0642p-10, 0x1.11111111ab082p-7,
                                -0x1.555555555548ap-5,  0x1.55555555554cfp-3};
  constexpr double timesW = -0x1.5555555554addp-3;
  constexpr double timesUW[] = {-0x1.441df86900a46p-14, 0x1.117abf1fea28cp-11, -0x1.8618412bc79ecp-9,
                                0x1.c71c4b73b20b6p-7,   -0x1.9999999f3d838p-5, 0x1.000000037973p-3};
  constexpr double timesW2[] = {-0x1.56433674ba5c2p-9, 0x1.256e8e6045cdfp-7, -0x1.5554e249ff4a7p-6,
                                0x1.9998f9d0729dap-6};
  const F64x2 ofW = horner(u, timesUW) * u + (horner(u, timesW2) * w + timesW);
  return horner(u, timesU2) * (u * u) + (ofW * w - u * 0.5);
}

template <const auto& table, int PerUnit, auto series>
Checked<F64x2> cdfNormOfDoubles(F64x2 x) {
  const auto [r, u, index] = reduce<PerUnit>(x, table, 0x1p-128);
  const auto [tail, density] = gather(table, index);
  const F64x2 fall = density * r;
  return finish<128>(x, tail - (series(u, r * r) * fall + fall));
}

}  // namespace

Status KERNEL ownsCdfNorm_64f_A26(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormOfDoubles<CdfNormTableA26, 64, seriesA26>, ownCdfNormSpecial_64f>(src, dst,
                                                                                                   len);
}

Status KERNEL ownsCdfNorm_64f_A50(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormOfDoubles<CdfNormTableA50, 128, seriesA50>, ownCdfNormSpecial_64f>(src, dst,
                                                                                                    len);
}

}  // namespace mthvm
