// atan, atan2, asin and acos of extended numbers.

#include "complex_core/extended_math_tables.h"
#include "complex_core/series.h"
#include "complex_core/square_root.h"

namespace mthvm {

using namespace ext;

namespace {

constexpr Parts HalfPiParts = {0x1.921fb544p0L, 0x1.0b4611a62633145cp-34L};
constexpr Extended FirstModerateAsin = 0x1p-7L;

// ---- Arc tangent ------------------------------------------------------------------------------------

constexpr SmallForms SmallAtan = {
    0x1p-12L,
    {-0x1.555555555555552p-2L, 0x1.99999999993751c6p-3L, -0x1.249248f92b0dd0e6p-3L, 0x1.c70a43b3b2644758p-4L},
    0x1p-18L,
    {-0x1.555555555554b956p-2L, 0x1.999997750752b25cp-3L},
    -0x1.5555555545555556p-2L};

// atan t - t, for |t| < 1/128.
Extended atanBeyondLinear(Extended t) {
  const Extended z = t * t;
  return t * twoChainsFromLinear(z, z * z, SmallAtan.fourTerms);
}

// 1/x after one Newton step, with `Count` bits in the high part.
template <int Count>
Parts reciprocal(Parts x) {
  const Extended q = 1 / (x.high + x.low);
  const auto [high, low] = splitAfter<Count>(q);
  return {high, low - q * (x.high * q + (x.low * q - 1))};
}

// The arc tangent of a quotient below 1/256 or so.
Parts atanOfQuotient(Parts above, Parts below) {
  const Parts q = reciprocal<16>(below);
  const Extended high = above.high * q.high, low = q.high * above.low + q.low * (above.low + above.high);
  return {high, low + atanBeyondLinear(low + high)};
}

// For 1/128 <= y < 2048: atan y = atan c + atan((y - c)/(1 + y c)), where c or 1/c is a multiple of 1/128.
Extended atanByTable(Extended y) {
  const auto [high, low] = splitAfter<16>(y);
  const Extended n = nearestInteger(128 * (y < 1 ? y : 1 / y)), c = n / 128;
  Parts t;
  if (y < 1) {
    t = atanOfQuotient(splitAfter<16>(y - c), {high * c + 1, low * c});
  } else {
    const Extended below = splitAfter<16>(high + c).high;
    t = atanOfQuotient({high * c - 1, low * c}, {below, low + ((high - below) + c)});
  }
  const Parts base = partsOf(AtanHiLoTable[y < 1 ? int(n) : 256 - int(n)]);
  const Parts lead = splitAfter<32>(t.high + base.high);
  return (lead.low + (t.low + base.low)) + lead.high;
}

// The angle of the point (+-x, y), for positive x and y of like size. The lesser over the greater is close
// to c = n/128; the table has the angle for c, and what is left is added or subtracted as the octant has it.
Extended angleByTable(Extended y, Extended x, bool left) {
  const bool steep = x <= y;
  const Extended lesser = steep ? x : y, greater = steep ? y : x;
  const Extended n = nearestInteger(128 * lesser / greater), c = n / 128;
  const Parts a = splitAfter<16>(lesser), b = splitAfter<16>(greater);
  const Parts t =
      atanOfQuotient({a.high - c * b.high, a.low - b.low * c}, {a.high * c + b.high, a.low * c + b.low});

  const int direction = 1 - 2 * (steep != left), axis = steep ? 256 : 512 * left;
  const Parts base = partsOf(AtanHiLoTable[axis + direction * int(n)]);
  return (base.low + direction * t.low) + (base.high + direction * t.high);
}

// The angle of the point (+-x, y), for positive finite x and y, not both below 2^-8191 nor both from 2^8192
// on.
Extended angleOfModerates(Extended y, Extended x, bool left) {
  constexpr Extended halfPiLow = 0x1.0b4611a626331p-34;
  const int gap = exponentOf(y) - exponentOf(x);
  if (gap >= -12 && gap <= 12) return angleByTable(y, x, left);
  if (gap > 75) return HalfPi;
  if (gap < -75) return left ? Pi : y / x;
  if (gap > 0) {
    const Extended u = x / y, fromAxis = u + atanBeyondLinear(u);
    return (HalfPiParts.high + (left ? fromAxis : -fromAxis)) + halfPiLow;
  }
  const Extended u = y / x;
  if (left) return (2 * HalfPiParts.high - (u + atanBeyondLinear(u))) + 2 * halfPiLow;
  const Parts q = reciprocal<32>(splitAfter<32>(x));
  return atanBeyondLinear(u) + (q.low + q.high) * y;
}

// The same for any positive finite x and y.
Extended angleOfMagnitudes(Extended y, Extended x, bool left) {
  if (x < 0x1p-8191L && y < 0x1p-8191L) x *= 0x1p8192L, y *= 0x1p8192L;
  if (x >= 0x1p8192L && y >= 0x1p8192L) x *= 0x1p-8192L, y *= 0x1p-8192L;
  return angleOfModerates(y, x, left);
}

// ---- Arc sine and arc cosine ------------------------------------------------------------------------

constexpr SmallForms SmallAsin = {
    0x1p-12L,
    {0x1.555555555555555p-3L, 0x1.333333333346a246p-4L, 0x1.6db6db53a44cb9fep-5L, 0x1.f1d5a7783ab912fcp-6L},
    0x1p-18L,
    {0x1.5555555555551f36p-3L, 0x1.33333449c57d3ep-4L},
    0x1.555555555f155556p-3L};

constexpr OddSeries<12> AsinToQuarter = {
    0x1.554p-3L,
    0,
    {0x1.555555555555548ap-15L, 0x1.3333333333333388p-4L, 0x1.6db6db6db6da8984p-5L, 0x1.f1c71c71c85d731ap-6L,
     0x1.6e8ba2e8336ed38cp-6L, 0x1.1c4ec510a47b36cap-6L, 0x1.c9998c7a30b76bdp-7L, 0x1.7a8925f992cd42ccp-7L,
     0x1.3fbb56b43dabade4p-7L, 0x1.14ea16be9bdf52f6p-7L, 0x1.bab457d7cf22fe78p-8L, 0x1.32214da78943851p-7L}};

constexpr OddSeries<18> AsinToHalf = {
    0x1.554p-3L,
    0x1.334p-4L,
    {0x1.5555555555554d86p-15L, -0x1.99999999996021bap-17L, 0x1.6db6db6db6d8ccbcp-5L,
     0x1.f1c71c71c9251a44p-6L, 0x1.6e8ba2e83f62a8bp-6L, 0x1.1c4ec4ff863c182ap-6L, 0x1.c9999562bed8a7f6p-7L,
     0x1.7a87dd814261ac58p-7L, 0x1.3fd9364a0ba25006p-7L, 0x1.1329f09967af91d2p-7L, 0x1.db34c89732edd7e4p-8L,
     0x1.c1975e4f1fc30b56p-8L, 0x1.db409a12cbd665aap-9L, 0x1.b36fb1274490aea2p-7L, -0x1.2b87299636fc74c8p-6L,
     0x1.95ae7c45e051e23ep-5L, -0x1.b4c5f776b4586894p-5L, 0x1.4e135756b82a88b6p-5L}};

// asin t in two parts, for |t| <= 1/2. The high part of t is short.
Parts asinOfParts(Parts t) {
  const Extended sum = t.high + t.low;
  const Parts q =
      abs(sum) < 0.25L ? oddSeriesFactor<AsinToQuarter>(sum, t) : oddSeriesFactor<AsinToHalf>(sum, t);
  return {t.high + q.high * t.high, t.low + (sum * q.low + t.low * q.high)};
}

// acos y = 2 asin sqrt((1 - y)/2) in two parts, for 1/2 <= y < 1. A Newton step lengthens the root.
Parts acosNearOne(Extended y) {
  const Extended u = 0.5L * (1 - y), root = squareRoot(u);
  const auto [high, low] = splitAfter<12>(root);
  const Parts half = asinOfParts({high, 0.5L * (low + (u - root * high) / root)});
  return {2 * half.high, 2 * half.low};
}

// quarterTurns * pi/2 - angle.
Extended turnsMinus(int quarterTurns, Parts angle) {
  const Extended high = quarterTurns * HalfPiParts.high, lead = high - angle.high;
  return (((quarterTurns * HalfPiParts.low - angle.high) - (lead - high)) - angle.low) + lead;
}

}  // namespace

Extended ownAtanExt(Extended x) {
  const Extended y = abs(x);
  if (y < FirstModerateAsin) return oddNearZero(x, SmallAtan);
  if (y < 2048) return withSignOf(x, atanByTable(y));
  if (!(y < 0x1p65L)) return isNan(x) ? invalid(x) : withSignOf(x, HalfPi);
  const Extended g = -1 / y, z = g * g;
  return withSignOf(x, HalfPi + (g + (z * g) * ascending(z, SmallAtan.twoTerms)));
}

Extended ownAtan2Ext(Extended y, Extended x) {
  constexpr Extended threeQuarterPi = 0x1.2d97c7f3321d235p1L;
  const Extended height = abs(y), width = abs(x);
  if (height > 0 && height < Infinity && width > 0 && width < Infinity) [[likely]] {
    const Extended angle = angleOfMagnitudes(height, width, x < 0);
    return y < 0 ? -angle : angle;
  }

  if (isNan(x) || isNan(y)) return y * x;
  if (height == Infinity && width == Infinity) return withSignOf(y, x < 0 ? threeQuarterPi : Pi / 4);
  return withSignOf(y, height > width ? HalfPi : hasSignBit(x) ? Pi : 0);
}

Extended ownAtan2OfModeratesExt(Extended y, Extended x) {
  const Extended angle = angleOfModerates(abs(y), abs(x), x < 0);
  return y < 0 ? -angle : angle;
}

Extended ownAsinExt(Extended x) {
  const Extended y = abs(x);
  if (y < FirstModerateAsin) return oddNearZero(x, SmallAsin);
  if (y < 0.25L) return oddSeries<AsinToQuarter>(x, splitAfter<12>(x));
  if (y < 0.5L) return oddSeries<AsinToHalf>(x, splitAfter<12>(x));
  if (y < 1) return withSignOf(x, turnsMinus(1, acosNearOne(y)));
  return y == 1 ? withSignOf(x, HalfPi) : invalid(x);
}

Extended ownAcosExt(Extended x) {
  const Extended y = abs(x);
  if (y < SmallAsin.fourTermsFrom) return HalfPiParts.high + (HalfPiParts.low - oddNearZero(x, SmallAsin));
  if (y < FirstModerateAsin) {
    const auto [high, low] = splitAfter<32>(x);
    const Extended z = x * x, rest = x * twoChainsFromLinear(z, z * z, SmallAsin.fourTerms) + low;
    return (HalfPiParts.high - high) + (HalfPiParts.low - rest);
  }
  if (y < 0.5L) return turnsMinus(1, asinOfParts(splitAfter<12>(x)));
  if (y < 1) {
    const Parts angle = acosNearOne(y);
    return x > 0 ? angle.low + angle.high : turnsMinus(2, angle);
  }
  return x == 1 ? 0 : x == -1 ? Pi : invalid(x);
}

}  // namespace mthvm
