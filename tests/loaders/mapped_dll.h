// The real DLL, mapped into a 32-bit Linux process. It imports nothing, so that takes little. Any number of
// DLLs can be mapped side by side, each from its own path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/library.h"

namespace harness {

struct MappedDll {
  struct Export {
    std::string_view name;
    void* address;
  };
  std::string path;
  char* image;             // where it is mapped
  uint32_t preferredBase;  // where its linker placed it: an address in its map file, less this, is an offset
  std::vector<Export> exports;  // by ordinal
  int(MTHVM_CALL* entryPoint)(void* module, unsigned reason, void* reserved);

  void* find(std::string_view name) const;  // or null
};

// Maps another copy, and attaches it.
MappedDll mapDll(const std::string& path);

// The DLL that functions() calls: the one chosen here before its first use, or else the one the build names.
void chooseDll(const std::string& path);
const MappedDll& mappedDll();

// The functions of the catalogue as `dll` exports them; a name it lacks has a null address.
std::vector<Function> functionsOf(const MappedDll& dll);

}  // namespace harness
