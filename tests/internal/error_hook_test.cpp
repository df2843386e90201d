// The calls of ownErrorHook, which this program supplies in place of the library's empty one.

#include <algorithm>
#include <map>

#include "harness/each_name.h"
#include "harness/samples.h"
#include "kernel/report.h"

namespace harness {
namespace {

struct Report {
  Status code;
  int index;
  Arrays arrays;
  const char* name;
  Results stored;  // what the destination held at the time
};

const Function* listening = nullptr;
std::vector<Report> reports;

Status listenTo(const Function& f, const Arrays& arrays, int len) {
  reports.clear();
  listening = &f;
  const Status status = f(arrays, len);
  listening = nullptr;
  return status;
}

SUITE_OVER_EACH_NAME(ErrorHook);

TEST_P(ErrorHook, HearsOfEachWarningOnceAfterItsResultIsStored) {
  const Family& family = familyOf(f);
  for (int seed = 0; seed < 8; ++seed) {
    const Samples samples = hostileSamples(f, 200 + seed, seed);
    Buffers buffers(f, samples);
    const Arrays arrays = buffers.arrays();
    const Status status = listenTo(f, arrays, samples.size());
    EXPECT_EQ(status, reports.empty() ? StatusNoError : reports.back().code);

    std::vector<Status> codes(samples.size(), StatusNoError);
    for (const Report& r : reports) {
      ASSERT_EQ(codes.at(r.index), StatusNoError) << "reported twice";
      codes[r.index] = r.code;
      ASSERT_EQ(r.arrays.src1, arrays.src1);
      ASSERT_EQ(r.arrays.src2, f.shape == Shape::TwoInputs ? arrays.src2 : arrays.src1);
      ASSERT_EQ(r.arrays.dst1, arrays.dst1);
      ASSERT_EQ(r.arrays.dst2, f.shape == Shape::TwoOutputs ? arrays.dst2 : arrays.dst1);
      ASSERT_STREQ(r.name, settingOf(f, family.nameTexts, ""));
      ASSERT_TRUE(sameValues(r.stored, resultAt(f, arrays, r.index)));
    }
    EXPECT_TRUE(f.isIn(family.reportsOutOfOrder) || std::ranges::is_sorted(reports, {}, &Report::index));

    for (size_t i = 0; i < samples.size(); ++i) {
      const Outcome alone = evaluate(f, {&samples[i], 1});
      ASSERT_EQ(codes[i], alone.status) << describe(f, samples[i], alone.results[0]);
    }
  }
}

TEST(KernelNameSlot, BelongsToOneKernel) {
  const std::map<std::string, std::string> kernelOf = {
#define MTHVM_RECORD(family, type, shape, mid, high, fast)                                                \
  {#family "_" #type "_A11", #fast}, {#family "_" #type "_A26", #fast}, {#family "_" #type "_A21", #mid}, \
      {#family "_" #type "_A50", #mid}, {#family "_" #type "_A24", #high},                                \
      {#family "_" #type "_A53", #high},
#include "entry/export_list.h"
  };
  std::map<const void*, std::string> owners;
  for (const Function& f : functions()) {
    Buffers buffers(f, hostileSamples(f, 500));
    listenTo(f, buffers.arrays(), 500);
    if (reports.empty() || *reports[0].name != 0) continue;
    const std::string& kernel = kernelOf.at(f.name);
    EXPECT_EQ(owners.emplace(reports[0].name, kernel).first->second, kernel);
  }
  EXPECT_GT(owners.size(), 1u);
}

}  // namespace
}  // namespace harness

void mthvm::ownErrorHook(Status code, int index, const void* src1, const void* src2, void* dst1, void* dst2,
                         const char* name) {
  using namespace harness;
  if (!listening) return;
  const Arrays arrays = {src1, src2, dst1, dst2};
  reports.push_back({code, index, arrays, name, resultAt(*listening, arrays, index)});
}
