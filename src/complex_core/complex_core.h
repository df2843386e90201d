// The elementary functions of one complex number. They compute in 80-bit arithmetic and round once, so each
// part of a result is within 0.6 ulp of its true value; only ownCpow is less accurate. Special values and
// branch cuts are those of C99, Annex G.
//
// The caller must have loaded X87Precision64Mode. Nothing here depends on MXCSR, but some flags are raised
// there: underflow for a subnormal part of a result, and overflow for cosh and sinh of |Re z| >= 2048.
#pragma once

#include "mthvm.h"

namespace mthvm {

Complex64fc ownCexp(Complex64fc z);
Complex64fc ownClog(Complex64fc z);
Complex64fc ownClog10(Complex64fc z);
Complex64fc ownCsqrt(Complex64fc z);

// exp(w log z), with the exponent rounded to double: the error grows like |w log z| ulp. It has no special
// values of its own, so 0^0 is a NaN.
Complex64fc ownCpow(Complex64fc z, Complex64fc w);

Complex64fc ownCcos(Complex64fc z);
Complex64fc ownCsin(Complex64fc z);
Complex64fc ownCtan(Complex64fc z);
Complex64fc ownCcosh(Complex64fc z);
Complex64fc ownCsinh(Complex64fc z);
Complex64fc ownCtanh(Complex64fc z);

Complex64fc ownCacos(Complex64fc z);
Complex64fc ownCasin(Complex64fc z);
Complex64fc ownCatan(Complex64fc z);
Complex64fc ownCacosh(Complex64fc z);
Complex64fc ownCasinh(Complex64fc z);
Complex64fc ownCatanh(Complex64fc z);

}  // namespace mthvm
