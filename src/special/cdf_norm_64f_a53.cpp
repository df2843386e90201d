// The normal distribution function on doubles at A53: cdf_norm.h has the method. Q(x0) carries a correction
// below its last bit, which a packed row holds, so this level's table and code are its own.

#include "kernel/skeletons.h"
#include "special/cdf_norm.h"

namespace mthvm {
namespace {

using namespace cdfNorm;

// Worst error 0.77 ulp.
Checked<F64x2> cdfNormA53(F64x2 x) {
  constexpr double timesU2[] = {0x1.aec468d02a083p-26, -0x1.282607c399dbfp-22, 0x1.71de30b781626p-19,
                                -0x1.a019f74e3697p-16, 0x1.a01a01a0f4f8cp-13,  -0x1.6c16c16cc1d1dp-10,
                                0x1.111111111108fp-7,  -0x1.55555555554d9p-5,  0x1.5555555555555p-3};
  constexpr double timesW = -0x1.5555555555019p-3;
  constexpr double timesUW[] = {0x1.4d516d3db4588p-17, -0x1.44103d0fa9378p-14, 0x1.1110ffd4fa97fp-11,
                                -0x1.861848a3ac063p-9, 0x1.c71c71cb27ab6p-7,   -0x1.9999999d359a6p-5,
                                0x1.ffffffffff778p-4};
  constexpr double timesW2[] = {0x1.30107685fc1efp-11, -0x1.561b8921c8bc7p-9, 0x1.24921081babfp-7,
                                -0x1.55550d7299c73p-6, 0x1.999999b2e0d33p-6};
  constexpr double timesW3[] = {0x1.5766603986421p-9, -0x1.898a47706cfa8p-9};
  const auto [r, u, index] = reduce<128>(x, CdfNormTableA53, 0x1p-128);
  const F64x2 w = r * r;
  const F64x2 termsInU = (horner(u, timesU2) * (u * u) - u * 0.5) * r;
  const F64x2 termsWithW =
      (horner(u, timesUW) * u + horner(w, horner(u, timesW3), horner(u, timesW2), timesW)) * (w * r);
  return finish<128>(x, tailFromPackedRow<43>(gather(CdfNormTableA53, index), r, termsInU, termsWithW));
}

}  // namespace

Status KERNEL ownsCdfNorm_64f_A53(const double* src, double* dst, int len) {
  return alignedKernel<4, cdfNormA53, ownCdfNormSpecial_64f>(src, dst, len);
}

}  // namespace mthvm
