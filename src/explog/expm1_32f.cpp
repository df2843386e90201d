// e^x - 1 on floats. One kernel serves all levels.

#include "explog/expm1.h"
#include "explog/expm1_tables.h"

namespace mthvm {
namespace {

struct Constants {
  static constexpr float lastFast = 0x1.5a92d6p6f;  // 86.6433945, just below 125 ln 2
  static constexpr float stepsPerUnit = 0x1.715476p6f, stepHigh = 0x1.63p-7f, stepLow = -0x1.bd0106p-19f;
  static constexpr auto& table = Expm1Table64f;

  static F32x4 curvature(F32x4 r) { return 0x1.55557ep-3f * r + 0x1.00001ep-1f; }
};

// Worst error 0.56 ulp.
template <bool mended>
constexpr auto expm1A24 = expm1InTwoParts<Constants, F32x4, mended>;
constexpr auto ownExpm1Special_32f = expm1Special<float>;

}  // namespace

Status KERNEL ownsExpm1_32f_A24(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<8, expm1A24<mended()>, ownExpm1Special_32f>(src, dst, len); });
}

}  // namespace mthvm
