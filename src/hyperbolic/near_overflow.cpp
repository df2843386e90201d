#include "hyperbolic/near_overflow.h"

#include "hyperbolic/addition.h"
#include "kernel/exp2_tables.h"
#include "kernel/gather.h"

namespace mthvm::hyperbolic {
namespace {

constexpr Step<double> step = {0x1.71547652b82fep6, 0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46};  // ln 2/64

// (e^r - 1 - r)/r^2
constexpr double expTail[] = {0x1.6c16a1c2a3ffdp-10, 0x1.111123aaf20d3p-7, 0x1.5555555558fccp-5,
                              0x1.55555555548f8p-3, 0.5};

// e^a/2 = 2^(j/64) * e^r * 2^(n - 1), with k = 64 n + j. As n can be 1025, the last factor is applied as two.
F64x2 halfExp(F64x2 a) {
  const auto [r, k] = reduce(a, step);
  const auto [high, low] = gather(Exp2Table65d, k & 63);
  const F64x2 expm1 = (horner(r, expTail) * r) * r + r;
  return (((expm1 * high + low) + high) * fromBits(bits(0.25) + octaves<6>(k))) * 2.0;
}

// e^|x|/2, with the sign of x.
template <Real T>
Status signedHalfExp(T x, T& result) {
  if (!isFinite(x)) {
    result = x + x;
  } else if (abs(x) > lastFinite<T>) {
    result = Format<T>::largest * x;
    return StatusOverflow;
  } else {
    const F64x2 wide = splat(double(x));
    result = T(copySign(halfExp(abs(wide)), wide)[0]);
  }
  return StatusNoError;
}

}  // namespace

Status ownCoshScalar_32f(const float& x, float& result) {
  return signedHalfExp(isNan(x) ? x : abs(x), result);
}
Status ownCoshScalar_64f(const double& x, double& result) {
  return signedHalfExp(isNan(x) ? x : abs(x), result);
}
Status ownSinhScalar_32f(const float& x, float& result) { return signedHalfExp(x, result); }

}  // namespace mthvm::hyperbolic
