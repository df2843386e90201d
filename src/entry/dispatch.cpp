// The road from an export to its kernel: thunk, ThunkTable, wrapper, KernelTable.

#include <type_traits>

#include "entry/signatures.h"
#include "entry/version.h"

namespace mthvm {

#define MTHVM_RECORD(family, type, shape, mid, high, fast) MTHVM_SIGNATURE(shape, type) mid, high, fast;
#include "entry/export_list.h"

template <class Kernel>
struct KernelRecord {
  Kernel* AccuracyMid;
  Kernel* AccuracyHigh;
  Kernel* AccuracyFast;
};

// Laid out as an array of records, but each keeps the argument list of its kernels.
struct KernelRecords {
#define MTHVM_RECORD(family, type, shape, mid, high, fast) \
  KernelRecord<MTHVM_SIGNATURE(shape, type)> family##_##type;
#include "entry/export_list.h"
};

extern constexpr KernelRecords KernelTable = {
#define MTHVM_RECORD(family, type, shape, mid, high, fast) {mid, high, fast},
#include "entry/export_list.h"
};

#define MTHVM_NAME(name, family, type, shape, slot)                           \
  static_assert(std::is_same_v<decltype(name), MTHVM_SIGNATURE(shape, type)>, \
                "mthvm.h and the export list disagree on " #name);
#include "entry/export_list.h"

namespace {

using Code = void (*)();

// The table is constant, so the slot is read when the wrapper is compiled.
template <auto kernel, class... Arguments>
Status MTHVM_CALL wrapper(Arguments... arguments) {
  return kernel(arguments...);
}

template <auto kernel, class... Arguments>
constexpr auto wrapperOf(Status(MTHVM_CALL*)(Arguments...)) {
  return wrapper<kernel, Arguments...>;
}

}  // namespace

extern "C" {
Code ThunkTable[] = {
#define MTHVM_NAME(name, family, type, shape, slot) \
  reinterpret_cast<Code>(wrapperOf<KernelTable.family##_##type.slot>(KernelTable.family##_##type.slot)),
#include "entry/export_list.h"
    reinterpret_cast<Code>(ownGetLibVersion),
};
}

}  // namespace mthvm
