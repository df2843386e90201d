// Div and Inv on real types. Only a zero divisor is reported.

#include "kernel/extended.h"
#include "kernel/skeletons.h"

namespace mthvm {
namespace {

template <class T>
Status singularityIfZero(const T& divisor) {
  return isZero(divisor) ? StatusSingularity : StatusNoError;
}

// ---- A24 and A53: the processor's division ----------------------------------------------------------

template <class V>
Checked<V> quotient(V a, V b) {
  return {a / b, equal(b, 0)};
}

template <class V>
Checked<V> reciprocal(V b) {
  return quotient(spread<V>(1), b);
}

// The quotient by a zero stands, and only the report is left.
constexpr auto alwaysSingular = [](const auto&...) { return Status(StatusSingularity); };

Status singularIfFinite(const double& a, const double& /*zero*/, double& /*result*/) {
  return isFinite(a) ? StatusSingularity : StatusNoError;
}

// ---- A11 and A21: the reciprocal estimate -----------------------------------------------------------

// For 2^-126 <= |b| < 2^126, where b and 1/b are both normal.
Checked<F32x4> reciprocalA11(F32x4 b) {
  return {reciprocalEstimate(b), wordOutside(abs(b), 0x00800000, 0x7E7FFFFF)};
}

// One Newton step.
Checked<F32x4> reciprocalA21(F32x4 b) {
  const auto [r, special] = reciprocalA11(b);
  return {r * (2.0f - b * r), special};
}

template <auto reciprocalOf>
Checked<F32x4> timesReciprocal(F32x4 a, F32x4 b) {
  const auto [r, special] = reciprocalOf(b);
  return {r * a, special};
}

template <auto reciprocalOf>
Status divideElement(const float& a, const float& b, float& result) {
  const auto [q, special] = timesReciprocal<reciprocalOf>(splat(a), splat(b));
  if (laneBits(special)) {
    storeRounded(result, toExtended(a) / toExtended(b));
  } else {
    result = q[0];
  }
  return isNan(a) ? StatusNoError : singularityIfZero(b);
}

template <auto reciprocalOf>
Status invertElement(const float& b, float& result) {
  return divideElement<reciprocalOf>(1.0f, b, result);
}

constexpr auto ownDivElement_32f_A11 = divideElement<reciprocalA11>;
constexpr auto ownDivElement_32f_A21 = divideElement<reciprocalA21>;
constexpr auto ownInvElement_32f_A11 = invertElement<reciprocalA11>;
constexpr auto ownInvElement_32f_A21 = invertElement<reciprocalA21>;

// ---- A50: one division for four divisors ------------------------------------------------------------

// 1/b0 = b1 * (b2 b3)/(b0 b1 b2 b3), and so on.
template <class T>
struct GroupReciprocal {
  T product;
  std::array<T, 4> of;

  GroupReciprocal(T b0, T b1, T b2, T b3) {
    const T first = b0 * b1, second = b2 * b3;
    product = first * second;
    const T r = 1 / product;
    const T overFirst = second * r, overSecond = first * r;
    of = {b1 * overFirst, b0 * overFirst, b3 * overSecond, b2 * overSecond};
  }
};

// On the x87 unit, where no product of four doubles leaves the range. A group counts as ordinary when its
// product is within the range of floats, which is a cheap way to find zeros, infinities and NaNs.
Block<Checked<F64x2>, 4> quotientsA50(const Block<F64x2, 4>& a, const Block<F64x2, 4>& b) {
  const GroupReciprocal<Extended> group(toExtended(b[0][0]), toExtended(b[0][1]), toExtended(b[1][0]),
                                        toExtended(b[1][1]));
  const auto q = [&](int i) {
    double result;
    storeRounded(result, group.of[i] * toExtended(a[i / 2][i % 2]));
    return result;
  };
  float product;
  storeRounded(product, group.product);
  const U64x2 special = splat(isZero(product) || !isFinite(product) ? ~uint64_t(0) : 0);
  return {{{F64x2{q(0), q(1)}, special}, {F64x2{q(2), q(3)}, special}}};
}

Status ownDivElement_64f_A50(const double& a, const double& b, double& result) {
  const Extended x = toExtended(b);
  const bool ordinary = isFinite(b) && !isZero(b);
  storeRounded(result, ordinary ? GroupReciprocal(x, x, x, x).of[0] * toExtended(a) : toExtended(a) / x);
  return singularityIfZero(b);
}

// 2^-255.5 < |x| < 2^255.5: a product of four and its reciprocal are then both normal.
U64x2 outsideGroupRange(F64x2 x) { return wordOutside(abs(x), 0x2FF6A09F, 0x4FE6A09D); }

// The even and the odd elements of a block are a group each, side by side in the two lanes.
Block<Checked<F64x2>, 8> reciprocalsA50(const Block<F64x2, 8>& x) {
  const GroupReciprocal group(x[0], x[1], x[2], x[3]);
  const auto pack = [&](int i) { return Checked<F64x2>{group.of[i], outsideGroupRange(x[i])}; };
  return {pack(0), pack(1), pack(2), pack(3)};
}

Status ownInvElement_64f_A50(const double& x, double& result) {
  result = laneBits(outsideGroupRange(splat(x))) ? 1 / x : GroupReciprocal(x, x, x, x).of[0];
  return x == 0 ? StatusSingularity : StatusNoError;
}

}  // namespace

Status KERNEL ownsDiv_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, timesReciprocal<reciprocalA11>, ownDivElement_32f_A11,
                     Options{.name = ownErrorDiv_32f}>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, timesReciprocal<reciprocalA21>, ownDivElement_32f_A21,
                     Options{.name = ownErrorDiv_32f}>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, quotient<F32x4>, alwaysSingular>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_64f_A50(const double* src1, const double* src2, double* dst, int len) {
  return blockKernel<FpEnvFlagsOnly, X87Precision64Mode, 4, quotientsA50, ownDivElement_64f_A50,
                     Options{.name = ownErrorDiv_64f}>(src1, src2, dst, len);
}

Status KERNEL ownsDiv_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 2, quotient<F64x2>, singularIfFinite,
                    Options{.name = ownErrorDiv_64f}>(src1, src2, dst, len);
}

Status KERNEL ownsInv_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, reciprocalA11, ownInvElement_32f_A11,
                     Options{.name = ownErrorInv_32f}>(src, dst, len);
}

Status KERNEL ownsInv_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, reciprocalA21, ownInvElement_32f_A21,
                     Options{.name = ownErrorInv_32f}>(src, dst, len);
}

Status KERNEL ownsInv_32f_A24(const float* src, float* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 8, reciprocal<F32x4>, alwaysSingular>(src, dst, len);
}

Status KERNEL ownsInv_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<FpEnvStandard, X87MaskAll, 8, reciprocalsA50, ownInvElement_64f_A50,
                     Options{.name = ownErrorInv_64f}>(src, dst, len);
}

Status KERNEL ownsInv_64f_A53(const double* src, double* dst, int len) {
  return laneKernel<FpEnvStandard, X87Untouched, 2, reciprocal<F64x2>, alwaysSingular,
                    Options{.name = ownErrorInv_64f}>(src, dst, len);
}

}  // namespace mthvm
