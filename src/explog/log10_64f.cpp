// log10 x on doubles.

#include "explog/log10.h"
#include "explog/logarithm_64f.h"

namespace mthvm {
namespace {

constexpr double log10e = 0x1.bcb7b1526e50ep-2;

// Worst error 1.5e7 ulp.
struct A26 {
  static constexpr auto& table = Log10Table257d;
  // The last bit is 2^-39, which leaves 38 significant bits, so that the product with an exponent
  // of up to 1023 in size is exact.
  static constexpr double ofTwo = 0x1.34413509f8p-2;
  static constexpr Extended ofTwoExtended = 0x9.a209a84fbcff799p-5L;

  // As c = 1 + j/256 is the centre nearest m, |u| is at most 1/512. The first term left out,
  // log10e/4 * u^4, is then at most about 1.6e-12.
  static F64x2 ofOnePlus(F64x2 u) {
    constexpr double c[] = {0x1.287a7636f435fp-3, -0x1.bcb7b1526b6bbp-3};
    return (horner(u, c) * u) * u + u * log10e;
  }
};

// With a whole number R near 1024/m, log10 m = log10(1024/R) + log10(1 + r), where r = m R/1024 - 1.
// Worst error 2.1 ulp.
template <bool mended = true>
Checked<F64x2> log10A50(F64x2 x) {
  constexpr double log10Of2 = 0x1.34413509f79ffp-2;
  constexpr double c2 = -0x1.bcb7b1526de36p-3, c3 = 0x1.287a7636f341ep-3;
  constexpr double c4 = -0x1.bcb7d4efbe80bp-4, c5 = 0x1.63c65231fbd16p-4;
  const F64x2 q = significand(x, 0x1p-10);
  const F64x2 reciprocal = wholeReciprocal(q);
  // q * reciprocal in one piece could need more than 53 bits, and subtracting 1 would lay its
  // rounding error bare.
  const auto [qHigh, qLow] = splitBits<26>(q);
  const F64x2 r = (qHigh * reciprocal - 1.0) + qLow * reciprocal;  // both terms are exact
  const F64x2 p = horner(r * r, c5 * r + c4, c3 * r + c2, log10e * r);
  // R from 512 to 1024 picks rows 0 to 512. For x = 1.6, R is 640, not above 724, so
  // foldedExponent gives 1 and not 0. Just below 1 (R = 512) and just above (R = 1024) it gives 0,
  // so no large terms cancel there.
  const F64x2 ofTable = gather(Log10FoldedTable513d, rowOf<512>(reciprocal));
  return {zeroAtOne<mended>(x, (p + ofTable) + foldedExponent(x, reciprocal) * log10Of2),
          notPositiveNormal(x)};
}

struct Subnormal {
  static constexpr auto& table = Log10Table65d;
  // This lifts even the smallest subnormal, 2^-1074, to 2^-1014, which is normal.
  static constexpr int shift = 60;
  static constexpr double splitter = 0x1p23, ofTwoHigh = 0x1.34413509f8p-2, ofTwoLow = -0x1.80433b83b532ap-44;
  static constexpr double slope[] = {-0x1.5b3214e75eea2p5, 0x1.58992e1b1aa78p4,  -0x1.5c90e698cfb68p3,
                                     0x1.6ab9f7b1efe5cp2,  -0x1.8930964d42479p1, 0x1.c6a02dc963a31p0,
                                     -0x1.27af2dc77b115p0, 0x1.a7a6cbf2e4107p-10};
};

// Worst error 0.58 ulp.
struct A53 {
  static constexpr auto& table = Log10Table513d;
  static constexpr double firstOfOctave = 1;
  static constexpr int lowBits = 31;
  static constexpr double unit = 111.0 / 256, ofTwoHigh = 0x1.34413509f78p-2,
                          ofTwoLow = 0x1.fef311f12b358p-46;
  // logScalarA53 multiplies a subnormal x by 2^52 and takes this, 52 log10 2, from the low part
  // before it adds the high one.
  static constexpr double ofTwoTo52 = 0x1.f4e9f6303263ep3;

  static F64x2 rest(F64x2 r) {
    constexpr double c[] = {0x1.6aba0f9751ec1p2, -0x1.8930aac7d7c5p1, 0x1.c6a02dc962e0fp0,
                            -0x1.27af2dc77af28p0, 0x1.a7a6cbf2e4108p-10};
    // The last coefficient is log10e / unit - 1, about 0.0016, as r already stands for most of the
    // logarithm.
    return r * horner(r, c);
  }
};

constexpr auto ownLog10Scalar_64f_A26 = logScalarA26<A26>;
// Only for elements that the formula rejects: the scaling by 2^60 would overflow from x = 2^964
// on.
constexpr auto ownLog10Special_64f = log10Special<Subnormal, double>;
constexpr auto ownLog10Scalar_64f_A53 = logScalarA53<A53>;
constexpr Options named = {.name = ownErrorLog10_64f};

}  // namespace

Status KERNEL ownsLog10_64f_A26(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    constexpr auto formula = logA26<A26, mended()>;
    return blockKernel<FpEnvStandard, X87MaskAll, 4, formula, ownLog10Scalar_64f_A26, named>(src, dst, len);
  });
}

Status KERNEL ownsLog10_64f_A50(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<4, log10A50<mended()>, ownLog10Special_64f>(src, dst, len); });
}

Status KERNEL ownsLog10_64f_A53(const double* src, double* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    constexpr auto formula = logA53<A53, mended()>;
    // No element needs the x87 unit here, since logScalarA53 runs subnormals through the same
    // reduction. At A26 they go to x87ScaledLog2.
    return blockKernel<FpEnvStandard, X87Untouched, 4, formula, ownLog10Scalar_64f_A53, named>(src, dst, len);
  });
}

}  // namespace mthvm
