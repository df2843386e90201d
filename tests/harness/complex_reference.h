// True values of the complex functions, and arguments that are hard for them.
//
// MPC rounds each part correctly, and for that it can take minutes when one part is huge or tiny. These are
// formulas without cancellation, in MPFR: each part is good to 100 bits before it is rounded to 64, in about
// ten microseconds for any finite argument.
#pragma once

#include "harness/family.h"

namespace harness {

// Each is a Reference.
Exact exactCexp(const Arguments&);
Exact exactClog(const Arguments&);
Exact exactClog10(const Arguments&);
Exact exactCsqrt(const Arguments&);
Exact exactCpow(const Arguments&);  // good to 100 bits of the larger part

Exact exactCcos(const Arguments&);
Exact exactCsin(const Arguments&);
Exact exactCtan(const Arguments&);
Exact exactCcosh(const Arguments&);
Exact exactCsinh(const Arguments&);
Exact exactCtanh(const Arguments&);

Exact exactCacos(const Arguments&);
Exact exactCasin(const Arguments&);
Exact exactCatan(const Arguments&);
Exact exactCacosh(const Arguments&);
Exact exactCasinh(const Arguments&);
Exact exactCatanh(const Arguments&);

// Each can be a family's `hard`.
Arguments nearUnitCircle(Random&);    // where ln |z| and 1 - |z|^2 cancel
Arguments nearBranchCuts(Random&);    // on an axis or close to it, on either side, often close to +-1 or +-i
Arguments nearQuarterTurns(Random&);  // one part close to a multiple of pi/2
Arguments hardComplex(Random&);       // any of the three

}  // namespace harness
