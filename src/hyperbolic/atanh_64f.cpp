// atanh x = ln((1 + a)/(1 - a))/2 for a = |x|, with the sign of x, on doubles at A53.

#include "hyperbolic/atanh.h"
#include "hyperbolic/two_stages.h"

namespace mthvm {
namespace {

using namespace hyperbolic;

// Worst error 0.67 ulp.
struct AtanhA53 {
  static constexpr double scale = 0.5, first = 0x1p-8;

  static U64x2 outside(F64x2 x) { return wordOutside(abs(x), highWord(first), highWord(1) - 1); }

  // (1 + a)/(1 - a) = -2/(a - 1) - 1, with one division for both.
  static void arguments(const double& a, const double& b, Extended* y) {
    const Extended aLessOne = abs(Extended(a)) - 1, bLessOne = abs(Extended(b)) - 1;
    const Extended inverse = -2 / (aLessOne * bLessOne);
    y[0] = bLessOne * inverse - 1;
    y[1] = aLessOne * inverse - 1;
  }
};

Status ownAtanhSpecial_64f(const double& x, double& result) {
  constexpr double series[] = {1.0 / 7, 1.0 / 5, 1.0 / 3};
  if (abs(x) < AtanhA53::first) {
    byOddSeries(x, series, result);
  } else if (abs(x) < 1) {
    byLogarithm<AtanhA53>(x, result);
  } else {
    const double nan = copySign(fullNan<double>, x);
    return atanhAtEdge(x, nan, nan, result);
  }
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsAtanh_64f_A53(const double* src, double* dst, int len) {
  return twoStageKernel<AtanhA53, ownAtanhSpecial_64f, ownErrorAtanh_64f>(src, dst, len);
}

}  // namespace mthvm
