// Sine, cosine and tangent of one double of any size, for the lanes that a vector formula cannot take.
#pragma once

#include "kernel/exact.h"
#include "mthvm.h"

namespace mthvm {

// x = m pi/2 + r.high + r.low with |r| about pi/4 at most; returns m modulo 4. For finite |x| >= pi/4.
int ownReduceHalfPi_64f(double x, Pair<double>& r);

// Within 0.6 ulp. An infinity gives the default NaN.
void ownSinCosScalar_64f(double x, double& sine, double& cosine);
double ownTanScalar_64f(double x);

// The special-case routines of the A26 kernels, for any argument. They are within a few ulp.
Status ownSinSpecial_64f_A26(const double& x, double& result);
Status ownCosSpecial_64f_A26(const double& x, double& result);
Status ownSinCosSpecial_64f_A26(const double& x, double& sine, double& cosine);

}  // namespace mthvm
