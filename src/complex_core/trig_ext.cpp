// sin, cos and tan of an extended number.

#include "complex_core/extended_math_tables.h"
#include "complex_core/series.h"

namespace mthvm {

using namespace ext;

namespace {

// ---- Reduction --------------------------------------------------------------------------------------

constexpr Extended FourOverPi = 0x1.45f306dc9c883p0;
constexpr Parts QuarterPi = {0x1.921fb544p-1L, 0x1.0b4611a626331p-35};

// y = quadrant * pi/2 + r, modulo 2 pi, with |r| <= pi/4 or very nearly so.
struct Reduced {
  unsigned quadrant;
  Parts r;
};

template <int Count>
Extended withoutLowBits(Extended x) {
  ExtendedFields fields = fieldsOf(x);
  fields.significand &= ~uint64_t(0) << Count;
  return fromFields(fields);
}

// Payne and Hanek's reduction, for y >= 2^30: of y * 4/pi only the last bits before the point matter, and
// those after it, which eight pieces of 4/pi supply whatever the size of y. Each product of a piece and a
// half of y is exact.
Reduced ownReducePio2Ext(Extended y) {
  const Extended scaled = y * 0x1p-217L;
  const Extended high = withoutLowBits<32>(scaled), low = scaled - high;
  const int excess = exponentOf(y) - 34;
  const Extended* piece = &FourOverPiChunksExt[excess / 31];

  // Where the leading products would leave no room for the fraction, a multiple of 8 is taken off first.
  Parts carried = {0, 0};
  if (excess % 31 >= 17) {
    const auto [sum, error] = fastTwoSum(piece[0] * low, piece[1] * high);
    carried = {sum - withoutLowBits<24>(sum + error), error};
    ++piece;
  }

  const auto ofLow = [&](int i) { return piece[i] * low; };
  const auto ofHigh = [&](int i) { return piece[i + 1] * high; };
  const Extended first = ofLow(0) + carried.high, lead = first + ofHigh(0);
  const Extended leadError = ((first + carried.low) - lead) + ofHigh(0);
  const int64_t octant = int64_t(((lead + leadError) + ofLow(1)) + ofHigh(1));

  // What is left after the nearest even octant. A sum is rounded only when no later term can cancel it.
  Parts f = {((lead - octant) + leadError) - int(octant & 1), 0};
  const auto add = [&f](Extended term) {
    const auto [sum, error] = fastTwoSum(f.high, term);
    f = {sum, f.low + error};
  };
  for (int i = 1; i <= 3; ++i) add(ofLow(i)), add(ofHigh(i));
  for (int i = 4; i <= 6; ++i) add(ofLow(i) + ofHigh(i));

  const Extended r = QuarterPi.high * f.high + ((f.low + f.high) * QuarterPi.low + QuarterPi.high * f.low);
  return {unsigned(octant + 1) / 2, splitAfter<52>(r)};
}

// Cody and Waite's reduction: n times each piece of pi/4 is taken off, and the rounding errors are kept.
template <size_t Count>
Parts subtractMultiple(Extended y, Extended n, const Extended (&pieces)[Count], bool shortHigh) {
  const Extended first = y - n * pieces[0];
  Parts r = shortHigh ? splitAfter<32>(first) : Parts{first, 0};
#pragma GCC unroll 4
  for (size_t i = 1; i < Count; ++i) {
    const auto [high, error] = fastTwoSum(r.high, -(n * pieces[i]));
    r = {high, r.low + error};
  }
  return r;
}

constexpr Extended FirstHuge = 0x1p30L;

// For finite y >= 0.
[[gnu::always_inline]] inline Reduced reduce(Extended y, bool shortHigh) {
  static constexpr Extended threePieces[] = {0x1.921fb54442dp-1L, 0x1.8469898cc518p-49,
                                             -0x1.fc8f8cbb5bf6cp-98};
  static constexpr Extended fivePieces[] = {QuarterPi.high, 0x1.0b4611a6p-35, 0x1.3198a2ep-70,
                                            0x1.b839a252p-105, 0x1.27044533e63ap-143};
  if (y >= FirstHuge) return ownReducePio2Ext(y);
  const int quadrant = (int(y * FourOverPi) + 1) / 2;
  if (quadrant == 0) return {0, {y, 0}};
  const Extended n = 2 * quadrant;
  return {unsigned(quadrant), y < 0x1p17L ? subtractMultiple(y, n, threePieces, shortHigh)
                                          : subtractMultiple(y, n, fivePieces, shortHigh)};
}

// ---- Sine and cosine --------------------------------------------------------------------------------

constexpr Extended FirstModerateSine = 0x1p-5L;

constexpr SmallForms SmallSine = {0x1p-11L,
                                  {-0x1.5555555555555554p-3L, 0x1.11111111111061ccp-7L,
                                   -0x1.a01a019e39c950ap-13L, 0x1.71dc1c257bd5b426p-19L},
                                  0x1p-19L,
                                  {-0x1.5555555555555194p-3L, 0x1.111110e9c09c0c66p-7L},
                                  -0x1.5555555555108888p-3L};

constexpr SmallForms SmallCosine = {0x1p-11L,
                                    {-0x1.fffffffffffffffep-2L, 0x1.555555555553735ap-5L,
                                     -0x1.6c16c16982746e66p-10L, 0x1.a017181e8cbb222cp-16L},
                                    0x1p-19L,
                                    {-0x1.fffffffffffff2dep-2L, 0x1.5555551088888e7cp-5L},
                                    -0x1.ffffffffff54p-2L};

// A series in z = r^2 without a constant term. Its first two coefficients have short high parts, and
// `rest` begins with what these leave.
struct Series {
  Extended firstHigh, secondHigh, rest[9];
};

// sin(r)/r - 1 and cos(r) - 1.
constexpr Series SineSeries = {
    -0x1.554p-3L,
    0x1.1p-7L,
    {-0x1.5555555555555556p-15L, 0x1.1111111111111108p-15L, -0x1.a01a01a01a019ff6p-13L,
     0x1.71de3a556c72eee2p-19L, -0x1.ae64567f53905bep-26L, 0x1.6124613951c16f3p-33L,
     -0x1.ae7f3bf16f439deep-41L, 0x1.95293fda749f14d2p-49L, -0x1.2cf78c767fd20a78p-57L}};
constexpr Series CosineSeries = {
    -0.5L,
    0x1.5p-5L,
    {0x1.57d880e280a1935ep-77L, 0x1.555555555555554ap-11L, -0x1.6c16c16c16c16bbap-10L,
     0x1.a01a01a01a00ddb8p-16L, -0x1.27e4fb7788fcba1p-22L, 0x1.1eed8efdf81f8594p-29L,
     -0x1.939747421c6dfc4p-37L, 0x1.ae7b068e586a6c14p-45L, -0x1.651bf7374b0d3e0ap-53L}};

// A remainder with its square and its fourth power. The high parts are short, and exact powers.
struct Powers {
  Parts r, z, w;

  explicit Powers(Parts remainder) {
    r = splitAfter<12>(remainder.high);
    r.low += remainder.low;
    z = squared(r);
    w = squared(z);
  }

  static Parts squared(Parts x) { return {x.high * x.high, x.high * x.low + x.low * (x.high + x.low)}; }

  // The value of a series, with a short high part.
  Parts sum(const Series& f) const {
    const Extended high = w.high * f.secondHigh + z.high * f.firstHigh;
    const Extended low =
        (twoChainsFromLinear(z.low + z.high, w.low + w.high, f.rest) + w.low * f.secondHigh) +
        z.low * f.firstHigh;
    const Extended shortened = splitAfter<11>(high + low).high;
    return {shortened, (high - shortened) + low};
  }

  Extended sine() const {
    const Parts s = sum(SineSeries);
    const auto [lead, error] = fastTwoSum(r.high, s.high * r.high);
    return lead + ((r.low + ((r.high + r.low) * s.low + r.low * s.high)) + error);
  }

  Extended cosine() const {
    const Parts s = sum(CosineSeries);
    const auto [lead, error] = fastTwoSum(1.0L, s.high);
    return (s.low + error) + lead;
  }
};

// ---- Tangent ----------------------------------------------------------------------------------------

constexpr SmallForms SmallTangent = {
    0x1p-12L,
    {0x1.5555555555555556p-2L, 0x1.1111111111111112p-3L, 0x1.ba1ba1ba1b46f5aap-5L, 0x1.664f5aa9c95c82bap-6L},
    0x1p-19L,
    {0x1.5555555555554e6cp-2L, 0x1.1111117f98d6ba34p-3L},
    0x1.5555555556666888p-2L};

// tan(s)/s - 1 for z = s^2, |s| <= pi/64.
Extended tangentFactor(Extended z) {
  static constexpr Extended c[] = {0x1.5555555555555556p-2L, 0x1.1111111111111378p-3L,
                                   0x1.ba1ba1ba1aebd04ep-5L, 0x1.664f488c94b7db0ap-6L,
                                   0x1.226df7f28a070186p-7L, 0x1.d8359bf46ef903eep-9L};
  return twoChainsFromLinear(z, z * z, c);
}

Extended squareOf(Parts s) { return s.high * s.high + (s.high + (s.low + s.high)) * s.low; }

Extended smallTangent(Parts r) {
  const Extended sum = r.low + r.high, p = tangentFactor(sum * sum);
  const Extended lead = r.high + r.high * p;
  return r.low * p + r.low + (r.high - lead) + r.high * p + lead;
}

// -cot r = -1/r + r/3 + ..., with one correction of the quotient.
Extended smallMinusCotangent(Parts r) {
  static constexpr Extended c[] = {0x1.5555555555555556p-2L,  0x1.6c16c16c16c16c18p-6L,
                                   0x1.1566abc01155fac6p-9L,  0x1.bbd779337f552468p-13L,
                                   0x1.66a8ee053de8e126p-16L, 0x1.22b6d9d5bd83c6eap-19L};
  const Extended sum = r.low + r.high, q = -1 / sum, z = squareOf(r), w = z * z;
  return q + (r.low * q + 1 + r.high * q) * q + sum * ascending<0, 2>(w, c) + ascending<1, 2>(w, c) * z * sum;
}

// The functions of a = k pi/64.
struct TangentRow {
  Parts tanPlusCot, minusCot, tan;

  explicit TangentRow(const double (&row)[6])
      : tanPlusCot{toExtended(row[0]), toExtended(row[1])},
        minusCot{toExtended(row[2]), toExtended(row[3])},
        tan{toExtended(row[4]), toExtended(row[5])} {}

  Parts timesTanPlusCot(Parts t) const {
    return {tanPlusCot.high * t.high, (t.low + t.high) * tanPlusCot.low + tanPlusCot.high * t.low};
  }
};

// tan(a + s) = tan a + (tan a + cot a) t/(cot a - t), with t = tan s.
Extended tangentByTable(const TangentRow& a, Parts s) {
  const Extended sum = s.low + s.high, p = tangentFactor(sum * sum);
  const Extended lead = s.high + s.high * p, rest = s.low * p + s.low;
  const Extended high = splitAfter<16>(lead + rest).high, low = (lead - high) + rest;
  const Parts above = a.timesTanPlusCot({high, low}), below = {high + a.minusCot.high, low + a.minusCot.low};
  const Extended q = -1 / (below.low + below.high);
  const Extended correction = q * (below.low * q + 1 + q * below.high);
  return q * above.high + a.tan.low + q * above.low + (above.low + above.high) * correction + a.tan.high;
}

// -cot(a + s) = -cot a + (tan a + cot a) t/(tan a + t).
Extended minusCotangentByTable(const TangentRow& a, Parts s) {
  const Parts t = {s.high, (s.low + s.high) * tangentFactor(squareOf(s)) + s.low};
  const Parts above = a.timesTanPlusCot(t), below = {t.high + a.tan.high, t.low + a.tan.low};
  const Extended q = 1 / (below.low + below.high);
  const auto [sum, error] = fastTwoSum(above.high, above.low);
  return a.minusCot.low + a.minusCot.high + (q - q * (below.low * q - 1 + q * below.high)) * (error + sum);
}

Extended tangentOfMagnitude(Extended y) {
  constexpr Extended stepsPerUnit = 0x1.45f306dc9c882a54p4L;  // 64/pi
  auto [quadrant, r] = reduce(y, false);
  if (quadrant == 0 || y >= FirstHuge) {
    const auto [high, low] = splitAfter<16>(r.high);
    r = {high, low + r.low};
  }
  const int k = int((r.low + r.high) * stepsPerUnit);
  if (k == 0) return quadrant & 1 ? smallMinusCotangent(r) : smallTangent(r);

  const TangentRow row(TanTableHiLo[17 + k]);
  const Parts s = {r.high - QuarterPi.high / 16 * k, r.low - QuarterPi.low / 16 * k};
  return quadrant & 1 ? minusCotangentByTable(row, s) : tangentByTable(row, s);
}

}  // namespace

SineAndCosine ownSinCosExt(Extended x) {
  const Extended y = abs(x);
  if (!(y < Infinity)) return {invalid(x), invalid(x)};
  if (y < FirstModerateSine) return {oddNearZero(x, SmallSine), evenNearZero(x, SmallCosine)};
  return ownSinCosOfModerateExt(x);
}

SineAndCosine ownSinCosOfModerateExt(Extended x) {
  const Extended y = abs(x);

  // The quadrant chooses which value is which, and their signs from a table. Values picked out of an array
  // would go through memory, which costs more than a mispredicted branch.
  static constexpr float signs[] = {1, -1};
  const auto [quadrant, r] = reduce(y, true);
  const Powers powers(r);
  const Extended sine = powers.sine(), cosine = powers.cosine();
  const bool odd = quadrant & 1;
  return {(odd ? cosine : sine) * signs[(quadrant >> 1 & 1) ^ (x < 0)],
          (odd ? sine : cosine) * signs[(quadrant + 1) >> 1 & 1]};
}

Extended ownSinExt(Extended x) { return ownSinCosExt(x).sine; }
Extended ownCosExt(Extended x) { return ownSinCosExt(x).cosine; }

Extended ownTanExt(Extended x) {
  const Extended y = abs(x);
  if (!(y < Infinity)) return invalid(x);
  if (y < 0x1p-10L) return oddNearZero(x, SmallTangent);
  return withSignOf(x, 1) * tangentOfMagnitude(y);
}

}  // namespace mthvm
