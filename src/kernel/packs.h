// A pack is as many array elements as a vector has lanes: four of a single-precision type, two of a
// double-precision type. Formulas take and return packs.
#pragma once

#include <array>

#include "kernel/lanes.h"
#include "mthvm.h"

namespace mthvm {

// A pack of complex elements, with the parts in a vector each.
template <class V>
struct Complex {
  V re, im;
};

// The results of a function with two destinations.
template <class V>
struct Both {
  V first, second;
};

template <class V>
struct Format<Complex<V>> : Format<V> {};
template <class V>
struct Format<Both<V>> : Format<V> {};
template <>
struct Format<Complex32fc> : Format<float> {};
template <>
struct Format<Complex64fc> : Format<double> {};

// What a formula with a limited range returns: the value counts only in the lanes that are not special.
template <class Result>
struct Checked {
  Result value;
  Mask<Result> special;
};

// For the few formulas whose lanes share work across packs: all the packs of a block.
template <class Pack, int Width>
using Block = std::array<Pack, Width / Format<Pack>::lanes>;

template <class Result>
struct Format<Checked<Result>> : Format<Result> {};

inline Complex<F32x4> splat(const Complex32fc& z) { return {splat(z.re), splat(z.im)}; }
inline Complex<F64x2> splat(const Complex64fc& z) { return {splat(z.re), splat(z.im)}; }

// ---- Memory, at any alignment -----------------------------------------------------------------------

template <class To>
inline To loadAs(const void* from) {
  To value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}

template <class From>
inline void storeAs(void* to, const From& value) {
  __builtin_memcpy(to, &value, sizeof value);
}

// The `bytes` bytes at `from`, a whole number of 32-bit lanes, with the lanes beyond taken from `filler`.
// It reads no byte past them, at any alignment, and moves the bits as they are.
inline __m128i loadFirstBytes(const void* from, int bytes, __m128i filler) {
  const auto* x = static_cast<const char*>(from);
  if (bytes >= 16) return loadAs<__m128i>(x);
  if (bytes < 8) return bytes == 4 ? _mm_insert_epi32(filler, loadAs<int>(x), 0) : filler;
  const __m128i low = _mm_blend_epi16(filler, _mm_loadl_epi64(static_cast<const __m128i*>(from)), 0x0F);
  return bytes == 8 ? low : _mm_insert_epi32(low, loadAs<int>(x + 8), 2);
}

inline F32x4 loadPack(const float* from) { return _mm_loadu_ps(from); }
inline F64x2 loadPack(const double* from) { return _mm_loadu_pd(from); }

inline Complex<F32x4> loadPack(const Complex32fc* from) {
  const F32x4 a = loadAs<F32x4>(from), b = loadAs<F32x4>(from + 2);
  return {_mm_shuffle_ps(a, b, 0x88), _mm_shuffle_ps(a, b, 0xDD)};
}

inline Complex<F64x2> loadPack(const Complex64fc* from) {
  const F64x2 a = loadAs<F64x2>(from), b = loadAs<F64x2>(from + 1);
  return {_mm_unpacklo_pd(a, b), _mm_unpackhi_pd(a, b)};
}

inline void storePack(float* to, F32x4 x) { _mm_storeu_ps(to, x); }
inline void storePack(double* to, F64x2 x) { _mm_storeu_pd(to, x); }

inline void storePack(Complex32fc* to, Complex<F32x4> z) {
  storeAs<F32x4>(to, _mm_unpacklo_ps(z.re, z.im));
  storeAs<F32x4>(to + 2, _mm_unpackhi_ps(z.re, z.im));
}

inline void storePack(Complex64fc* to, Complex<F64x2> z) {
  storeAs<F64x2>(to, _mm_unpacklo_pd(z.re, z.im));
  storeAs<F64x2>(to + 1, _mm_unpackhi_pd(z.re, z.im));
}

// One element of floats as two doubles, widened on its way from memory.
inline F64x2 loadWidened(const Complex32fc* from) {
  F64x2 z;
  // One instruction, which the compiler would split into a load and a conversion. Any alignment will do.
  asm("cvtps2pd %1, %0" : "=x"(z) : "m"(*reinterpret_cast<const std::array<char, 8>*>(from)));
  return z;
}

// Two elements of floats as the parts of doubles. Widened one by one and taken apart as doubles, they
// take fewer shuffles than floats taken apart first.
inline Complex<F64x2> loadWidenedPack(const Complex32fc* from) {
  const F64x2 first = loadWidened(from), second = loadWidened(from + 1);
  return {_mm_unpacklo_pd(first, second), _mm_unpackhi_pd(first, second)};
}

// The two elements of z rounded to floats, as they lie in memory.
inline F32x4 narrowInterleaved(Complex<F64x2> z) { return _mm_unpacklo_ps(narrow(z.re), narrow(z.im)); }

// ---- Lanes of a pack --------------------------------------------------------------------------------

template <class V>
inline Complex<V> select(Mask<V> mask, Complex<V> yes, Complex<V> no) {
  return {select(mask, yes.re, no.re), select(mask, yes.im, no.im)};
}

template <class V>
inline Both<V> select(Mask<V> mask, Both<V> yes, Both<V> no) {
  return {select(mask, yes.first, no.first), select(mask, yes.second, no.second)};
}

// The two halves of a result, whether its formula checks a range or not.
template <class Result>
inline Result valueOf(const Result& result) {
  return result;
}
template <class Result>
inline Result valueOf(const Checked<Result>& result) {
  return result.value;
}
template <class Result>
inline Mask<Result> specialOf(const Result&) {
  return Mask<Result>{};
}
template <class Result>
inline Mask<Result> specialOf(const Checked<Result>& result) {
  return result.special;
}

inline float firstLane(F32x4 x) { return x[0]; }
inline double firstLane(F64x2 x) { return x[0]; }
inline Complex32fc firstLane(Complex<F32x4> z) { return {z.re[0], z.im[0]}; }
inline Complex64fc firstLane(Complex<F64x2> z) { return {z.re[0], z.im[0]}; }
template <class V>
inline Both<Scalar<V>> firstLane(Both<V> y) {
  return {y.first[0], y.second[0]};
}

// A formula on one element, bit for bit as in a block. Its range test is ignored.
template <class Formula, class... Elements>
inline auto oneLane(Formula formula, const Elements&... x) {
  return firstLane(valueOf(formula(splat(x)...)));
}

}  // namespace mthvm
