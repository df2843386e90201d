// The library under test is linked to the program.

#include <map>

#include "harness/library.h"

namespace harness {

const char* const libraryKind = "the host build";

void* findExport(std::string_view wanted) {
  static const std::map<std::string_view, void*> exports = {
#define MTHVM_NAME(name, family, type, shape, slot) {#name, reinterpret_cast<void*>(name)},
#include "entry/export_list.h"
      {"mthvmGetLibVersion", reinterpret_cast<void*>(mthvmGetLibVersion)},
  };
  return exports.at(wanted);
}

}  // namespace harness
