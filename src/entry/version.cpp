#include "entry/version.h"

#include "platform/cpu_features.h"

namespace mthvm {
namespace {

// The numbers and texts of the release come from CMakeLists.txt. Both records point to these same two
// texts, and differ in their name alone.
constexpr char versionText[] = MTHVM_VERSION;
constexpr char buildDateText[] = MTHVM_DATE;

constexpr VersionRecord recordNamed(const char* name) {
  return {MTHVM_MAJOR, MTHVM_MINOR, MTHVM_PATCH, MTHVM_BUILD, "j4", name, versionText, buildDateText};
}

constexpr VersionRecord extendedRecord = recordNamed("mthVM SSE4.1/4.2 (j4)+");
constexpr VersionRecord plainRecord = recordNamed("mthVM SSE4.1/4.2 (j4)");

}  // namespace

const VersionRecord* MTHVM_CALL ownGetLibVersion() {
  return ownGetFeature(FeatureSse42) ? &extendedRecord : &plainRecord;
}

}  // namespace mthvm
