// Horner's rule, on scalars or vectors. Coefficients stand as they are evaluated: the highest first.
#pragma once

#include <cstddef>
#include <utility>

#include "kernel/lanes.h"

namespace mthvm {

// horner(x, a, b, c) = (a * x + b) * x + c. A coefficient is a scalar or a vector like x.
template <class V, class First, class Second, class... Rest>
inline V horner(V x, First first, Second second, Rest... rest) {
  V p = first * x + second;
  ((p = p * x + rest), ...);
  return p;
}

template <class V, class T, size_t Count>
inline V horner(V x, const T (&coefficients)[Count]) {
  return [&]<size_t... I>(std::index_sequence<I...>) { return horner(x, coefficients[I]...); }
  (std::make_index_sequence<Count>());
}

// One of `Step` independent chains of a polynomial in x: the coefficients of x^Power, x^(Power + Step) and
// so on, as a polynomial in u = x^Step.
template <int Power, int Step, class V, class T, size_t Count>
inline V hornerChain(V u, const T (&coefficients)[Count]) {
  constexpr size_t last = Count - 1 - Power;
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return horner(u, coefficients[last % Step + I * Step]...);
  }
  (std::make_index_sequence<last / Step + 1>());
}

// A polynomial in two chains, that of its odd powers and that of its even ones.
template <class V, class T, size_t Count>
inline V oddPlusEven(V x, const T (&coefficients)[Count]) {
  const V square = x * x;
  return hornerChain<1, 2>(square, coefficients) * x + hornerChain<0, 2>(square, coefficients);
}

// The coefficients are row[From], ..., row[To], counting up or down, of a table row or of gathered Rows.
template <int From, int To, class V, class Row>
inline V hornerOver(V x, const Row& row) {
  if constexpr (From == To) {
    return spread<V>(row[From]);
  } else {
    constexpr int before = From < To ? To - 1 : To + 1;
    return hornerOver<From, before>(x, row) * x + row[To];
  }
}

}  // namespace mthvm
