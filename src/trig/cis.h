// CIS from SinCos: the same two numbers, as cos x + i sin x, and never a warning.
#pragma once

#include "kernel/packs.h"
#include "trig/special.h"

namespace mthvm {

template <auto sinCos>
constexpr auto cisFormula = []<class V>(V x) {
  const auto [both, special] = sinCos(x);
  return Checked<Complex<V>>{{both.second, both.first}, special};
};

template <auto sinCos>
constexpr auto cisRoutine = [](const auto& x, auto& result) {
  sinCos(x, result.im, result.re);
  return Status(StatusNoError);
};

constexpr auto ownCISSpecial_32fc = cisRoutine<ownSinCosSpecial_32f>;
constexpr auto ownCISSpecial_64fc = cisRoutine<ownSinCosSpecial_64f>;

}  // namespace mthvm
