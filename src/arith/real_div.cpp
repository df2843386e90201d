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
    const Extended exact = toExtended(a) / toExtended(b);
    // A finite quotient from 2^128 on overflows in every mode, and its overflow is that of MXCSR's mode,
    // as for the other elements: FLT_MAX where it rounds toward zero, an infinity elsewhere.
    const bool overflows = exact - exact == 0 && (exact >= 0x1p128L || exact <= -0x1p128L);
    if (overflows) {
      result = (exact < 0 ? -Format<float>::largest : Format<float>::largest) * 2.0f;
    } else {
      storeRounded(result, exact);
    }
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
  T b0, b1, b2, b3, first = b0 * b1, second = b2 * b3, product = first * second;

  // f(k, 1/bk) for k = 0 to 3, in this order. Handed on one by one, the x87 unit keeps them in its
  // registers; an array of them would be written to memory as well.
  template <class F>
  void eachReciprocal(F f) const {
    const T r = 1 / product;
    const T overFirst = second * r, overSecond = first * r;
    f(0, b1 * overFirst);
    f(1, b0 * overFirst);
    f(2, b3 * overSecond);
    f(3, b2 * overSecond);
  }

  std::array<T, 4> of() const {
    std::array<T, 4> reciprocals;
    eachReciprocal([&](int k, T r) { reciprocals[k] = r; });
    return reciprocals;
  }
};

// What a finite quotient that overflows gives in MXCSR's mode: the largest double where the mode rounds
// toward zero or away from the infinity, the infinity elsewhere. The x87 unit, which rounds to nearest here,
// gives the infinity in every mode; elsewhere a directed mode would move a result by less than an ulp.
double overflowOfMode(bool negative) {
  const uint32_t mode = mxcsr::read() & mxcsr::Rounding;
  const bool toLargest =
      mode == mxcsr::RoundTowardZero || mode == (negative ? mxcsr::RoundUp : mxcsr::RoundDown);
  const double size = toLargest ? Format<double>::largest : Format<double>::infinity;
  return negative ? -size : size;
}

// A quotient q rounded to a double, and its overflow as MXCSR's mode has it. The x87 unit's rounding tells
// whether q overflows: one less than half an ulp beyond the largest double gives the largest double in every
// mode, for q may lie that little above a true quotient that is the largest double itself.
void storeQuotient(double& result, Extended q) {
  storeRounded(result, q);
  if (isInfinite(result) && abs(q) < Format<double>::infinity) [[unlikely]] {
    result = overflowOfMode(q < 0);
  }
}

// The same for the quotients of ordinary groups with finite dividends, rounded by the x87 unit: those that
// it made infinite have overflowed.
[[gnu::cold, gnu::noinline]] void mendOverflows(double* quotients, int count) {
  for (int k = 0; k < count; ++k) {
    if (isInfinite(quotients[k])) quotients[k] = overflowOfMode(hasSignBit(quotients[k]));
  }
}

Status ownDivElement_64f_A50(const double& a, const double& b, double& result) {
  const Extended x = toExtended(b);
  const bool ordinary = isFinite(b) && !isZero(b);
  storeQuotient(result,
                ordinary ? GroupReciprocal<Extended>{x, x, x, x}.of()[0] * toExtended(a) : toExtended(a) / x);
  return singularityIfZero(b);
}

// Whether one of four dividends is infinite or a NaN, told by their high words, in the vector unit: the x87
// unit's registers are all taken.
bool anyNotFinite(const double* a) { return laneBits(notFinite(loadPack(a)) | notFinite(loadPack(a + 2))); }

// On the x87 unit, where no product of four doubles leaves the range. A group counts as ordinary when its
// product is within the range of floats, which is a cheap way to find zeros, infinities and NaNs. The x87
// unit reads and writes the arrays itself: through vector registers, every operand would take a detour
// through memory. Computes and stores the ordinary groups from element i on, and returns the index of the
// first other one.
//
// Where MXCSR rounds to nearest, the x87 unit's overflow is already the caller's. In the directed modes an
// ordinary group also has finite dividends, so that an infinite quotient in it has overflowed; the x87
// unit's overflow flag tells whether there is one, and only then are they looked for.
template <class C, bool directed>
[[gnu::noinline]] int ordinaryGroups(const C& arguments, int i) {
  const C call = arguments;  // a copy that no store can alias
  const int first = i;
  if (directed) x87::clearFlags();
  for (; i <= call.len - 4; i += 4) {
    const double* a = call.src1 + i;
    const double* b = call.src2 + i;
    const GroupReciprocal<Extended> group{loadExtended(b), loadExtended(b + 1), loadExtended(b + 2),
                                          loadExtended(b + 3)};
    float product;
    storeRounded(product, group.product);
    if (isZero(product) || !isFinite(product) || (directed && anyNotFinite(a))) break;
    // Each dividend is read just before its own quotient is stored, so that dst may be either source.
    double* q = call.dst1 + i;
    group.eachReciprocal([&](int k, Extended r) { storeRounded(q + k, r * loadExtended(a + k)); });
  }
  if (directed && x87::overflowed()) [[unlikely]] {
    mendOverflows(call.dst1 + first, i - first);
  }
  return i;
}

// 2^-255.5 < |x| < 2^255.5: a product of four and its reciprocal are then both normal.
U64x2 outsideGroupRange(F64x2 x) { return wordOutside(abs(x), 0x2FF6A09F, 0x4FE6A09D); }

// The even and the odd elements of a block are a group each, side by side in the two lanes.
Block<Checked<F64x2>, 8> reciprocalsA50(const Block<F64x2, 8>& x) {
  const auto of = GroupReciprocal<F64x2>{x[0], x[1], x[2], x[3]}.of();
  const auto pack = [&](int i) { return Checked<F64x2>{of[i], outsideGroupRange(x[i])}; };
  return {pack(0), pack(1), pack(2), pack(3)};
}

Status ownInvElement_64f_A50(const double& x, double& result) {
  result = laneBits(outsideGroupRange(splat(x))) ? 1 / x : GroupReciprocal<double>{x, x, x, x}.of()[0];
  return x == 0 ? StatusSingularity : StatusNoError;
}

template <bool directed>
Status divideInGroups(const double* src1, const double* src2, double* dst, int len) {
  constexpr auto groups = ordinaryGroups<decltype(callOf(src1, src2, dst, len)), directed>;
  return ownLoopKernel<FpEnvFlagsOnly, X87Precision64Mode, 4, groups, EveryElement<ownDivElement_64f_A50>,
                       Options{.name = ownErrorDiv_64f}>(src1, src2, dst, len);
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
  return mxcsr::roundsToNearest() ? divideInGroups<false>(src1, src2, dst, len)
                                  : divideInGroups<true>(src1, src2, dst, len);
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
