// ErfcInv and CdfNormInv next to their pole at 0, where the tables of R end.
#pragma once

namespace mthvm {

// For 0 < x < 2^-24 and 0 < x < 2^-25, subnormals included.
void ownErfcInvTail_64f(double x, double& result);
void ownCdfNormInvTail_64f(double x, double& result);

}  // namespace mthvm
