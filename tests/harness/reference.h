// True values, from MPFR and MPC.
#pragma once

#include <mpc.h>
#include <mpfr.h>

#include <functional>

#include "harness/library.h"

namespace harness {

// Rounded to 64 bits, which measures the error of a double to 2^-12 ulp. A result beyond even the range of
// long double is an infinity or a zero.
using Exact = std::array<long double, 2>;
using Reference = std::function<Exact(const Arguments&)>;

// Numbers of MPFR and MPC that clear themselves. Pass them wherever those libraries take a pointer.
struct Big {
  mpfr_t value;

  explicit Big(double x = 0, mpfr_prec_t precision = 64) {
    mpfr_init2(value, precision);
    mpfr_set_d(value, x, MPFR_RNDN);
  }
  Big(const Big&) = delete;
  ~Big() { mpfr_clear(value); }

  operator mpfr_ptr() { return value; }
  mpfr_ptr operator->() { return value; }
  long double rounded() const { return mpfr_get_ld(value, MPFR_RNDN); }
};

struct BigComplex {
  mpc_t value;

  explicit BigComplex(double re = 0, double im = 0, mpfr_prec_t precision = 64) {
    mpc_init2(value, precision);
    mpc_set_d_d(value, re, im, MPC_RNDNN);
  }
  BigComplex(const BigComplex&) = delete;
  ~BigComplex() { mpc_clear(value); }

  operator mpc_ptr() { return value; }
  Exact rounded() const {
    return {mpfr_get_ld(mpc_realref(value), MPFR_RNDN), mpfr_get_ld(mpc_imagref(value), MPFR_RNDN)};
  }
};

// A function of those libraries as a reference.
Reference via(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
Reference via(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t));
Reference via(int (*f)(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
Reference via(int (*f)(mpc_ptr, mpc_srcptr, mpc_rnd_t));
Reference via(int (*f)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t));
Reference via(int (*f)(mpfr_ptr, mpc_srcptr, mpfr_rnd_t));

}  // namespace harness
