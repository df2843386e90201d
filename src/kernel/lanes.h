// Vectors of four floats or two doubles, and what can be done to their lanes and bits.
//
// Arithmetic is written with the operators of GCC's vector types, where a scalar operand stands for
// itself in every lane. Most helpers take a plain float or double as well as a vector.
#pragma once

#include <smmintrin.h>

#include <bit>
#include <cstdint>
#include <type_traits>

namespace mthvm {

using F32x4 = float __attribute__((vector_size(16)));
using F64x2 = double __attribute__((vector_size(16)));
using U32x4 = uint32_t __attribute__((vector_size(16)));
using U64x2 = uint64_t __attribute__((vector_size(16)));
using I32x4 = int32_t __attribute__((vector_size(16)));

// ---- Formats ----------------------------------------------------------------------------------------

// The IEEE format of a scalar, or of the lanes of a vector.
template <class V>
struct Format;

template <>
struct Format<float> {
  using Scalar = float;
  using Vector = F32x4;
  using Word = uint32_t;  // the bits of one lane
  using Bits = Word;      // the bits of the whole
  static constexpr int lanes = 4, fractionBits = 23, bias = 127;
  static constexpr Word signBit = 0x80000000, exponentField = 0x7F800000, fractionField = 0x007FFFFF;
  static constexpr float smallestNormal = 0x1p-126f, largest = 0x1.fffffep127f;
  static constexpr float infinity = __builtin_inff();
  static constexpr float defaultNan = -__builtin_nanf("");  // what an invalid operation gives
};

template <>
struct Format<double> {
  using Scalar = double;
  using Vector = F64x2;
  using Word = uint64_t;
  using Bits = Word;
  static constexpr int lanes = 2, fractionBits = 52, bias = 1023;
  static constexpr Word signBit = 0x8000000000000000, exponentField = 0x7FF0000000000000,
                        fractionField = 0x000FFFFFFFFFFFFF;
  static constexpr double smallestNormal = 0x1p-1022, largest = 0x1.fffffffffffffp1023;
  static constexpr double infinity = __builtin_inf();
  static constexpr double defaultNan = -__builtin_nan("");
};

template <>
struct Format<F32x4> : Format<float> {
  using Bits = U32x4;
};

template <>
struct Format<F64x2> : Format<double> {
  using Bits = U64x2;
};

template <class V>
using Scalar = typename Format<V>::Scalar;
template <class T>
using Vector = typename Format<T>::Vector;
template <class V>
using Word = typename Format<V>::Word;
template <class V>
using Bits = typename Format<V>::Bits;

// All ones in the lanes where something holds, zero in the others. Combine masks with &, | and ~.
template <class V>
using Mask = Bits<V>;

inline F32x4 splat(float x) { return F32x4{x, x, x, x}; }
inline F64x2 splat(double x) { return F64x2{x, x}; }
inline U32x4 splat(uint32_t x) { return U32x4{x, x, x, x}; }
inline U64x2 splat(uint64_t x) { return U64x2{x, x}; }

// x as a V: a scalar is put into every lane of a vector.
template <class V, class X>
inline V spread(X x) {
  if constexpr (std::is_same_v<V, X>) {
    return x;
  } else if constexpr (std::is_arithmetic_v<V>) {
    return V(x);
  } else {
    return splat(Scalar<V>(x));
  }
}

// ---- Bits and signs ---------------------------------------------------------------------------------

template <class V>
constexpr Bits<V> bits(V x) {
  return std::bit_cast<Bits<V>>(x);
}

constexpr float fromBits(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double fromBits(uint64_t b) { return std::bit_cast<double>(b); }
inline F32x4 fromBits(U32x4 b) { return F32x4(b); }
inline F64x2 fromBits(U64x2 b) { return F64x2(b); }

template <class V>
constexpr Bits<V> signBit(V x) {
  return bits(x) & Format<V>::signBit;
}

template <class V>
constexpr Bits<V> magnitudeBits(V x) {
  return bits(x) & ~Format<V>::signBit;
}

template <class V>
constexpr V abs(V x) {
  return fromBits(magnitudeBits(x));
}

// x, negated in the lanes where `sign` holds the sign bit. It must hold no other bit.
template <class V>
constexpr V flipSign(V x, Bits<V> sign) {
  return fromBits(bits(x) ^ sign);
}

template <class V>
constexpr V copySign(V magnitude, V sign) {
  return fromBits(magnitudeBits(magnitude) | signBit(sign));
}

// copySign in one instruction less, for a y that is negative only where x is.
template <class V>
constexpr V withSignOf(V y, V x) {
  return fromBits(bits(y) | signBit(x));
}

// 2^n, for n in the range of normal numbers.
template <class T>
constexpr T powerOfTwo(int n) {
  return fromBits(Word<T>(n + Format<T>::bias) << Format<T>::fractionBits);
}

constexpr uint32_t highWord(double x) { return bits(x) >> 32; }

// The high word of each double, in both words of its lane.
inline U32x4 highWords(F64x2 x) { return U32x4(_mm_shuffle_epi32(__m128i(x), 0xF5)); }

// The high words of four doubles.
inline U32x4 highWords(F64x2 a, F64x2 b) { return U32x4(_mm_shuffle_ps(__m128(a), __m128(b), 0xDD)); }

// ---- Classes of a scalar, read from its bits: no flag is raised, and denormals-are-zero has no say ----

template <class T>
concept Real = std::is_same_v<T, float> || std::is_same_v<T, double>;

template <Real T>
constexpr bool isNan(T x) {
  return magnitudeBits(x) > Format<T>::exponentField;
}
template <Real T>
constexpr bool isInfinite(T x) {
  return magnitudeBits(x) == Format<T>::exponentField;
}
template <Real T>
constexpr bool isFinite(T x) {
  return magnitudeBits(x) < Format<T>::exponentField;
}
template <Real T>
constexpr bool isZero(T x) {
  return magnitudeBits(x) == 0;
}
template <Real T>
constexpr bool isZeroOrSubnormal(T x) {
  return magnitudeBits(x) <= Format<T>::fractionField;
}
template <Real T>
constexpr bool isSubnormal(T x) {
  return isZeroOrSubnormal(x) && !isZero(x);
}
template <Real T>
constexpr bool hasSignBit(T x) {
  return signBit(x) != 0;
}

// ---- Masks ------------------------------------------------------------------------------------------
// Compare vectors with these, not with the operators: SSE4.1 has no order on 64-bit integers, and GCC
// takes a mask of doubles apart into scalars as soon as it sees where the mask came from.

#define MTHVM_COMPARISON(name, predicate)                                              \
  inline U32x4 name(F32x4 a, F32x4 b) { return U32x4(_mm_cmp##predicate##_ps(a, b)); } \
  inline U64x2 name(F64x2 a, F64x2 b) { return U64x2(_mm_cmp##predicate##_pd(a, b)); } \
  inline U32x4 name(F32x4 a, float b) { return name(a, splat(b)); }                    \
  inline U64x2 name(F64x2 a, double b) { return name(a, splat(b)); }

// False where an operand is a NaN:
MTHVM_COMPARISON(equal, eq)
MTHVM_COMPARISON(less, lt)
MTHVM_COMPARISON(lessEqual, le)
MTHVM_COMPARISON(greater, gt)
MTHVM_COMPARISON(greaterEqual, ge)
// True where an operand is a NaN:
MTHVM_COMPARISON(notEqual, neq)
MTHVM_COMPARISON(notLess, nlt)
MTHVM_COMPARISON(notLessEqual, nle)
MTHVM_COMPARISON(notGreater, ngt)
MTHVM_COMPARISON(notGreaterEqual, nge)
MTHVM_COMPARISON(unordered, unord)

#undef MTHVM_COMPARISON

// Tests on the leading word of a lane: all of a float, or the high word of a double. They raise no flag.
template <class V>
inline U32x4 leadingWords(V x) {
  if constexpr (std::is_same_v<V, F32x4>) {
    return bits(x);
  } else {
    return highWords(x);
  }
}

// The lanes whose leading word, without the sign, is above `last`.
template <class V>
inline Mask<V> magnitudeAbove(V x, uint32_t last) {
  return Mask<V>(_mm_cmpgt_epi32(__m128i(leadingWords(abs(x))), _mm_set1_epi32(last)));
}

// The lanes whose leading word, read as unsigned, is not in [first, last]. One addition takes the range
// to the bottom of the signed numbers, so that one comparison tests both ends. Seeing through that, GCC
// would compare unsigned, by a minimum and an equality: one instruction more.
template <class V>
inline Mask<V> wordOutside(V x, uint32_t first, uint32_t last) {
  const uint32_t shift = 0x80000000 - first;
  __m128i shifted = __m128i(leadingWords(x) + shift);
  asm("pcmpgtd %1, %0" : "+x"(shifted) : "xm"(_mm_set1_epi32(last + shift)));
  return Mask<V>(shifted);
}

template <class V>
inline Mask<V> notFinite(V x) {
  return magnitudeAbove(x, std::is_same_v<V, F32x4> ? 0x7F7FFFFF : 0x7FEFFFFF);
}

// The lanes that are not positive, normal and finite: zeros, subnormals, negative numbers, infinities and
// NaNs.
template <class V>
inline Mask<V> notPositiveNormal(V x) {
  constexpr bool single = std::is_same_v<V, F32x4>;
  return wordOutside(x, single ? 0x00800000 : 0x00100000, single ? 0x7F7FFFFF : 0x7FEFFFFF);
}

// The lanes whose sign bit is set.
template <class V>
inline Mask<V> signMask(V x) {
  return Mask<V>(I32x4(leadingWords(x)) >> 31);
}

// Bit i is set when the mask holds in lane i.
inline unsigned laneBits(U32x4 mask) { return _mm_movemask_ps(__m128(mask)); }
inline unsigned laneBits(U64x2 mask) { return _mm_movemask_pd(__m128d(mask)); }

// `yes` in the lanes where the top bit of `mask` is set, `no` in the others.
inline F32x4 select(U32x4 mask, F32x4 yes, F32x4 no) {
  asm("blendvps %2, %1, %0" : "+x"(no) : "x"(yes), "Yz"(mask));
  return no;
}
inline F64x2 select(U64x2 mask, F64x2 yes, F64x2 no) {
  asm("blendvpd %2, %1, %0" : "+x"(no) : "x"(yes), "Yz"(mask));
  return no;
}

// x where the mask holds and +0 elsewhere, and the other way round.
template <class V>
inline V keepWhere(Mask<V> mask, V x) {
  return fromBits(mask & bits(x));
}
template <class V>
inline V zeroWhere(Mask<V> mask, V x) {
  return fromBits(~mask & bits(x));
}

// x where y is 0, y elsewhere, for a function that is 0 only at 0, where y is x. In the lowest binade of
// normal numbers sin x, tan x, atan x and tanh x round to x, and a short formula whose last step scales x
// by a little less than 1 gives a subnormal number, which flush-to-zero turns into 0. Without flushing
// that number stands.
template <class V>
inline V unflushed(V x, V y) {
  return select(equal(y, 0), x, y);
}

// ---- Single instructions ----------------------------------------------------------------------------

// Both give b when either operand is a NaN.
inline F32x4 min(F32x4 a, F32x4 b) { return _mm_min_ps(a, b); }
inline F64x2 min(F64x2 a, F64x2 b) { return _mm_min_pd(a, b); }
inline F32x4 max(F32x4 a, F32x4 b) { return _mm_max_ps(a, b); }
inline F64x2 max(F64x2 a, F64x2 b) { return _mm_max_pd(a, b); }

inline F32x4 sqrt(F32x4 x) { return _mm_sqrt_ps(x); }
inline F64x2 sqrt(F64x2 x) { return _mm_sqrt_pd(x); }
inline float sqrt(float x) { return __builtin_sqrtf(x); }
inline double sqrt(double x) { return __builtin_sqrt(x); }

// 1/x and 1/sqrt(x) within 1.5 * 2^-12. The last bits differ between processors, and so does the result
// for a subnormal x.
inline F32x4 reciprocalEstimate(F32x4 x) { return _mm_rcp_ps(x); }
inline F32x4 rsqrtEstimate(F32x4 x) { return _mm_rsqrt_ps(x); }

// For products that must be exact: the estimate in 13 bits. Processors deliver no more, but emulators do.
inline F32x4 shortRsqrtEstimate(F32x4 x) { return fromBits(bits(rsqrtEstimate(x)) & 0xFFFFF800); }

// The whole product of the low halves of two lanes.
inline U32x4 multiplyLowHalves(U32x4 a, U32x4 b) { return (a & 0xFFFF) * (b & 0xFFFF); }
inline U64x2 multiplyLowHalves(U64x2 a, U64x2 b) { return U64x2(_mm_mul_epu32(__m128i(a), __m128i(b))); }

// The product of the high halves of two lanes, with its own low half cleared. The low half of b must be zero.
inline U32x4 multiplyHighHalves(U32x4 a, U32x4 b) { return U32x4(_mm_mulhi_epu16(__m128i(a), __m128i(b))); }

// Byte number `Byte` of each lane, side by side in one word, with that of lane 0 lowest.
template <int Byte>
inline uint32_t laneBytes(U32x4 x) {
  return _mm_cvtsi128_si32(_mm_shuffle_epi8(__m128i(x), _mm_set1_epi32(0x0C080400 + 0x01010101 * Byte)));
}

// No instruction at all, but the compiler computes such values in the order in which they are written. Left
// alone, it sorts interleaved chains of operations one after the other again.
template <class V>
inline V inOrder(V x) {
  asm volatile("" : "+x"(x));
  return x;
}

// ---- Rounding to integers ---------------------------------------------------------------------------

// ROUNDPS or ROUNDPD with the given immediate.
template <int Immediate>
inline F32x4 roundWith(F32x4 x) {
  return _mm_round_ps(x, Immediate);
}
template <int Immediate>
inline F64x2 roundWith(F64x2 x) {
  return _mm_round_pd(x, Immediate);
}

// To nearest, ties to even, whatever the caller's rounding mode. Every quotient of an argument reduction
// and every table index goes through this: adding and subtracting a shifter would follow that mode.
inline F32x4 roundToNearest(F32x4 x) {
  return _mm_round_ps(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
inline F64x2 roundToNearest(F64x2 x) {
  return _mm_round_pd(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
template <Real T>
inline T roundToNearest(T x) {
  return roundToNearest(splat(x))[0];
}

// A whole number n in two's complement. For floats |n| < 2^31. For doubles |n| < 2^51, and only the low
// 51 bits of a lane are n's: mask them, or shift the others out.
inline U32x4 toInt(F32x4 n) { return U32x4(_mm_cvttps_epi32(n)); }
inline U64x2 toInt(F64x2 n) { return bits(n + 0x1.8p52); }

// Signed 32-bit integers as floats, or from the low word of each lane as doubles.
inline F32x4 toReal(U32x4 n) { return _mm_cvtepi32_ps(__m128i(n)); }
inline F64x2 toReal(U64x2 n) { return _mm_cvtepi32_pd(_mm_shuffle_epi32(__m128i(n), 0x08)); }

// ---- Between the precisions -------------------------------------------------------------------------

inline F64x2 widenLow(F32x4 x) { return _mm_cvtps_pd(x); }
inline F64x2 widenHigh(F32x4 x) { return _mm_cvtps_pd(_mm_movehl_ps(x, x)); }
inline F32x4 narrow(F64x2 x) { return _mm_cvtpd_ps(x); }  // into lanes 0 and 1; the others are zero
inline F32x4 narrow(F64x2 low, F64x2 high) { return _mm_movelh_ps(narrow(low), narrow(high)); }

// f of four floats, computed in double and rounded once.
template <class F, class... Floats>
inline F32x4 inDouble(F f, Floats... x) {
  return narrow(f(widenLow(x)...), f(widenHigh(x)...));
}

}  // namespace mthvm
