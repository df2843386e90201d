// The inverse functions on doubles at full accuracy: a logarithm in extended precision, rounded once.
//
// Finding the argument of the logarithm and taking it are two long chains of x87 instructions. Each gets a
// loop of its own over a chunk of the array, short enough for the processor to overlap its turns.
#pragma once

#include "hyperbolic/logarithm.h"
#include "kernel/extended.h"
#include "kernel/skeletons.h"

namespace mthvm::hyperbolic {

// ln y = e ln 2 + ln c + ln(1 + f) for y >= 1, where 2^e c is y cut to 9 bits. The bits that were cut off,
// over c, are f.
inline Extended lnOfExtended(const Extended& y) {
  constexpr Extended extendedLn2 = 0xB.17217F7D1CF79ACp-4L;
  // The series of ln(1 + f)/f, scaled to take f in units of 2^-63, the last place of the significand.
  static constexpr double series[] = {-0x1.51ed447a1b8c5p-3 * 0x1p-378, 0x1.9995c6a12e46ap-3 * 0x1p-315,
                                      -0x1.fffffe04ecef7p-3 * 0x1p-252, 0x1.5555555519f2ap-2 * 0x1p-189,
                                      -0x1.fffffffffffafp-2 * 0x1p-126, 0x1p-63};

  const auto& [significand, exponent] = reinterpret_cast<const ExtendedFields&>(y);
  const double* row = LnRcpTable256d[significand >> 55 & 255];
  const Extended f = lowBitsAsExtended<55>(significand) * row[2];
  return (((exponent - ExtendedBias) * extendedLn2 + row[0]) + row[1]) + f * horner(f, inMemory(series));
}

// A Function is scale * ln y(|x|), with the sign of x, and has these members:
//
//   double scale;
//   U64x2 outside(F64x2 x);                              the lanes beyond the range of this form
//   void arguments(double a, double b, Extended y[2]);   the first stage: y(|a|) and y(|b|)

template <class Function>
inline void secondStage(const double& x, const Extended& y, double& result) {
  const Extended ln = lnOfExtended(y);
  storeRounded(result, Function::scale == 1 ? ln : ln * Function::scale);
  result = withSignOf(result, x);
}

// The detour that every chunk takes. A pair with a lane outside goes to the routine, as does an odd element.
template <class Function, auto special>
struct TwoStages {
  static constexpr auto routine = special;

  template <int Width, class C>
  static unsigned prepare(const C& call) {
    const double* const x = call.src1;
    const int count = call.len & ~1;
    Extended y[Width];
    unsigned flagged = call.len == count ? 0 : 1u << count;

    for (int i = 0; i < count; i += 2) {
      if (laneBits(Function::outside(loadPack(x + i)))) {
        flagged |= 3u << i;
      } else {
        Function::arguments(x[i], x[i + 1], y + i);
      }
    }
    for (int i = 0; i < count; ++i) {
      if (!(flagged >> i & 1)) secondStage<Function>(x[i], y[i], call.dst1[i]);
    }
    return flagged;
  }
};

template <class Function, auto special, NameHelper name = NameHelper{}>
inline Status twoStageKernel(const double* src, double* dst, int len) {
  return chunkKernel<FpEnvStandard, X87Precision64Mode, 32, TwoStages<Function, special>,
                     Options{.name = name}>(src, dst, len);
}

// ---- For the special-case routines ------------------------------------------------------------------

// Both stages on one element.
template <class Function>
inline void byLogarithm(const double& x, double& result) {
  Extended y[2];
  Function::arguments(x, x, y);
  secondStage<Function>(x, y[0], result);
}

// a + a^3 series(a^2) for a = |x|, with the sign of x.
template <size_t Count>
inline void byOddSeries(const double& x, const double (&series)[Count], double& result) {
  const Extended a = toExtended(abs(x)), a2 = a * a;
  storeRounded(result, a + (a * a2) * horner(a2, series));
  result = copySign(result, x);
}

// ---- acosh and asinh --------------------------------------------------------------------------------

// ln(a + sqrt(a^2 + Offset)). No square of a double overflows here.
template <int Offset>
struct LnOfRootSum {
  static constexpr double scale = 1;

  static void arguments(const double& a, const double& b, Extended* y) {
    const auto sum = [](Extended t) { return abs(t) + sqrt(t * t + Offset); };
    y[0] = sum(a);
    y[1] = sum(b);
  }
};

}  // namespace mthvm::hyperbolic
