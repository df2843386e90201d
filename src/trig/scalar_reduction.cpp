// One double modulo pi/2, in double arithmetic alone.

#include "trig/reduction_tables.h"
#include "trig/scalar.h"

namespace mthvm {
namespace {

constexpr struct {
  double inverse = 0x1.45f306dc9c883p0;
  // In parts whose products with a multiplier below 2^24, or 2^31, are exact, all but the last.
  double inFour[4] = {0x1.921fb54p-1, 0x1.10b4612p-31, -0x1.676733cp-61, 0x1.1701b839a252p-89};
  double inFive[5] = {0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64, 0x1.45c06e0e68948p-87};
  double high = 0x1.921fb4p-1, low = 0x1.4442d18469899p-25;  // 23 bits, and the rest
} quarterPi;

// multiple * pi/4 + r, where the multiple is even.
struct Reduced {
  double multiple;
  Pair<double> r;
};

double nearestEven(double x) { return 2 * roundToNearest(0.5 * x); }

// One more term of a sum whose low part collects the rounding errors.
Pair<double> plus(Pair<double> sum, double term) {
  const auto [high, error] = fastTwoSum(sum.high, term);
  return {high, error + sum.low};
}

// a < 2^30 (Cody and Waite).
template <int Count>
Reduced reduceByParts(double a, const double (&parts)[Count]) {
  const double h = nearestEven(a * quarterPi.inverse);
  Pair<double> r = plus(fastTwoSum(a - h * parts[0], -(h * parts[1])), -(h * parts[2]));
  if constexpr (Count == 5) r = plus(fastTwoSum(r.high, r.low), -(h * parts[3]));
  return {h, fastTwoSum(r.high, r.low - h * parts[Count - 1])};
}

// a >= 2^30 (Payne and Hanek): a * 4/pi as a sum of exact products, of a half of a with a chunk of 4/pi.
// The products with earlier chunks are multiples of 8, that is whole turns.
Reduced reduceByChunks(double a) {
  const unsigned excess = (highWord(a) >> 20) - (Format<double>::bias + 30);
  const double* const chunk = FourOverPiChunks + excess / 25;
  const auto [high, low] = splitBits<27>(a * 0x1p-200);

  // The leading bits of the first two products are whole turns too.
  Pair<double> sum = fastTwoSum(low * chunk[0], high * chunk[1]);
  sum.high -= fromBits(bits(sum.high + sum.low) & (~uint64_t(0) << (37 - excess % 25)));
  sum = plus(plus(sum, low * chunk[1]), high * chunk[2]);

  // No bit of the sum so far is below 2^-46, so what is left of it is exact.
  const double h = nearestEven(((sum.high + sum.low) + low * chunk[2]) + high * chunk[3]);
  sum = fastTwoSum((sum.high - h) + sum.low, low * chunk[2]);
  const double terms[] = {high * chunk[3],
                          low * chunk[3],
                          high * chunk[4],
                          low * chunk[4],
                          high * chunk[5],
                          low * chunk[5] + high * chunk[6],
                          low * chunk[6] + high * chunk[7]};
  for (const double term : terms) sum = plus(sum, term);
  const double last = low * chunk[7] + high * chunk[8];

  // From units of pi/4 to radians. The head has 27 bits at most, so the first product is exact.
  const double total = sum.high + last, shifter = total * 0x1.8p26;
  const double head = (total + shifter) - shifter, tail = ((sum.high - head) + last) + sum.low;
  return {h, fastTwoSum(head * quarterPi.high, quarterPi.high * tail + (tail + head) * quarterPi.low)};
}

}  // namespace

int ownReduceHalfPi_64f(double x, Pair<double>& r) {
  const double a = abs(x);
  const auto [multiple, remainder] = a < 0x1p23   ? reduceByParts(a, quarterPi.inFour)
                                     : a < 0x1p30 ? reduceByParts(a, quarterPi.inFive)
                                                  : reduceByChunks(a);
  r = {flipSign(remainder.high, signBit(x)), flipSign(remainder.low, signBit(x))};
  return int(0.5 * copySign(multiple, x)) & 3;
}

}  // namespace mthvm
