// Table lookups, one row for each lane.
//
// A formula also runs on the lanes that fail its range test, so an index must be inside its table for
// any input at all: mask it or clamp it.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "kernel/lanes.h"

namespace mthvm {

// The rows that the lanes have chosen. rows[c] is column c; rows.columns<c, n>() gives n adjacent columns
// with fewer loads. Reading the columns of a long row as they are needed keeps registers free.
template <class T>
struct Rows;

template <>
struct Rows<float> {
  const float* row[4];

  F32x4 operator[](int c) const { return F32x4{row[0][c], row[1][c], row[2][c], row[3][c]}; }

  template <int First, int Count>
  std::array<F32x4, Count> columns() const {
    static_assert(Count >= 1 && Count <= 4);
    if constexpr (Count == 1) {
      return {(*this)[First]};
    } else if constexpr (Count == 2) {
      const F32x4 a = twoPairs(row[0] + First, row[1] + First), b = twoPairs(row[2] + First, row[3] + First);
      return {_mm_shuffle_ps(a, b, 0x88), _mm_shuffle_ps(a, b, 0xDD)};
    } else if constexpr (Count == 3) {
      const auto [a, b] = columns<First, 2>();
      return {a, b, (*this)[First + 2]};
    } else {
      const auto [a, b] = columns<First, 2>();
      const auto [c, d] = columns<First + 2, 2>();
      return {a, b, c, d};
    }
  }

 private:
  static F32x4 twoPairs(const float* low, const float* high) {
    return _mm_loadh_pi(__m128(_mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(low))),
                        reinterpret_cast<const __m64*>(high));
  }
};

template <>
struct Rows<double> {
  const double* row[2];

  F64x2 operator[](int c) const { return F64x2{row[0][c], row[1][c]}; }

  // Columns c and c + 1, each lane loaded straight into its place. From two whole loads and two unpacks the
  // compiler made copies of the rows on the stack.
  std::array<F64x2, 2> twoColumns(int c) const {
    return {_mm_loadh_pd(_mm_load_sd(row[0] + c), row[1] + c),
            _mm_loadh_pd(_mm_load_sd(row[0] + c + 1), row[1] + c + 1)};
  }

  template <int First, int Count>
  std::array<F64x2, Count> columns() const {
    return [&]<int... C>(std::integer_sequence<int, C...>) { return std::array{(*this)[First + C]...}; }
    (std::make_integer_sequence<int, Count>());
  }
};

// The row numbers of the lanes. Of a 64-bit lane only the low word counts.
inline std::array<uint32_t, 4> rowNumbers(U32x4 index) { return {index[0], index[1], index[2], index[3]}; }
inline std::array<uint32_t, 2> rowNumbers(U64x2 index) { return {U32x4(index)[0], U32x4(index)[2]}; }

// A table of doubles takes a U64x2, one of floats a U32x4.
template <class T, size_t Length, size_t Columns>
inline Rows<T> lookUp(const T (&table)[Length][Columns], Bits<Vector<T>> index) {
  const auto j = rowNumbers(index);
  if constexpr (j.size() == 4) {
    return {table[j[0]], table[j[1]], table[j[2]], table[j[3]]};
  } else {
    return {table[j[0]], table[j[1]]};
  }
}

// A table of doubles for four floats that are computed in double: the rows of widenLow, then of widenHigh.
template <size_t Length, size_t Columns>
inline std::array<Rows<double>, 2> lookUpWidened(const double (&table)[Length][Columns], U32x4 index) {
  const auto j = rowNumbers(index);
  return {Rows<double>{table[j[0]], table[j[1]]}, Rows<double>{table[j[2]], table[j[3]]}};
}

// All columns at once: const auto [high, low] = gather(table, index).
template <class T, size_t Length, size_t Columns>
inline auto gather(const T (&table)[Length][Columns], Bits<Vector<T>> index) {
  return lookUp(table, index).template columns<0, Columns>();
}

// From a table of single numbers or bit patterns.
template <class T, size_t Length, class Index>
requires std::is_arithmetic_v<T>
inline auto gather(const T (&table)[Length], Index index) {
  using Result = decltype(splat(T()));
  const auto j = rowNumbers(index);
  static_assert(j.size() * sizeof(T) == sizeof(Result));
  if constexpr (j.size() == 4) {
    return Result{table[j[0]], table[j[1]], table[j[2]], table[j[3]]};
  } else {
    return Result{table[j[0]], table[j[1]]};
  }
}

// All columns of a table of bit patterns.
template <class T, size_t Length, size_t Columns, class Index>
requires std::is_integral_v<T>
inline auto gather(const T (&table)[Length][Columns], Index index) {
  using Result = decltype(splat(T()));
  const auto column = [&](int c) {
    return std::apply([&](auto... j) { return Result{table[j][c]...}; }, rowNumbers(index));
  };
  return [&]<int... C>(std::integer_sequence<int, C...>) { return std::array{column(C)...}; }
  (std::make_integer_sequence<int, Columns>());
}

// From a table of four floats that is itself a vector: one shuffle and no load. The index -1 gives zero.
inline F32x4 pick(F32x4 table, U32x4 index) {
  return F32x4(_mm_shuffle_epi8(__m128i(table), __m128i(index * 0x04040404 + 0x03020100)));
}

}  // namespace mthvm
