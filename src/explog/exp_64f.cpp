// e^x on doubles at A50 and A53: exp_64f.h has the method, and A53 a table of its own here.

#include "explog/exp_64f.h"

namespace mthvm {
namespace {

// Worst error 0.76 ulp, for a subnormal result, which is rounded twice.
struct A53 {
  static constexpr int steps = 64;

  static void ofNan(const double&, double& result) { storeAs(&result, ~uint64_t(0)); }

  static F64x2 unscaled(F64x2 x, F64x2 n, U64x2 j) {
    constexpr double stepHigh = 0x1.62e42fefp-7, stepLow = 0x1.473de6af278edp-40;  // ln 2/64
    constexpr double c[] = {0x1.1111276409c2cp-7, 0x1.555574bc3a1bep-5, 0x1.55555555542a1p-3,
                            0x1.fffffffffd97cp-2};
    const F64x2 r = (x - n * stepHigh) - n * stepLow;
    const F64x2 p = horner(r, c) * (r * r) + r;
    const auto [high, low] = gather(Exp2CutTable65d, j);
    return (p * (high + low) + low) + high;
  }
};

}  // namespace

Status KERNEL ownsExp_64f_A50(const double* src, double* dst, int len) {
  return expKernel<A50>(src, dst, len);
}

Status KERNEL ownsExp_64f_A53(const double* src, double* dst, int len) {
  return expKernel<A53>(src, dst, len);
}

}  // namespace mthvm
