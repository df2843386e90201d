#include "kernel/report.h"

namespace mthvm {

// Empty, and alone in its file: a place for a breakpoint, which the tests replace at link time.
void ownErrorHook(Status, int, const void*, const void*, void*, void*, const char*) {}

}  // namespace mthvm
