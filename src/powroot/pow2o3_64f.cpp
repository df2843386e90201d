// |x|^(2/3) on doubles, by the table method of centres.h.

#include "kernel/skeletons.h"
#include "powroot/centres.h"

namespace mthvm {
namespace {

NearCentre<F64x2> nearCentre(F64x2 x) { return nearCentreInThirds<2>(Pow2o3HiLoTable96d, x); }

// Worst error 2^23.5 ulp.
Checked<F64x2> pow2o3A26(F64x2 x) {
  // The first terms of ((1 + rho)^(2/3) - 1) / rho, highest power first: 2/3 - rho/9 + 4 rho^2/81.
  // The missing 1 is the table's part of the result.
  constexpr double binomial[] = {4.0 / 81, -1.0 / 9, 2.0 / 3};
  return {nearCentre(x).withoutTail(binomial), notNormal(x)};
}

// Worst error 1.6 ulp.
Checked<F64x2> pow2o3A50(F64x2 x) {
  constexpr double polynomial[] = {-0x1.c6a85e62359abp-7, 0x1.3ab53150873bcp-6,  -0x1.d7f79165bafafp-6,
                                   0x1.948b0fa0ac59dp-5,  -0x1.c71c71c71d521p-4, 0x1.5555555555555p-1};
  // Leaves out the tail of the table's value; A53 adds it, and one more term of the polynomial.
  return {nearCentre(x).withoutTail(polynomial), notNormal(x)};
}

// Worst error 0.53 ulp.
Checked<F64x2> pow2o3A53(F64x2 x) {
  constexpr double polynomial[] = {0x1.5a6eaa3effaf7p-7,  -0x1.c69d9bf1d426fp-7, 0x1.3aa50b1954e55p-6,
                                   -0x1.d7f791d664b46p-6, 0x1.948b0fcd71f02p-5,  -0x1.c71c71c71cd7p-4,
                                   0x1.5555555555555p-1};
  return {nearCentre(x).withTail(polynomial), notNormal(x)};
}

// For the lanes that are not normal.
Status ownPow2o3Special_64f(const double& x, double& result) {
  // The three levels share this routine, so its polynomial has to serve the most accurate of them.
  constexpr double binomial[] = {-0x1.12228920ce4b8p-7, 0x1.5a46924462e61p-7,  -0x1.c67c9ff9c1cep-7,
                                 0x1.3aa50c4a727afp-6,  -0x1.d7f7926fabb86p-6, 0x1.948b0fcd6e9ep-5,
                                 -0x1.c71c71c71c71cp-4, 0x1.5555555555555p-1};
  // The square settles zeros, infinities and NaNs. A subnormal is first lifted to a normal number:
  // 2^-1074 becomes 2^-975, with the power 2^-650, and the factor 2^-66 makes that 2^-716. This is
  // normal again, so scaling back adds no rounding.
  result =
      x == 0 || !isFinite(x) ? x * x : nearCentre(splat(x * 0x1p99)).polynomialFirst(binomial)[0] * 0x1p-66;
  // A negative x is no error here, as its power is that of |x|.
  return StatusNoError;
}

template <int Width, auto formula>
Status pow2o3Kernel(const double* src, double* dst, int len) {
  return alignedKernel<Width, formula, ownPow2o3Special_64f>(src, dst, len);
}

}  // namespace

Status KERNEL ownsPow2o3_64f_A26(const double* src, double* dst, int len) {
  return pow2o3Kernel<4, pow2o3A26>(src, dst, len);
}

Status KERNEL ownsPow2o3_64f_A50(const double* src, double* dst, int len) {
  return pow2o3Kernel<8, pow2o3A50>(src, dst, len);
}

Status KERNEL ownsPow2o3_64f_A53(const double* src, double* dst, int len) {
  return pow2o3Kernel<8, pow2o3A53>(src, dst, len);
}

}  // namespace mthvm
