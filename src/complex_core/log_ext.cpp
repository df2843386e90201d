// ln x and ln(1 + x) of an extended number.

#include "complex_core/log_by_table.h"

namespace mthvm {

using namespace ext;

namespace {

// ln(1 + f) for |f| <= 1/16. The terms in f^2 and f^3 have the short high parts below, and each list
// begins with what those leave.
constexpr Extended SquareHigh = -0.5L, CubeHigh = 0x1.554p-2L;

constexpr Extended LogFromSquare[] = {
    -0x1.3e51d45a5befcc8cp-75L, 0x1.5555555555555b8cp-14L, -0x1.ffffffffffffffd4p-3L,
    0x1.999999999999846cp-3L,   -0x1.5555555555571eaap-3L, 0x1.2492492493494188p-3L,
    -0x1.fffffffffe146e2ap-4L,  0x1.c71c71bb782ea9ep-4L,   -0x1.9999990207afc0dcp-4L,
    0x1.745d3439d023a60ap-4L,   -0x1.5558579c2467163p-4L,  0x1.3b0c445af4c91588p-4L,
    -0x1.20668a14a313ac6p-4L,   0x1.b47d6e7e4a137b6ep-5L};

constexpr Extended Log1pFromSquare[] = {
    -0x1.e6aad7dbe68e7036p-71L, 0x1.5555555555555c16p-14L, -0x1.fffffffffffffb9p-3L,
    0x1.99999999999989b6p-3L,   -0x1.555555555585354cp-3L, 0x1.2492492492bc7b0ap-3L,
    -0x1.fffffffe3849dcep-4L,   0x1.c71c71c3ddee51acp-4L,  -0x1.99999df2af3dc356p-4L,
    0x1.745d1daa7ba836f8p-4L,   -0x1.554fa61d6f1e8654p-4L, 0x1.3b0cab2c5d37f06ap-4L,
    -0x1.2859e38e0d431cd2p-4L,  0x1.151a2f107dd7ff5cp-4L};

// ln(1 + f) = f (1 + lead + rest), where lead and its product with the high part of f are exact.
Extended logNearOne(Extended f, const Extended (&c)[14]) {
  const auto [high, low] = splitAfter<12>(f);
  const Extended squareHigh = high * high, squareLow = (f + high) * low, square = squareHigh + squareLow;
  const Extended lead = SquareHigh * high + CubeHigh * squareHigh;
  const Extended rest =
      ((SquareHigh * low + square * ascending<1, 2>(square, c)) + f * ascending<0, 2>(square, c)) +
      CubeHigh * squareLow;
  const auto [sum, error] = fastTwoSum(high, high * lead);
  return sum + (((rest * f + lead * low) + low) + error);
}

// 1 + x in two parts without an error, for -1/2 < x < 2^74.
Parts onePlus(Extended x) {
  if (x < 0x1p32L) {
    const auto [high, low] = splitAfter<16>(x);
    return {high + 1, low};
  }
  const auto [high, low] = splitAfter<40>(x);
  return {high, low + 1};
}

}  // namespace

Extended ownLogExt(Extended x) {
  static constexpr Extended fromSquare[] = {-0.5L, 0x1.5555555555582aa4p-2L, -0x1.ffffffff80095d14p-3L,
                                            0x1.999599a4befdf354p-3L};
  if (!(x > 0 && x < Infinity)) return x > 0 ? x : x == 0 ? -Infinity : invalid(x);
  if (x < 0.96875L || x >= 1.0625L + 0x1p-15L) return logByTable(x);

  const Extended f = x - 1, f2 = f * f;
  if (f < -0x1p-16L || f >= 0x1p-15L) return logNearOne(f, LogFromSquare);
  return f + f2 * twoChains(f, f2, fromSquare);
}

Extended ownLog1pExt(Extended x) {
  static constexpr Extended fourTerms[] = {-0x1.ffffffffffffffcap-2L, 0x1.55555555555554dep-2L,
                                           -0x1.0000000d5555554p-2L, 0x1.999999b99a71dbaap-3L};
  static constexpr Extended twoTerms[] = {-0x1.0000000000002p-1L, 0x1.555555555555a222p-2L};
  if (!(x > -1 && x < Infinity)) return x > 0 ? x : x == -1 ? -Infinity : invalid(x);
  if (x >= 0x1p74L) return logByTable(x);
  if (x <= -0.5L) return logByTable(x + 1);

  const Extended y = abs(x);
  if (y >= 0x1p-4L) return logByTable(onePlus(x));
  if (y >= 0x1p-14L) return logNearOne(x, Log1pFromSquare);
  if (y >= 0x1p-25L) return x + x * twoChainsFromLinear(x, x * x, fourTerms);
  if (y >= 0x1p-38L) return x + ascending(x, twoTerms) * x * x;
  return y >= Negligible ? x + (-0.5L * x) * x : x;
}

}  // namespace mthvm
