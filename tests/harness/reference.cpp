/*
 * Wraps six signatures of MPFR and MPC functions as one callable type, each computing in 64 bits
 * from exactly converted doubles and rounding to long double only at the end.
 */
#include "harness/reference.h"

namespace harness {

Reference via(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [f](const Arguments& x) {
    // A single result leaves the second number of Exact at zero.
    Big y;
    f(y, Big(x[0]), MPFR_RNDN);
    return Exact{y.rounded()};
  };
}

Reference via(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [f](const Arguments& x) {
    Big y;
    f(y, Big(x[0]), Big(x[1]), MPFR_RNDN);
    return Exact{y.rounded()};
  };
}

// Only the missing const on the second parameter distinguishes this overload from the one above,
// and so a second output from a second input.
Reference via(int (*f)(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
  return [f](const Arguments& x) {
    Big first, second;
    f(first, second, Big(x[0]), MPFR_RNDN);
    return Exact{first.rounded(), second.rounded()};
  };
}

Reference via(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t)) {
  return [f](const Arguments& x) {
    BigComplex y;
    f(y, BigComplex(x[0], x[1]), MPC_RNDNN);
    return y.rounded();
  };
}

Reference via(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t)) {
  return [f](const Arguments& x) {
    BigComplex y;
    f(y, BigComplex(x[0], x[1]), BigComplex(x[2], x[3]), MPC_RNDNN);
    return y.rounded();
  };
}

Reference via(int (*f)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t)) {
  return [f](const Arguments& x) {
    Big y;
    f(y, BigComplex(x[0], x[1]), MPFR_RNDN);
    return Exact{y.rounded()};
  };
}

}  // namespace harness
