#include "mthvm.h"
#include "platform/cpu_features.h"

// The entry point of the DLL. There is nothing to set up: every table is constant data.
extern "C" int MTHVM_CALL ownDllAttach(void* /*module*/, unsigned reason, void* /*reserved*/) {
  constexpr unsigned processAttach = 1;
  if (reason == processAttach) mthvm::mthGetEnabledCpuFeatures();
  return 1;
}
