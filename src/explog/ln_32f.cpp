// ln x on floats: e ln 2 + ln(1 + r) with |r| <= 1/3, by one polynomial and no table.

#include "explog/logarithm.h"

namespace mthvm {
namespace {

// (ln(1 + r) - r)/r^2. The worst errors are 8314, 4.0 and 0.97 ulp; the last leaves no room for another
// order of operations.
constexpr float curvatureA11[] = {-0x1.124678p-2f, 0x1.69506p-2f, -0.5f};
constexpr float curvatureA21[] = {-0x1.36d444p-3f, 0x1.5b70d6p-3f, -0x1.5126bp-3f, 0x1.95f702p-3f,
                                  -0x1.000c3ap-2f, 0x1.555dcep-2f, -0.5f};
constexpr float curvatureA24[] = {-0x1.08059p-3f, 0x1.1e66bap-3f,  -0x1.f3113cp-4f,
                                  0x1.1ed718p-3f, -0x1.559dccp-3f, 0x1.99d028p-3f,
                                  -0x1.fffefp-3f, 0x1.555506p-2f,  -0.5f};

constexpr Ln2<float> ln2;

template <auto& curvature, bool mended = true>
Checked<F32x4> lnShort(F32x4 x) {
  const auto [e, r] = reduceAroundOne(x);
  return {zeroAtOne<mended>(x, toReal(e) * ln2.whole + lnOnePlus(r, curvature)), notPositiveNormal(x)};
}

template <bool mended = true>
Checked<F32x4> lnA24(F32x4 x) {
  const auto [e, r] = reduceAroundOne(x);
  const F32x4 y = toReal(e) * ln2.high + (toReal(e) * ln2.low + lnOnePlus(r, curvatureA24));
  return {zeroAtOne<mended>(x, y), notPositiveNormal(x)};
}

// A subnormal float is a normal double, and m * c is exact there.
Status ownLnSpecial_32f(const float& x, float& result) {
  if (!hasFiniteLog(x)) return nonFiniteLog(x, result);
  const NearestRow<double> row(x, LnTable65d);
  const double r = row.m * row.c - 1;
  const double high = row.e * Ln2<double>::high + row.high, low = row.e * Ln2<double>::low + row.low;
  result = float(((horner(r, LnCurvature65d) * (r * r) + high) + low) + r);
  return StatusNoError;
}

}  // namespace

Status KERNEL ownsLn_32f_A11(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    return alignedKernel<8, lnShort<curvatureA11, mended()>, ownLnSpecial_32f>(src, dst, len);
  });
}

Status KERNEL ownsLn_32f_A21(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown([&](auto mended) {
    return alignedKernel<8, lnShort<curvatureA21, mended()>, ownLnSpecial_32f>(src, dst, len);
  });
}

Status KERNEL ownsLn_32f_A24(const float* src, float* dst, int len) {
  return mendedWhenRoundingDown(
      [&](auto mended) { return alignedKernel<16, lnA24<mended()>, ownLnSpecial_32f>(src, dst, len); });
}

}  // namespace mthvm
