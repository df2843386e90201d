// e^x on doubles at A26: exp_64f.h has the method, and here w takes a quadratic in place of its polynomial.

#include "explog/exp_64f.h"

namespace mthvm {
namespace {

// Worst error 3.0e7 ulp.
struct A26 : A50 {
  static F64x2 quadratic(F64x2 r, U64x2 j) { return timesPower((0.5 * r) * r + r, j); }

  static F64x2 unscaled(F64x2 x, F64x2 n, U64x2 j) { return quadratic(x - n * 0x1.62e42fefa39efp-8, j); }

  // With ln 2/128 in one part, r would be 0 at the last finite result, and that would overflow.
  static F64x2 inTopOctave(F64x2 x, F64x2 n, U64x2 j) { return quadratic(reduce(x, n), j); }
};

}  // namespace

Status KERNEL ownsExp_64f_A26(const double* src, double* dst, int len) {
  return expKernel<A26, A26::inTopOctave>(src, dst, len);
}

}  // namespace mthvm
