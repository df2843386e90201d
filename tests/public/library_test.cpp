// The library as a whole.

#include <algorithm>
#include <thread>

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

// Checks the list of exported names and the version record, then runs every name in all modes at
// once, one thread for each mode, and compares with the same runs made one after another.
TEST(Library, ListsItsNamesInExportOrder) {
  // Looks for neighbours that are equal or descending, so a name listed twice fails too.
  EXPECT_EQ(std::ranges::adjacent_find(functions(), std::greater_equal(), &Function::name),
            functions().end());
}

TEST(Library, TellsItsVersion) {
  const auto query = reinterpret_cast<decltype(&mthvmGetLibVersion)>(findExport("mthvmGetLibVersion"));
  const VersionRecord* v = query();
  EXPECT_EQ(v, query());
  EXPECT_EQ(std::string_view(v->targetCpu, 4), std::string_view("j4\0\0", 4));
  EXPECT_STREQ(v->name,
               __builtin_cpu_supports("sse4.2") ? "mthVM SSE4.1/4.2 (j4)+" : "mthVM SSE4.1/4.2 (j4)");
  EXPECT_EQ(v->version,
            std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->majorBuild));
  EXPECT_STRNE(v->buildDate, "");
}

TEST(Library, GivesEachThreadTheResultsOfItsOwnMode) {
  const auto runAll = [](Environment environment) {
    std::vector<Results> all;
    for (const Function& f : functions()) {
      const Outcome outcome = evaluate(f, hostileSamples(f, 40 + scaled(400)), environment);
      all.insert(all.end(), outcome.results.begin(), outcome.results.end());
      // The status joins the results as one more entry, so that the comparison covers it as well.
      all.push_back({double(outcome.status)});
    }
    return all;
  };

  std::vector<Results> together[std::size(everyMode)];
  std::vector<std::jthread> threads;
  for (size_t i = 0; i < std::size(everyMode); ++i) {
    threads.emplace_back([&, i] { together[i] = runAll(everyMode[i]); });
  }
  // Destroying a jthread joins it, so all of the results are complete before they are read below.
  threads.clear();

  for (size_t i = 0; i < std::size(everyMode); ++i) {
    EXPECT_TRUE(std::ranges::equal(together[i], runAll(everyMode[i]), sameValues)) << "mode " << i;
  }
}

}  // namespace
}  // namespace harness
