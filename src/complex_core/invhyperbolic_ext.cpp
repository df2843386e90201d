// asinh, acosh and atanh of an extended number.

#include "complex_core/log_by_table.h"
#include "complex_core/square_root.h"

namespace mthvm {

using namespace ext;

namespace {

// Shared by asinh and atanh: below it both use their short polynomials. acosh has no use for it,
// as its domain starts at 1.
constexpr Extended FirstModerateAsinh = 0x1p-7L;

constexpr SmallForms SmallAsinh = {
    0x1p-12L,
    {-0x1.5555555555555544p-3L, 0x1.33333333330e6e8p-4L, -0x1.6db6db493a22537cp-5L, 0x1.f1b66874c6e631dp-6L},
    0x1p-18L,
    {-0x1.55555555555503e8p-3L, 0x1.333331f333344c48p-4L},
    -0x1.5555555549d0369ep-3L};

// The first two coefficients are split into a short head and a tail at the start of the list:
// -0x1.554p-3 - 0x1.5555...p-15 is -1/6, and 0x1.334p-4 - 0x1.9999...p-17 is 3/40. AtanhToQuarter
// splits 1/3 and 1/5 likewise.
constexpr OddSeries<20> AsinhToHalf = {
    -0x1.554p-3L,
    0x1.334p-4L,
    {-0x1.55555555555549e8p-15L, -0x1.9999999999b42332p-17L, -0x1.6db6db6db6daf9bep-5L,
     0x1.f1c71c71c6f4cc18p-6L,   -0x1.6e8ba2e8b56cacf2p-6L,  0x1.1c4ec4ebe1b162a6p-6L,
     -0x1.c999998a7656db5ap-7L,  0x1.7a8786b216729984p-7L,   -0x1.3fde475bf9ab7364p-7L,
     0x1.12eee505f6414bb8p-7L,   -0x1.df3699588d4bad18p-8L,  0x1.a6657e77ee18414ep-8L,
     -0x1.7784e24eaebe67eap-8L,  0x1.4eeda6ff40e572fep-8L,   -0x1.27b2c644dd3a8ep-8L,
     0x1.f529353dcfa21706p-9L,   -0x1.80a1d58b6ec2373ep-9L,  0x1.e6b48dd2b789034p-10L,
     -0x1.b478f143dc215dd6p-11L, 0x1.93fadf5f940cb2acp-13L}};

constexpr SmallForms SmallAtanh = {
    0x1p-12L,
    {0x1.555555555555554cp-2L, 0x1.9999999999be2914p-3L, 0x1.2492490b0cca518ep-3L, 0x1.c72b015f85cec54ap-4L},
    0x1p-18L,
    {0x1.55555555555502c8p-2L, 0x1.99999b50e2bfc8dcp-3L},
    0x1.5555555562255556p-2L};

constexpr OddSeries<12> AtanhToQuarter = {
    0x1.554p-2L,
    0x1.998p-3L,
    {0x1.55555555555550bap-14L, 0x1.9999999999b22462p-15L, 0x1.2492492492474d12p-3L, 0x1.c71c71c71ede57aep-4L,
     0x1.745d1744d821f7a2p-4L, 0x1.3b13b17c40263672p-4L, 0x1.111105913ece7944p-4L, 0x1.e1e4ab3c384f58b8p-5L,
     0x1.aeed16dde4f26768p-5L, 0x1.8969b16fb15806b6p-5L, 0x1.45e6066d068e95e4p-5L, 0x1.e33f82604a0b934ep-5L}};

// The root, and what a Newton step adds to it.
Parts refinedRoot(Extended u) {
  // u must be positive, since the root becomes a divisor. The callers pass at least 1 for asinh,
  // at least about 0.56 for acosh, and 2 f > 0 near one.
  const Extended root = squareRoot(u);
  return {root, 0.5L * ((u - root * root) / root)};
}

// ln(y + sqrt(y^2 + one)), where `one` is 1 for asinh and -1 for acosh.
Extended logOfSumWithRoot(Extended y, Extended one) {
  // Here the root equals y to working precision, so the result is ln(2 y). The doubling is passed
  // as a separate 1, because 2 * y could overflow.
  if (y >= (one > 0 ? 0x1p38L : 0x1p34L)) return y == Infinity ? y : logByTable(y, 1);
  if (y < 32) {
    const auto [high, low] = splitAtPlace<11>(y);
    // The argument is y^2 + one, with the square taken as high^2 plus (y + high)(y - high) to save
    // the digits that y * y would round away. For acosh at y = 1.25 it is 0.5625, the root is
    // 0.75, and the result is ln 2.
    const Parts root = refinedRoot((one + high * high) + (y + high) * low);
    return logByTable(Parts{high + root.high, root.low + low});
  }
  // The sum s is 2 y + one/s: the larger y, the rougher the s that will do on the right.
  const Extended roughSum = y < 0x1p11L   ? y + squareRoot(y * y + one)
                            : y < 0x1p18L ? 2 * y + one / (2 * y)
                                          : 2 * y;
  // At y = 2^18, one/s is about 2^-38 of the sum, and using 2 y for s there errs by another factor
  // of 2^-38, far below the last bit.
  const auto [high, low] = splitAfter<32>(2 * y);
  return logByTable(Parts{high, low + one / roughSum});
}

// acosh(1 + f) = sqrt(2 f) (1 + t), with t a series in f. For 0 < f < 1/4.
Extended acoshNearOne(Extended f) {
  static constexpr Extended sixTerms[] = {-0x1.5555555555555556p-4L,  0x1.33333333333323f8p-6L,
                                          -0x1.6db6db6db5469134p-8L,  0x1.f1c71c59d37a7b8ap-10L,
                                          -0x1.6e8b3b15602da3bep-11L, 0x1.1b5f02c83fb77a18p-12L};
  // These heads pair with the first two entries of `rest` to make -1/12 and 3/160. Being short,
  // they multiply `high` and its square exactly.
  constexpr Extended linearHigh = -0x1.556p-4L, squareHigh = 0x1.334p-6L;
  static constexpr Extended rest[] = {
      0x1.55555555555577c4p-17L,  -0x1.9999999999dca376p-19L, -0x1.6db6db6db6d92cfep-8L,
      0x1.f1c71c71c5996f94p-10L,  -0x1.6e8ba2e86360dbb2p-11L, 0x1.1c4ec4deb6c02cd4p-12L,
      -0x1.c999968abfe24cbcp-14L, 0x1.7a87472cf722fa5ap-15L,  -0x1.3fda6a96c1647f0cp-16L,
      0x1.12c2a56164f31d9ap-17L,  -0x1.dc52b82b394ee8c2p-19L, 0x1.951e6fb285bb8feap-20L,
      -0x1.305bb1fe615e327ap-21L, 0x1.22aa9c589ab510f6p-23L};

  const Parts root = refinedRoot(2 * f);
  const Extended sum = root.high + root.low;
  // So close to one, t is under 2^-12, and the rounding errors in its series hardly reach the
  // result.
  if (f < 0x1p-9L) return (root.low + twoChainsFromLinear(f, f * f, sixTerms) * sum) + root.high;

  const auto [high, low] = splitAfter<12>(f);
  const Extended zHigh = high * high, zLow = (high + f) * low;
  const Extended tLow = (twoChainsFromLinear(f, zHigh + zLow, rest) + squareHigh * zLow) + linearHigh * low;
  return sum + (tLow + (linearHigh * high + squareHigh * zHigh)) * sum;
}

// atanh y = ln((1 + y)/(1 - y))/2, with one correction of the reciprocal.
Extended atanhByLogarithm(Extended y) {
  const Extended d = 1 - y, q = 1 / d;
  const auto [high, low] = splitAfter<16>(q);
  // This is the refined 1/d less `high`, from the residual 1 - d q taken piecewise. For y = 1/2, q
  // = 2 leaves no correction, and the result is ln(3)/2.
  const Extended corrected = low + q * ((1 - d * low) - d * high);
  return 0.5L * logByTable(Parts{high * (1 + y), (1 + y) * corrected});
}

}  // namespace

Extended ownAsinhExt(Extended x) {
  const Extended y = abs(x);
  if (y < FirstModerateAsinh) return oddNearZero(x, SmallAsinh);
  if (y < 0.5L) return oddSeries<AsinhToHalf>(x, splitAfter<11>(x));
  // The logarithm takes the magnitude because x + sqrt(x^2 + 1) would cancel for negative x.
  return isNan(x) ? invalid(x) : withSignOf(x, logOfSumWithRoot(y, 1));
}

Extended ownAcoshExt(Extended x) {
  if (x >= 1.25L) return logOfSumWithRoot(x, -1);
  // The subtraction is exact for x this near 1, so f keeps all the digits that the root depends
  // on.
  if (x > 1) return acoshNearOne(x - 1);
  return x == 1 ? 0 : invalid(x);
}

Extended ownAtanhExt(Extended x) {
  const Extended y = abs(x);
  if (y < FirstModerateAsinh) return oddNearZero(x, SmallAtanh);
  if (y < 0.25L) return oddSeries<AtanhToQuarter>(x, splitAfter<12>(x));
  if (y < 1) return withSignOf(x, atanhByLogarithm(y));
  // A NaN fails all the comparisons and ends in invalid, as do magnitudes above 1.
  return y == 1 ? withSignOf(x, Infinity) : invalid(x);
}

}  // namespace mthvm
