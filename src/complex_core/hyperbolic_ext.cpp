// sinh and cosh of an extended number.

#include "complex_core/exp_reduction.h"

namespace mthvm {

using namespace ext;

namespace {

// Below this magnitude both functions use the short polynomials of SmallSinh and SmallCosh. From
// here on they go through ofMagnitude, which has no form for smaller arguments.
constexpr Extended FirstModerateSinh = 0x1p-5L;

constexpr SmallForms SmallSinh = {
    0x1p-10L,
    {0x1.5555555555555556p-3L, 0x1.111111111111b93p-7L, 0x1.a01a019e4342328cp-13L, 0x1.71e05454478f9276p-19L},
    0x1p-17L,
    {0x1.555555555554e666p-3L, 0x1.111111d41d420e5cp-7L},
    0x1.555555555aaaaaaap-3L};

constexpr SmallForms SmallCosh = {
    0x1p-11L,
    {0x1.fffffffffffffff6p-2L, 0x1.55555555555a371cp-5L, 0x1.6c16c167c6e8c37p-10L, 0x1.a01d9e4f17b1c06ap-16L},
    0x1p-18L,
    {0x1.ffffffffffffe7bcp-2L, 0x1.555555aaaaaab2dcp-5L},
    0x1.0000000001aaaaaap-1L};

// The series, for y < 1/2. Their leading terms are exact in the high part of y.
SineAndCosine bySeries(Extended y) {
  // Each leading coefficient is split into a 15-bit head and a tail that opens the table below:
  // 0x1.5554p-3 + 0x1.5555...p-19 is 1/6, and 0x1.5554p-5 + 0x1.5555...p-21 is 1/24. A head and
  // its tail must change together.
  constexpr Extended cubicHigh = 0x1.5554p-3L, quarticHigh = 0x1.5554p-5L;
  static constexpr Extended sinhFromCube[] = {0x1.55555555555554c8p-19L, 0x1.1111111111111112p-7L,
                                              0x1.a01a01a01a01993cp-13L, 0x1.71de3a556c855cf2p-19L,
                                              0x1.ae64567f18cc7a7cp-26L, 0x1.612461b6b4a25158p-33L,
                                              0x1.ae7dfc79472f22bap-41L, 0x1.970696db49480d72p-49L};
  static constexpr Extended coshFromFourth[] = {0x1.5555555555567f5cp-21L, 0x1.6c16c16c16c1685ap-10L,
                                                0x1.a01a01a01a0eea1ap-16L, 0x1.27e4fb776d3fad4cp-22L,
                                                0x1.1eed8f4cc95ef01ap-29L, 0x1.93964d9203858574p-37L,
                                                0x1.b04d22a3610e15bp-45L};

  const auto [high, low] = splitAtPlace<15>(y);
  // zLow is y^2 - high^2 as a product, so zHigh + zLow keeps digits that the rounded z has lost.
  const Extended z = y * y, w = z * z, zHigh = high * high, zLow = (y + high) * low;

  const Extended cubic = cubicHigh * zHigh;
  const Extended sinhRest = cubicHigh * zLow + twoChainsFromLinear(z, w, sinhFromCube);

  const Extended quartic = zHigh * (quarticHigh * zHigh);
  // Cut short so that adding 1 to it loses nothing; coshRest takes back what the cut dropped.
  const Extended lead = splitAtPlace<15>(quartic + 0.5L * zHigh).high;
  const Extended coshRest = z * (quarticHigh * zLow + twoChainsFromLinear(z, w, coshFromFourth)) +
                            ((0.5L * zHigh - lead) + quartic);

  return {(low + (y * sinhRest + cubic * low)) + (high + high * cubic),
          (0.5L + quarticHigh * zHigh) * zLow + (coshRest + (lead + 1))};
}

ExpReduction reduce(Extended y) {
  // r.high keeps its full length, because the callers recover the rounding of their sums and need
  // no exact products.
  return reduceByLn2(y, [](Extended r) { return r; });
}

// e^y/2 and e^-y/2, each in two parts, from the even and the odd part of e^r.
SineAndCosine byBothExponentials(Extended y) {
  // One reduction serves both exponentials, as -y merely negates m, j and r. For y = 1, n = 369
  // gives m = 1, j = 113 and r = 0.00089; e^-1 then uses -1, -113 and -0.00089. With j = -128 the
  // negated index reaches the table's row 256.
  const auto [m, j, r] = reduce(y);
  const Extended sum = r.low + r.high, z = sum * sum;
  const Extended even = ascending<0, 2>(z, ExpFromSquare) * z;
  const Extended odd = (z * ascending<1, 2>(z, ExpFromSquare)) * sum + r.low;

  const auto half = [](int m, int j, Extended linear, Extended rest) {
    const Parts t = twoToThe256th(j);
    const Extended high = t.high + t.high * linear, scale = extendedPowerOfTwo(m - 1);
    // t.high - high nearly cancels the last product, which leaves what rounding took from high.
    // The order of these sums must stay.
    const Extended low =
        (((t.high - high) + t.low) + (linear * t.low + (t.high + t.low) * rest)) + t.high * linear;
    return Parts{high * scale, low * scale};
  };
  const Parts rising = half(m, j, r.high, even + odd), falling = half(-m, -j, -r.high, even - odd);
  // The larger term has to come first in fastTwoSum; e^y/2 exceeds e^-y/2 for the positive y that
  // arrive here.
  const Parts sinh = fastTwoSum(rising.high, -falling.high), cosh = fastTwoSum(rising.high, falling.high);
  return {sinh.high + (sinh.low + (rising.low - falling.low)),
          cosh.high + (cosh.low + (rising.low + falling.low))};
}

Extended halfExponential(Extended y) {
  const auto [m, j, r] = reduce(y);
  const Extended q = expBeyondLinear(r);
  const Parts t = twoToThe256th(j);
  const auto [high, error] = fastTwoSum(t.high, t.high * r.high);
  // The halving goes into the exponent, so results stay finite for y between 16384 ln 2 and 16385
  // ln 2, where e^y itself would overflow.
  return timesPowerOfTwo(((error + t.low) + (t.high * q + (r.high + q) * t.low)) + high, m - 1);
}

// For y >= 1/32, or a NaN.
SineAndCosine ofMagnitude(Extended y) {
  constexpr Extended firstLarge = 0x1.a2a8p4L;                 // from here on e^-y is below 2^-75 e^y
  constexpr Extended firstInfinite = 0xB174DDC031AEC0EAp-50L;  // 16385 ln 2
  if (y < 0.5L) return bySeries(y);
  if (y < firstLarge) return byBothExponentials(y);
  // A NaN fails each comparison above and is passed on by the product, which is infinite for the
  // other arguments.
  const Extended both = y < firstInfinite ? halfExponential(y) : y * Infinity;
  return {both, both};
}

}  // namespace

SineAndCosine ownSinhCoshExt(Extended x) {
  if (abs(x) < FirstModerateSinh) return bothNearZero(x, SmallSinh, SmallCosh);
  const auto [sinh, cosh] = ofMagnitude(abs(x));
  return {withSignOf(x, sinh), cosh};
}

// Neither sign nor size is tested: a caller passes the magnitude and restores the sign of sinh
// itself.
SineAndCosine ownSinhCoshOfMagnitudeExt(Extended y) { return ofMagnitude(y); }

Extended ownSinhExt(Extended x) {
  return abs(x) < FirstModerateSinh ? oddNearZero(x, SmallSinh) : ownSinhCoshExt(x).sine;
}

Extended ownCoshExt(Extended x) {
  return abs(x) < FirstModerateSinh ? evenNearZero(x, SmallCosh) : ofMagnitude(abs(x)).cosine;
}

}  // namespace mthvm
