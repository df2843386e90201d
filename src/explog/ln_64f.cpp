// ln x on doubles. The accurate kernel serves A50 too.

#include "explog/logarithm_64f.h"

namespace mthvm {
namespace {

// Worst error 0.58 ulp.
struct A53 {
  static constexpr auto& table = LnTable513d;
  // That is (1.5 - 1/1024)/2 = 0.74951171875: with rows 1/512 apart, row 256 stands for 1.5 and
  // begins half a step below it.
  static constexpr double firstOfOctave = 0x1.7fcp-1;  // half the first m of row 256, where the table folds
  static constexpr int lowBits = 32;
  static constexpr double unit = 1, ofTwoHigh = Ln2<double>::high, ofTwoLow = Ln2<double>::low;
  // 52 ln 2, about 36.04, rounded to one double.
  static constexpr double ofTwoTo52 = 0x1.205966f2b4f12p5;

  // ln(1 + r) - r, about -r^2/2 + r^3/3 - r^4/4 + r^5/5; r itself is left for the caller to add.
  static F64x2 rest(F64x2 r) {
    constexpr double c[] = {0x1.9999b39037e04p-3, -0x1.00000d588d052p-2, 0x1.555555555512ap-2,
                            -0x1.ffffffffffca9p-2};
    return r * (horner(r, c) * r);
  }
};

// Worst error 1.9e7 ulp.
struct A26 {
  static constexpr auto& table = LnTable257d;
  // ln 2 cut to 39 significant bits, so that its product with an exponent of up to 11 bits is
  // exact.
  static constexpr double ofTwo = 0x1.62e42fefa4p-1;
  static constexpr Extended ofTwoExtended = 0xb.17217f7d1cf79acp-4L;

  // Unlike rest above, this includes the leading term u.
  static F64x2 ofOnePlus(F64x2 u) {
    constexpr double c[] = {0x1.5555555555555p-2, -0x1.fffffffffcaaep-2};
    return (horner(u, c) * u) * u + u;
  }
};

constexpr auto ownLnScalar_64f_A26 = logScalarA26<A26>;
constexpr auto ownLnScalar_64f_A53 = logScalarA53<A53>;
constexpr Options named = {.name = ownErrorLn_64f};

}  // namespace

Status KERNEL ownsLn_64f_A26(const double* src, double* dst, int len) {
  // The lambda takes the whole array, so the rounding mode is looked at outside the loop; mended
  // carries its value in its type, which lets it be a template argument.
  return mendedWhenRoundingDown([&](auto mended) {
    constexpr auto formula = logA26<A26, mended()>;
    return blockKernel<FpEnvStandard, X87MaskAll, 4, formula, ownLnScalar_64f_A26, named>(src, dst, len);
  });
}

Status KERNEL ownsLn_64f_A53(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    // The block formula and the scalar function both draw on struct A53, so a change to its
    // constants reaches both.
    constexpr auto formula = logA53<A53, mended()>;
    return blockKernel<FpEnvStandard, X87MaskAll, 4, formula, ownLnScalar_64f_A53, named>(src, dst, len);
  });
}

}  // namespace mthvm
