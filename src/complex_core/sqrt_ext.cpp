// The square root of an extended number.

#include "complex_core/square_root.h"

namespace mthvm {

Extended ownSqrtExt(Extended x) { return ext::squareRoot(x); }

}  // namespace mthvm
