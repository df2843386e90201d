// The normal distribution function on floats: cdf_norm.h has the method.

#include "kernel/skeletons.h"
#include "special/cdf_norm.h"

namespace mthvm {
namespace {

using namespace cdfNorm;

// Each series is G - 1.

// Worst error 180 ulp.
F32x4 seriesA11(F32x4 u, F32x4 /*w*/) {
  // Highest power first: the last two are near 1/6 and -1/2, the u^2 and u terms of G. Leaving out
  // w/6 costs at most 4.1e-5 of G, since |r| is at most 1/64 on a grid of 32 per unit.
  constexpr float timesU[] = {-0x1.56c28ep-5f, 0x1.569e06p-3f, -0x1.ffff16p-2f};
  return horner(u, timesU) * u;
}

// Worst error 1.6 ulp.
F32x4 seriesA21(F32x4 u, F32x4 w) {
  constexpr float timesU[] = {0x1.114f94p-7f, -0x1.559e44p-5f, 0x1.55554cp-3f, -0x1.fffff8p-2f};
  constexpr float timesW[] = {0x1.00b66cp-3f, -0x1.569db6p-3f};
  return horner(u, timesU) * u + horner(u, timesW) * w;
}

// PerUnit must match the spacing of the table: it picks the row and places the clamp at the last
// one.
template <const auto& table, int PerUnit, auto series>
Checked<F32x4> cdfNormOfFloats(F32x4 x) {
  // For x near 0 the floor keeps r * r at 2^-96 or more, a normal float.
  const auto [r, u, index] = reduce<PerUnit>(x, table, 0x1p-48f);
  const auto [tail, density] = gather(table, index);
  return finish<48>(x, tail - r * (series(u, r * r) * density + density));
}

// Worst error 0.84 ulp.
Checked<F32x4> cdfNormA24(F32x4 x) {
  constexpr float timesU2[] = {-0x1.6c5faep-10f, 0x1.114528p-7f, -0x1.55554ep-5f, 0x1.55555p-3f};
  constexpr float timesW[] = {-0x1.9a5d02p-5f, 0x1.0088cap-3f, -0x1.555516p-3f};
  // r is multiplied in three times below, so the floor is higher here: (2^-32)^3 is again 2^-96.
  const auto [r, u, index] = reduce<64>(x, CdfNormTableA24, 0x1p-32f);
  // Both sums already hold the factor r, because tailFromPackedRow multiplies them by the density
  // alone.
  const F32x4 termsInU = (horner(u, timesU2) * (u * u) - u * 0.5f) * r;
  const F32x4 termsWithW = horner(u, timesW) * r * r * r;
  return finish<64>(x, tailFromPackedRow<15>(gather(CdfNormTableA24, index), r, termsInU, termsWithW));
}

}  // namespace

Status KERNEL ownsCdfNorm_32f_A11(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormOfFloats<CdfNormTableA11, 32, seriesA11>, ownCdfNormSpecial_32f>(src, dst,
                                                                                                  len);
}

Status KERNEL ownsCdfNorm_32f_A21(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormOfFloats<CdfNormTableA21, 64, seriesA21>, ownCdfNormSpecial_32f>(src, dst,
                                                                                                  len);
}

// The lanes that finish marks, NaN or x up to CdfNormLastNonzero, are the ones that need the
// function of one element.
Status KERNEL ownsCdfNorm_32f_A24(const float* src, float* dst, int len) {
  return alignedKernel<8, cdfNormA24, ownCdfNormSpecial_32f>(src, dst, len);
}

}  // namespace mthvm
