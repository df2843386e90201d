// Times names beside their peers, on everyday arguments. See tools/bench.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "harness/samples.h"
#include "peers.h"
#ifdef MTHVM_DLL
#include "loaders/mapped_dll.h"
#endif

namespace bench {
namespace {

using namespace harness;

// Both are multiples of 4, as a Peer requires. The short call uses the front of the buffers filled
// for the long one.
constexpr int LongLength = 16384, ShortLength = 8;
constexpr int Rounds = 5;

// Keeps the time of one iteration, in nanoseconds, and prints nothing.
struct Stopwatch : benchmark::BenchmarkReporter {
  double nanoseconds = 0;

  bool ReportContext(const Context&) override { return true; }
  // timeOnce registers a single benchmark, so the first run is the one to keep. The figure is CPU
  // time per iteration, which is one whole call.
  void ReportRuns(const std::vector<Run>& runs) override { nanoseconds = runs[0].GetAdjustedCPUTime(); }
};

// Registers one benchmark, runs it and clears the registry before returning. So the lambda can
// hold its captures by reference, and a finished benchmark does not run again at the next call.
template <class Callable>
double timeOnce(const Callable& callable, const Arrays& arrays, int len) {
  benchmark::RegisterBenchmark("call", [&](benchmark::State& state) {
    for (auto _ : state) {
      callable(arrays, len);
      // Makes the compiler assume that memory is read here, so that it cannot drop stores whose
      // results nobody uses.
      benchmark::ClobberMemory();
    }
  })->MinTime(0.002);
  Stopwatch stopwatch;
  benchmark::RunSpecifiedBenchmarks(&stopwatch);
  benchmark::ClearRegisteredBenchmarks();
  return stopwatch.nanoseconds;
}

// Infinite for a contender that does not exist.
struct Times {
  double mthvm = Inf, sleef = Inf, scalar = Inf, bare = Inf;

  // With sleef 30, scalar 50 and mthvm 10 this gives 3. If one peer is absent the other decides;
  // if both are, the ratio is infinite. The bare loop has no part in it.
  double ratio() const { return std::min(sleef, scalar) / mthvm; }
};

// The contenders take turns, and each keeps its best round: a disturbance can only add time.
Times timeAll(const Function& f, const Arrays& arrays, int len) {
  const Peers peers = peersOf(f);
  Times best;
  for (int round = 0; round < Rounds; ++round) {
    best.mthvm = std::min(best.mthvm, timeOnce(f, arrays, len));
    if (peers.sleef) best.sleef = std::min(best.sleef, timeOnce(peers.sleef, arrays, len));
    if (peers.scalar) best.scalar = std::min(best.scalar, timeOnce(peers.scalar, arrays, len));
    if (peers.bare) best.bare = std::min(best.bare, timeOnce(peers.bare, arrays, len));
  }
  return best;
}

// Averages ratios by their logarithms, so that 2 and 0.5 cancel to 1, where an arithmetic mean
// would give 1.25. Values must be positive and finite, and value() needs at least one add(): with
// none it is 0/0, a NaN.
struct GeometricMean {
  double logSum = 0;
  int count = 0;

  void add(double x) { logSum += std::log(x), ++count; }
  double value() const { return std::exp(logSum / count); }
};

// The output is a Markdown table that also reads well as text.
void printCell(double value, int decimals) {
  if (std::isfinite(value)) {
    std::printf(" %7.*f |", decimals, value);
  } else {
    std::printf(" %7s |", "");
  }
}

void run(const std::string& selector) {
  std::printf(
      "Timing %s. Nanoseconds per element of %d, and per call of length %d.\n"
      "A ratio is the time of the faster of SLEEF and the scalar loop, over that of mthvm.\n\n"
      "| name               |   mthvm |   SLEEF |  scalar | bareSSE |   ratio | mthvm 8 | SLEEF 8 | scalar8 "
      "| ratio 8 |\n"
      "|--------------------|--------:|--------:|--------:|--------:|--------:|--------:|--------:|--------:|"
      "--------:|\n",
      libraryKind, LongLength, ShortLength);

  std::map<std::string, GeometricMean> means;
  for (const Function& f : functions()) {
    const std::string folder = familyOf(f).folder;
    if (!f.isIn(selector)) continue;

    Buffers buffers(f, everydaySamples(f, LongLength));
    const Times whole = timeAll(f, buffers.arrays(), LongLength),
                brief = timeAll(f, buffers.arrays(), ShortLength);
    std::printf("| %-18s |", f.name.c_str());
    // These are divided down to one element, while the short times below stay per call. An absent
    // peer is still infinite after the division and prints as a blank.
    for (const double time : {whole.mthvm, whole.sleef, whole.scalar, whole.bare})
      printCell(time / LongLength, 3);
    printCell(whole.ratio(), 2);
    for (const double time : {brief.mthvm, brief.sleef, brief.scalar}) printCell(time, 1);
    printCell(brief.ratio(), 2);
    std::printf("\n");
    std::fflush(stdout);

    // One infinite ratio would make the mean of its whole group infinite.
    if (!std::isfinite(whole.ratio())) continue;
    const bool real = f.sourceParts() == 1;
    means[folder + (real ? ", real" : ", complex")].add(whole.ratio());
    // These names count a second time, beside their own folder's group, so the counts in the
    // summary overlap.
    if (real && folder != "arith") means["real, without arith"].add(whole.ratio());
  }

  std::printf("\n| geometric mean       | names | ratio |\n|----------------------|------:|------:|\n");
  for (const auto& [group, mean] : means) {
    std::printf("| %-20s | %5d | %5.2f |\n", group.c_str(), mean.count, mean.value());
  }
}

#ifdef MTHVM_DLL
// The two take turns, as the contenders do, and the one that goes first changes from round to round, so that
// a drift in the processor's speed weighs on both alike.
std::array<double, 2> timeBoth(const Function& one, const Function& other, const Arrays& arrays, int len) {
  std::array<double, 2> best = {Inf, Inf};
  for (int round = 0; round < 2 * Rounds; ++round) {
    // The shift binds tighter than the exclusive or. Round 2 gives (2 ^ 1) & 1 = 1, and round 3
    // gives (3 ^ 1) & 1 = 0. Over the ten rounds each side gets five turns.
    const int which = (round ^ round >> 1) & 1;  // 0 1 1 0 0 1 1 0 ...
    best[which] = std::min(best[which], timeOnce(which == 0 ? one : other, arrays, len));
  }
  return best;
}

// This DLL beside another build of it.
void runAgainst(const std::string& selector, const std::string& path) {
  const MappedDll otherDll = mapDll(path);
  const std::vector<Function> others = functionsOf(otherDll);
  std::printf(
      "Timing %s beside %s. Nanoseconds per element of %d, and per call of length %d.\n"
      "A ratio is the time of the other over that of this one: above 1, this one is faster.\n\n"
      "| name               |    this |   other |   ratio |  this 8 | other 8 | ratio 8 |\n"
      "|--------------------|--------:|--------:|--------:|--------:|--------:|--------:|\n",
      libraryKind, path.c_str(), LongLength, ShortLength);

  GeometricMean whole, brief;
  std::pair<double, std::string> slowest = {Inf, ""};
  for (const Function& f : functions()) {
    // Pairs the two by position: the subtraction is the index of f. So functions() has to return
    // the same array at each call, and others must keep the same order, with an entry even for an
    // absent name.
    const Function& other = others[&f - functions().data()];
    if (!f.isIn(selector)) continue;
    // Without an address there is nothing to call, and the name stays out of the means.
    if (!other.address) {
      std::printf("| %-18s | absent from the other |\n", f.name.c_str());
      continue;
    }
    Buffers buffers(f, everydaySamples(f, LongLength));
    const auto [one, two] = timeBoth(f, other, buffers.arrays(), LongLength);
    const auto [one8, two8] = timeBoth(f, other, buffers.arrays(), ShortLength);
    std::printf("| %-18s |", f.name.c_str());
    printCell(one / LongLength, 3), printCell(two / LongLength, 3), printCell(two / one, 2);
    printCell(one8, 1), printCell(two8, 1), printCell(two8 / one8, 2);
    std::printf("\n");
    std::fflush(stdout);
    whole.add(two / one), brief.add(two8 / one8);
    slowest = std::min(slowest, {two / one, f.name});
  }
  // No name was timed, and the means would be 0/0.
  if (whole.count == 0) return;
  std::printf(
      "\n| geometric mean | names | ratio | ratio 8 |\n|----------------|------:|------:|--------:|\n");
  std::printf("| %-14s | %5d | %5.3f | %7.3f |\n", "chosen names", whole.count, whole.value(), brief.value());
  std::printf("\nThe lowest ratio is %.3f, of %s.\n", slowest.first, slowest.second.c_str());
}
#endif

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Comes before the loop because it takes the library's own flags out of argv and lowers argc.
  // Left in, they would be taken for words of the selector.
  benchmark::Initialize(&argc, argv);
  std::vector<char*> words;
  std::string against;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--against" && i + 1 < argc) {
      against = argv[++i];
    } else if (word.starts_with("--against=")) {
      against = word.substr(std::strlen("--against="));
    } else {
      words.push_back(argv[i]);
    }
  }
  const std::string selector = harness::selectorOf(words);
  if (against.empty()) {
    bench::run(selector);
    return 0;
  }
#ifdef MTHVM_DLL
  bench::runAgainst(selector, against);
  return 0;
#else
  std::fprintf(stderr, "--against needs the benchmark of the mapped DLL\n");
  return 2;
#endif
}
