#pragma once

#include "mthvm.h"

namespace mthvm {

// What the export mthvmGetLibVersion runs.
const VersionRecord* MTHVM_CALL ownGetLibVersion();

}  // namespace mthvm
