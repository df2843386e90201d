// atanh x = ln((1 + a)/(1 - a))/2 for a = |x|, with the sign of x, on doubles at A26 and A50.

#include "hyperbolic/atanh.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// x p(x).
F64x2 timesInTwoChains(F64x2 x, const auto& p) {
  const F64x2 square = x * x;
  return hornerChain<0, 2>(square, p) * x + hornerChain<1, 2>(square, p) * square;
}

// The same two forms as on floats: below 1/2, a + a^3 series(a^2); from there on, the quotient is
// 2^e (1 + f) and ln(1 + f)/2 = f halfLn(f). Worst error 4.7 ulp.
Checked<F64x2> atanhA50(F64x2 x) {
  constexpr double series[] = {0x1.b3fdb060ebdc9p-3, -0x1.e4242b0e6349dp-4, 0x1.feb7dbeb0347ap-4,
                               0x1.edaa3f6ebe7ebp-6, 0x1.029ef7a458d16p-4,  0x1.0ec716a4e777dp-4,
                               0x1.3b46f72ecff01p-4, 0x1.745a1e4f6e389p-4,  0x1.c71c8dbd0b23fp-4,
                               0x1.249248d7c174cp-3, 0x1.9999999a6cc76p-3,  0x1.5555555554f04p-2};
  constexpr double halfLn[] = {
      0x1.d2ae4d0012b7ep-16, -0x1.36370bc24ac08p-12, 0x1.865419764388p-10, -0x1.374866a05b5a1p-8,
      0x1.64f1322b1868ep-7,  -0x1.3e2b38dc880d5p-6,  0x1.d4bf56a4a40d1p-6, -0x1.2d919d716c2fdp-5,
      0x1.64aa5c6b14d6dp-5,  -0x1.94b6c9d9f7efcp-5,  0x1.c5eef1a3bc1abp-5, -0x1.ffc8f12eceff5p-5,
      0x1.248e95e7eb814p-4,  -0x1.5554fb42801edp-4,  0x1.999993dfec865p-4, -0x1.ffffffc6e254dp-4,
      0x1.55555554be332p-3,  -0x1.fffffffffec1ap-3,  0x1.ffffffffffffdp-2};

  const F64x2 a = abs(x), a2 = a * a;
  const F64x2 bySeries = timesInTwoChains(a2, series) * a + a;
  const auto [e, m] = factor((1.0 + a) / (1.0 - a));
  const F64x2 byLn = timesInTwoChains(m - 1.0, halfLn) + e * halfLn2<F64x2>;
  return {copySign(select(less(a2, 0.25), bySeries, byLn), x), notLess(a, 1.0)};
}

}  // namespace

Status KERNEL ownsAtanh_64f_A50(const double* src, double* dst, int len) {
  return atanhKernel<atanhA50, ownErrorAtanh_64f>(src, dst, len);
}

}  // namespace mthvm
