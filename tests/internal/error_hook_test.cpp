// The calls of ownErrorHook, which this program supplies in place of the library's empty one.

#include <algorithm>
#include <barrier>
#include <map>
#include <thread>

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

// Each thread hears the reports of its own calls.
thread_local const Function* listening = nullptr;
thread_local std::vector<Report> reports;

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

// Threads that call one name at once, each on arrays of its own: the hook runs on the thread that called,
// with that call's arrays, and each thread hears what it hears when it calls alone.
TEST(ErrorHookAcrossThreads, HearsEachThreadOfItsOwnCallsWhenManyCallAtOnce) {
  constexpr int Threads = 8;
  std::vector<const Function*> names;
  for (const Function& f : functions()) {
    if (f.isIn("Div_32f Ln_64f Log10_32f Exp_64f Pow_32f Powx_32f Cosh_32f Asin_32f Tan_32f"))
      names.push_back(&f);
  }
  const auto heard = [](const Function& f, Buffers& buffers, int len) {
    const Arrays arrays = buffers.arrays();
    const Status status = listenTo(f, arrays, len);
    std::vector<std::pair<Status, int>> codes = {{status, -1}};
    for (const Report& r : reports) {
      const bool own = r.arrays.src1 == arrays.src1 && r.arrays.dst1 == arrays.dst1 &&
                       sameValues(r.stored, resultAt(f, arrays, r.index));
      codes.push_back({own ? r.code : Status(-999), r.index});
    }
    return codes;
  };

  int reporting = 0;
  std::vector<std::vector<Samples>> samples(names.size());
  std::vector<std::vector<std::vector<std::pair<Status, int>>>> alone(names.size());
  for (size_t n = 0; n < names.size(); ++n) {
    for (int t = 0; t < Threads; ++t) {
      samples[n].push_back(hostileSamples(*names[n], 120 + t, t));
      Buffers buffers(*names[n], samples[n][t]);
      alone[n].push_back(heard(*names[n], buffers, samples[n][t].size()));
    }
    reporting += alone[n][0].size() > 1;
  }
  ASSERT_GE(reporting, 20);

  std::string differences[Threads];
  std::barrier together(Threads);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < Threads; ++t) {
      threads.emplace_back([&, t] {
        for (size_t n = 0; n < names.size(); ++n) {
          together.arrive_and_wait();
          for (int round = 0; round < 4; ++round) {
            Buffers buffers(*names[n], samples[n][t]);
            if (heard(*names[n], buffers, samples[n][t].size()) != alone[n][t]) {
              differences[t] += " " + names[n]->name;
              break;
            }
          }
        }
      });
    }
  }
  for (int t = 0; t < Threads; ++t) EXPECT_EQ(differences[t], "") << "thread " << t;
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
