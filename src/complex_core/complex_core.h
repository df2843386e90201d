// The elementary functions of one complex number. They compute in 80-bit arithmetic and round once, so each
// part of a result is within 0.6 ulp of its true value; only ownCpow is less accurate. Special values and
// branch cuts are those of C99, Annex G.
//
// The caller must have loaded X87Precision64Mode. Nothing here depends on MXCSR, but some flags are raised
// there: underflow for a subnormal part of a result, and overflow for cosh and sinh of |Re z| >= 2048.
#pragma once

#include "mthvm.h"

namespace mthvm {

Complex64fc ownCexp(const Complex64fc& z);
Complex64fc ownClog(const Complex64fc& z);
Complex64fc ownClog10(const Complex64fc& z);
Complex64fc ownCsqrt(const Complex64fc& z);

// exp(w log z), with the exponent rounded to double: the error grows like |w log z| ulp. It has no special
// values of its own, so 0^0 is a NaN.
Complex64fc ownCpow(const Complex64fc& z, const Complex64fc& w);

Complex64fc ownCcos(const Complex64fc& z);
Complex64fc ownCsin(const Complex64fc& z);
Complex64fc ownCtan(const Complex64fc& z);
Complex64fc ownCcosh(const Complex64fc& z);
Complex64fc ownCsinh(const Complex64fc& z);
Complex64fc ownCtanh(const Complex64fc& z);

Complex64fc ownCacos(const Complex64fc& z);
Complex64fc ownCasin(const Complex64fc& z);
Complex64fc ownCatan(const Complex64fc& z);
Complex64fc ownCacosh(const Complex64fc& z);
Complex64fc ownCasinh(const Complex64fc& z);
Complex64fc ownCatanh(const Complex64fc& z);

}  // namespace mthvm
