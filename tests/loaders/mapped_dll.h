// The real DLL, mapped into a 32-bit Linux process. It imports nothing, so that takes little.
#pragma once

#include <string_view>
#include <vector>

#include "mthvm.h"

namespace harness {

struct MappedDll {
  struct Export {
    std::string_view name;
    void* address;
  };
  std::vector<Export> exports;  // by ordinal
  int(MTHVM_CALL* entryPoint)(void* module, unsigned reason, void* reserved);
};

const MappedDll& mappedDll();

}  // namespace harness
