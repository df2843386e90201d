// Next to 0 the inverse functions grow like sqrt(l), with l = -ln x for ErfcInv and -ln 2x for CdfNormInv.
// The result is -sqrt(l) times a polynomial in t = 1/sqrt(l), all in pairs of doubles whose high parts are so
// short that a product of three is exact.

#include "special/inverse_tail.h"

#include "special/inverse.h"

namespace mthvm {
namespace {

using inverse::leadingThird;

// -ln(x * 2^doublings), from ln m = -ln r + ln(1 + s) for the significand m, with s = m r - 1.
Pair<double> negatedLogarithm(double x, int doublings) {
  constexpr double ln2High = 0x1.62e42feep-1, ln2Low = 0x1.a39ef35793c76p-33;
  constexpr double timesS4[] = {-0x1.5555f7bd1fcd4p-3, 0x1.999a24cdb6abcp-3, -0x1.ffffffffe169dp-3};
  constexpr double timesS2[] = {0x1.555555554d0dfp-2, -0.5};

  if (isZeroOrSubnormal(x)) {
    x = fromBits(bits(x) | bits(1.0)) - 1;  // times 2^1022, whatever denormals-are-zero says
    doublings -= 1022;
  }
  const double n = int(highWord(x) >> 20) - 1023 + doublings;
  const double m = fromBits((bits(x) & Format<double>::fractionField) | bits(1.0));
  const auto [r, logHigh, logLow] = TailLogTable[highWord(x) >> 12 & 255];

  const double mHigh = leadingThird(m);
  const double sHigh = mHigh * r - 1, sLow = (m - mHigh) * r;
  const double s = sHigh + sLow, s2 = s * s;
  const double curve = (horner(s, timesS4) * s2 + horner(s, timesS2)) * s2;

  const double sum = (logHigh + n * ln2High) + sHigh, low = (logLow + n * ln2Low) + (sLow + curve);
  const double high = leadingThird(sum);
  return {-high, -((sum - high) + low)};
}

// With one step of Newton's method.
Pair<double> inverseSquareRoot(Pair<double> x) {
  const double whole = x.high + x.low, t = 1 / sqrt(whole);
  const double high = leadingThird(t), low = t - high;
  const double residual = (1 - high * high * x.high) - (high * high * x.low + (high * low + low * t) * whole);
  return {high, low + residual * t * 0.5};
}

// The polynomial of the interval of t, by Estrin's scheme.
Pair<double> evaluateRow(const double (&table)[28][15], Pair<double> t) {
  const int k = int(t.high * 128);
  const auto& c = table[k - 4];
  const double c0High = c[13], c1High = c[14];

  const double wHigh = t.high - k * 0x1p-7, w = wHigh + t.low;
  const double w2 = w * w, w4 = w2 * w2;
  const auto cubic = [&](int i) { return (c[i] + c[i + 1] * w) + w2 * (c[i + 2] + c[i + 3] * w); };
  const double rest = (cubic(9) * (w4 * w4) + (cubic(5) * w4 + cubic(1))) * w;

  const double linear = c1High * wHigh, small = c1High * t.low + c[0];
  const double high = leadingThird(c0High + (linear + small));
  return {high, (((c0High - high) + linear) + small) + rest};
}

void farTail(const double (&table)[28][15], double x, int doublings, double& result) {
  const Pair<double> l = negatedLogarithm(x, doublings), t = inverseSquareRoot(l);
  const double rootHigh = -(t.high * l.high), rootLow = -(t.high * l.low + t.low * (l.high + l.low));
  const auto [high, low] = evaluateRow(table, t);
  result = high * rootHigh + (high * rootLow + low * (rootHigh + rootLow));
}

}  // namespace

void ownErfcInvTail_64f(double x, double& result) { farTail(ErfcInvTailTable, x, 0, result); }
void ownCdfNormInvTail_64f(double x, double& result) { farTail(CdfNormInvTailTable, x, 1, result); }

}  // namespace mthvm
