/*
 * Builds the calls that a function is timed against. Three builders look its family up in lists of
 * one-line entries; a matching entry hands a generic lambda to the local make, which picks the
 * single or double type and wraps the lambda in a loop over the arrays. The scalar builder steps
 * by one number, the other two by SSE vectors. A family without an entry falls through to an empty
 * Peer, which callers must test before calling.
 */
#include "peers.h"

#include <sleef.h>

#include <cmath>
#include <complex>

namespace bench {
namespace {

using harness::Arrays;
using harness::Function;

// A loop that applies f to one T at a time: a number, a complex number or a vector. What f takes and
// returns tells the shape of the call; a pair of results goes to the two destinations.
template <class T, class F>
Peer loop(const Function& function, F f) {
  // One exponent serves the whole array: with stride 0 each step reads src2[0]. That read takes a
  // whole T, so for vectors src2 must hold a full vector there.
  const bool sharedExponent = function.shape == harness::Shape::InputAndScalar;
  const int bytes = function.sourceBytes();
  return [=](const Arrays& arrays, int len) {
    const auto [src1, src2, dst1, dst2] = arrays;
    // Converts elements of the function to steps of T: 8 floats of 4 bytes make 8 * 4 / 16 = 2
    // steps of __m128. The division drops any remainder, so len must fill whole vectors.
    const int count = len * bytes / sizeof(T), stride = sharedExponent ? 0 : 1;
    for (int i = 0; i < count; ++i) {
      const auto y = [&] {
        if constexpr (std::is_invocable_v<F, T>) {
          return f(static_cast<const T*>(src1)[i]);
        } else {
          return f(static_cast<const T*>(src1)[i], static_cast<const T*>(src2)[i * stride]);
        }
      }();
      if constexpr (requires { y.first; }) {
        static_cast<T*>(dst1)[i] = y.first;
        static_cast<T*>(dst2)[i] = y.second;
      } else {
        // The result type sets the output's stride, which can differ from T: Arg reads two vectors
        // of complex floats and writes one of floats. y is const, which a destination cannot be.
        static_cast<std::remove_const_t<decltype(y)>*>(dst1)[i] = y;
      }
    }
  };
}

template <class Single, class Double, class F>
Peer eitherLoop(const Function& function, F f) {
  return function.isSingle() ? loop<Single>(function, f) : loop<Double>(function, f);
}

// Expects name and make in the enclosing function, and returns from it at the first match.
#define PEER(family, parameters, ...) \
  if (name == #family) return make([=] parameters { return __VA_ARGS__; })
#define ONE(family, ...) PEER(family, (auto x), __VA_ARGS__)
#define TWO(family, ...) PEER(family, (auto x, auto y), __VA_ARGS__)

// The families that the C library has for real and complex numbers alike.
Peer commonLoop(const std::string& name, auto make) {
  TWO(Add, x + y);
  TWO(Sub, x - y);
  TWO(Mul, x * y);
  TWO(Div, x / y);
  TWO(Pow, std::pow(x, y));
  TWO(Powx, std::pow(x, y));
  ONE(Abs, std::abs(x));
  ONE(Sqrt, std::sqrt(x));
  ONE(Exp, std::exp(x));
  ONE(Ln, std::log(x));
  ONE(Log10, std::log10(x));
  ONE(Sin, std::sin(x));
  ONE(Cos, std::cos(x));
  ONE(Tan, std::tan(x));
  ONE(Asin, std::asin(x));
  ONE(Acos, std::acos(x));
  ONE(Atan, std::atan(x));
  ONE(Sinh, std::sinh(x));
  ONE(Cosh, std::cosh(x));
  ONE(Tanh, std::tanh(x));
  ONE(Asinh, std::asinh(x));
  ONE(Acosh, std::acosh(x));
  ONE(Atanh, std::atanh(x));
  return {};
}

// The whole part comes first to match dstInt and dstFrac, since loop sends first to dst1 and
// second to dst2.
template <class T>
std::pair<T, T> modf(T x) {
  T whole;
  const T fraction = std::modf(x, &whole);
  return {whole, fraction};
}

Peer scalarLoop(const Function& f) {
  const std::string& name = f.family;
  if (f.sourceParts() == 2) {
    const auto make = [&](auto g) { return eitherLoop<std::complex<float>, std::complex<double>>(f, g); };
    TWO(MulByConj, x * std::conj(y));
    ONE(Conj, std::conj(x));
    ONE(Arg, std::arg(x));
    return commonLoop(name, make);
  }
  const auto make = [&](auto g) { return eitherLoop<float, double>(f, g); };
  ONE(Sqr, x * x);
  ONE(Inv, 1 / x);
  ONE(Ceil, std::ceil(x));
  ONE(Floor, std::floor(x));
  ONE(Trunc, std::trunc(x));
  ONE(Round, std::round(x));
  ONE(Rint, std::rint(x));
  ONE(NearbyInt, std::nearbyint(x));
  ONE(Modf, modf(x));
  ONE(Expm1, std::expm1(x));
  ONE(Log1p, std::log1p(x));
  ONE(InvSqrt, 1 / std::sqrt(x));
  ONE(Cbrt, std::cbrt(x));
  ONE(InvCbrt, 1 / std::cbrt(x));
  ONE(Pow2o3, std::cbrt(x * x));
  ONE(Pow3o2, x * std::sqrt(x));
  TWO(Hypot, std::hypot(x, y));
  ONE(SinCos, std::pair(std::sin(x), std::cos(x)));
  ONE(CIS, std::complex(std::cos(x), std::sin(x)));
  TWO(Atan2, std::atan2(x, y));
  ONE(Erf, std::erf(x));
  ONE(Erfc, std::erfc(x));
  // The cast keeps a float argument in single precision; a double factor would select the double
  // erfc. At x = 0 the result is 1/2.
  ONE(CdfNorm, std::erfc(x * decltype(x)(-M_SQRT1_2)) / 2);
  return commonLoop(name, make);
}

// Of a function's versions for floats and doubles, the one that takes these vectors.
auto choose(auto single, auto, __m128 x, auto... rest) { return single(x, rest...); }
auto choose(auto, auto twice, __m128d x, auto... rest) { return twice(x, rest...); }

// SLEEF(exp, u10, x) names Sleef_expf4_u10sse4 and Sleef_expd2_u10sse4, and choose calls the one
// that fits the vector type.
#define SLEEF(function, ulps, ...) \
  choose(Sleef_##function##f4_##ulps##sse4, Sleef_##function##d2_##ulps##sse4, __VA_ARGS__)
// Needs the template parameter accurate in scope. Families written with plain SLEEF use the same
// version at every accuracy.
#define GRADED(function, best, ...) \
  (accurate ? SLEEF(function, best, __VA_ARGS__) : SLEEF(function, u35, __VA_ARGS__))

template <class V>
struct TwoVectors {
  V a, b;
};

// Between interleaved complex numbers and a vector of each part.
TwoVectors<__m128> parts(TwoVectors<__m128> z) {
  // 0x88 takes lanes 0 and 2 of each input, the real parts, and 0xDD takes lanes 1 and 3, the
  // imaginary ones.
  return {_mm_shuffle_ps(z.a, z.b, 0x88), _mm_shuffle_ps(z.a, z.b, 0xDD)};
}
TwoVectors<__m128d> parts(TwoVectors<__m128d> z) {
  return {_mm_unpacklo_pd(z.a, z.b), _mm_unpackhi_pd(z.a, z.b)};
}
TwoVectors<__m128> interleaved(__m128 re, __m128 im) {
  return {_mm_unpacklo_ps(re, im), _mm_unpackhi_ps(re, im)};
}
// For two doubles per vector, splitting is a 2 by 2 transpose and so its own inverse.
TwoVectors<__m128d> interleaved(__m128d re, __m128d im) { return parts({re, im}); }

auto asPair(auto two) { return std::pair(two.x, two.y); }
// SLEEF returns the sine in x and the cosine in y; the swap makes the cosine the real part.
auto asCis(auto sinCos) { return interleaved(sinCos.y, sinCos.x); }

template <bool accurate>
Peer sleefLoop(const Function& f) {
  const std::string& name = f.family;
  if (f.sourceParts() == 2) {
    const auto make = [&](auto g) { return eitherLoop<TwoVectors<__m128>, TwoVectors<__m128d>>(f, g); };
    ONE(Arg, GRADED(atan2, u10, parts(x).b, parts(x).a));
    return {};
  }
  const auto make = [&](auto g) { return eitherLoop<__m128, __m128d>(f, g); };
  ONE(Exp, SLEEF(exp, u10, x));
  ONE(Expm1, SLEEF(expm1, u10, x));
  ONE(Ln, GRADED(log, u10, x));
  ONE(Log10, SLEEF(log10, u10, x));
  ONE(Log1p, SLEEF(log1p, u10, x));
  ONE(Sqrt, GRADED(sqrt, u05, x));
  ONE(InvSqrt, 1 / GRADED(sqrt, u05, x));
  ONE(Pow3o2, x * GRADED(sqrt, u05, x));
  ONE(Cbrt, GRADED(cbrt, u10, x));
  ONE(InvCbrt, 1 / GRADED(cbrt, u10, x));
  ONE(Pow2o3, GRADED(cbrt, u10, x * x));
  TWO(Hypot, GRADED(hypot, u05, x, y));
  TWO(Pow, SLEEF(pow, u10, x, y));
  TWO(Powx, SLEEF(pow, u10, x, y));
  ONE(Sin, GRADED(sin, u10, x));
  ONE(Cos, GRADED(cos, u10, x));
  ONE(Tan, GRADED(tan, u10, x));
  ONE(SinCos, asPair(GRADED(sincos, u10, x)));
  ONE(CIS, asCis(GRADED(sincos, u10, x)));
  ONE(Asin, GRADED(asin, u10, x));
  ONE(Acos, GRADED(acos, u10, x));
  ONE(Atan, GRADED(atan, u10, x));
  TWO(Atan2, GRADED(atan2, u10, x, y));
  ONE(Sinh, GRADED(sinh, u10, x));
  ONE(Cosh, GRADED(cosh, u10, x));
  ONE(Tanh, GRADED(tanh, u10, x));
  ONE(Asinh, SLEEF(asinh, u10, x));
  ONE(Acosh, SLEEF(acosh, u10, x));
  ONE(Atanh, SLEEF(atanh, u10, x));
  ONE(Erf, SLEEF(erf, u10, x));
  ONE(Erfc, SLEEF(erfc, u15, x));
  // x is a vector here, so the constant is cast to the type of one lane, and the product applies
  // it to them all.
  ONE(CdfNorm, SLEEF(erfc, u15, x * std::remove_reference_t<decltype(x[0])>(-M_SQRT1_2)) / 2);
  return {};
}

__m128 magnitude(__m128 x) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), x); }
__m128d magnitude(__m128d x) { return _mm_andnot_pd(_mm_set1_pd(-0.0), x); }

Peer bareLoop(const Function& f) {
  // On vectors x * y multiplies lane by lane, which is not a complex product.
  if (f.isComplex()) return {};
  const std::string& name = f.family;
  const auto make = [&](auto g) { return eitherLoop<__m128, __m128d>(f, g); };
  TWO(Add, x + y);
  TWO(Sub, x - y);
  TWO(Mul, x * y);
  ONE(Sqr, x * x);
  ONE(Abs, magnitude(x));
  return {};
}

}  // namespace

// The accuracy is a template argument, so both SLEEF variants are compiled and the function's
// suffix picks one at run time.
Peers peersOf(const Function& f) {
  return {f.isIn("A24 A53") ? sleefLoop<true>(f) : sleefLoop<false>(f), scalarLoop(f), bareLoop(f)};
}

}  // namespace bench
