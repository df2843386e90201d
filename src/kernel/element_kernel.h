// ElementKernel: a complex function that is one routine of the complex scalar core for each element.
#pragma once

#include "kernel/extended.h"
#include "kernel/skeletons.h"

namespace mthvm {

// Between the complex types, on the x87 unit: the result does not depend on MXCSR.
template <class To, class From>
inline To convertOnX87(const From& z) {
  To result;
  storeRounded(result.re, toExtended(z.re));
  storeRounded(result.im, toExtended(z.im));
  return result;
}

// The warning, if any, that a result deserves, given the arguments it came from.
constexpr auto neverWarns = [](const auto& /*result*/, const auto&... /*arguments*/) {
  return Status(StatusNoError);
};

// Overflow: the result has an infinite part, though all parts of the arguments are finite and nonzero.
constexpr auto warnsOfOverflow = [](const auto& result, const auto&... arguments) {
  const auto ordinary = [](const auto& part) { return isFinite(part) && !isZero(part); };
  const bool overflows = (isInfinite(result.re) || isInfinite(result.im)) &&
                         ((ordinary(arguments.re) && ordinary(arguments.im)) && ...);
  return Status(overflows ? StatusOverflow : StatusNoError);
};

// A routine of the core as a special-case routine. It needs X87Precision64Mode.
template <auto core, auto warning = neverWarns>
struct ViaCore {
  template <class T>
  Status operator()(const T& z, T& result) const {
    result = convertOnX87<T>(core(widened(z)));
    return warning(result, z);
  }

  template <class T>
  Status operator()(const T& z, const T& w, T& result) const {
    result = convertOnX87<T>(core(widened(z), widened(w)));
    return warning(result, z, w);
  }

  static Complex64fc widened(const Complex32fc& z) { return convertOnX87<Complex64fc>(z); }
  static const Complex64fc& widened(const Complex64fc& z) { return z; }
};

template <auto core, auto warning = neverWarns>
inline Status elementKernel(const auto&... arguments) {
  return scalarKernel<FpEnvUntouched, X87Precision64Mode, ViaCore<core, warning>{}>(arguments...);
}

}  // namespace mthvm
