// The search for each name's worst error. See tools/sweep.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "harness/judge.h"
#include "harness/samples.h"

namespace harness {
namespace {

// Looks for the arguments at which each function's error comes closest to what is allowed, and
// reports them. The entry point walks the records, sending functions of one single-precision
// argument through a sweep over bit patterns and the others through a timed random search. Both
// searches split the work over threads that keep findings of their own and merge them when done.
// Results are compared by their share of the allowance, so a share above 1 is a failure. A full
// run also rewrites the accuracy table and the list of worst arguments, while a quick one only
// prints.
struct Effort {
  int threads;
  uint32_t stride;  // one in so many stretches of floats is tried
  double seconds;   // of random samples for each record
};

// The worst result seen, as a share of what is allowed for its arguments.
struct Worst {
  // Starting below 0 lets even an exact result, with share 0, replace the empty record and bring
  // its arguments along.
  double share = -1, error = 0, allowed = 0;
  Arguments arguments = {};
  Results results = {};

  void consider(const Trial& trial, const Results& y) {
    const double limit = allowanceOf(trial);
    if (limit == Inf) return;
    const double ulps = errorOf(trial, y);
    // With an allowance of 0 there is nothing to divide by: an exact result still scores 0, while
    // an error of 1 ulp scores 2^64 and so counts as over the bound.
    merge({limit > 0 ? ulps / limit : ulps * 0x1p64, ulps, limit, trial.arguments, y});
  }
  void merge(const Worst& other) {
    // The comparison is strict, so of equal shares the one merged first stays, and a NaN share
    // never replaces anything.
    if (other.share > share) *this = other;
  }
};

// One for each name of a record.
using Findings = std::vector<Worst>;

// Calls work(thread, own) on each thread at once. The lock covers only the final merge, so
// whatever else work shares between threads must be atomic or read-only.
template <class Work>
Findings inParallel(Record record, int threads, Work work) {
  Findings all(record.size());
  std::mutex mutex;
  std::vector<std::jthread> workers;
  for (int thread = 0; thread < threads; ++thread) {
    workers.emplace_back([&, thread] {
      Findings own(record.size());
      work(thread, own);
      const std::lock_guard lock(mutex);
      for (size_t i = 0; i < own.size(); ++i) all[i].merge(own[i]);
    });
  }
  // Destroying the jthreads joins them. This must come before the return, or the result could be
  // handed over while threads still merge into it.
  workers.clear();
  return all;
}

// ---- Every float ------------------------------------------------------------------------------------

// Whether y is certainly within `ulps` of `exact`: the cheap test that spares nearly all results errorOf.
bool surelyWithin(float y, double exact, double ulps) {
  // Keeping only the exponent bits gives the power of two at or below |exact|: for 3 that is 2,
  // and the ulp becomes 2^-22. The clamp gives zero and subnormals the fixed spacing 2^-149 and
  // keeps infinity from yielding an infinite ulp.
  const double binade = std::bit_cast<double>(std::bit_cast<uint64_t>(exact) & 0x7FF0000000000000);
  const double ulp = std::clamp(binade, 0x1p-126, 0x1p127) * 0x1p-23;
  // The difference is NaN if both are NaN or the same infinity, so those matches have tests of
  // their own. The last one also accepts an infinity of the right sign for an exact value of at
  // least 2^128.
  return std::abs(y - exact) <= ulps * ulp || (y != y && exact != exact) ||
         (std::abs(exact) >= 0x1p128 && y == exact * Inf);
}

void sweepStretch(Record record, uint32_t first, int count, Findings& findings) {
  // The references come from the first name and are computed once, then serve every name of the
  // record.
  const auto& quick = familyOf(record[0]).quick;
  const int results = record[0].resultCount();
  std::vector<float> x(count), y(2 * count);
  std::vector<double> exact(2 * count);
  for (int i = 0; i < count; ++i) {
    x[i] = std::bit_cast<float>(first + i);
    for (int r = 0; r < results; ++r) exact[2 * i + r] = quick[r](x[i]);
  }

  for (size_t name = 0; name < record.size(); ++name) {
    const Function& f = record[name];
    Worst& worst = findings[name];
    const Arrays arrays = {x.data(), nullptr, y.data(), y.data() + count};
    f(arrays, count);
    const double bound = boundOf(f);
    // Two results lie either side by side or in two halves of y. With a count of 4096, those for i
    // = 3 are at 6 and 7, or at 3 and 4099.
    const int step = f.destinationParts(), second = step == 2 ? 1 : count;
    for (int i = 0; i < count; ++i) {
      // Only an error above the present worst share of the bound is worth the full judgement: at
      // share 0.5 and bound 4, results within 2 ulps are skipped. The initial share of -1 makes
      // this negative, so the first finite results go through.
      const double harmless = worst.share * bound;
      if (surelyWithin(y[step * i], exact[2 * i], harmless) &&
          (results == 1 || surelyWithin(y[step * i + second], exact[2 * i + 1], harmless))) {
        continue;
      }
      worst.consider({f, {}, {x[i]}, {exact[2 * i], exact[2 * i + 1]}}, resultAt(f, arrays, i));
    }
  }
}

Findings sweepFloats(Record record, const Effort& effort) {
  constexpr uint32_t length = 1 << 12, stretches = 1 << 20;
  std::atomic<uint32_t> next = 0;
  Findings findings = inParallel(record, effort.threads, [&](int thread, Findings& own) {
    // 2^20 stretches of 2^12 patterns make up all 2^32 floats. The shared counter hands each
    // stretch to one thread; a stride of 127 takes stretches 0, 127, 254 and so on.
    for (uint32_t done = 0, s; (s = next.fetch_add(effort.stride)) < stretches; ++done) {
      sweepStretch(record, s * length, length, own);
      if (thread == 0 && done % 8192 == 0) std::fprintf(stderr, "%3u%%\r", s * 100 / stretches);
    }
  });

  // MPFR has the last word on the worst, which is also weighed against the worst cases on record: a run over
  // some floats only must not report less.
  const Samples known = worstCaseSamples(record[0]);
  for (size_t name = 0; name < record.size(); ++name) {
    // The finding is emptied first, since a larger share from the quick reference would otherwise
    // outlive the correction.
    const Worst found = std::exchange(findings[name], {});
    const Function& f = record[name];
    findings[name].consider({f, {}, found.arguments, familyOf(f).reference(found.arguments)}, found.results);
    // Restoring the finding keeps its share above 1, so the disagreement counts as a failure.
    if (found.share > 1 && findings[name].share <= 1) {
      std::printf("The quick reference is wrong: %s\n", describe(f, found.arguments, found.results).c_str());
      findings[name] = found;
    }
    const Outcome outcome = evaluate(f, known);
    for (size_t i = 0; i < known.size(); ++i)
      findings[name].consider({f, {}, known[i], familyOf(f).reference(known[i])}, outcome.results[i]);
  }
  return findings;
}

// ---- Random samples ---------------------------------------------------------------------------------

Samples around(const Function& f, const Arguments& centre, Random& random) {
  Samples samples(256, centre);
  // Sample 0 stays the centre itself. A part whose move is not finite keeps the centre's value.
  for (size_t i = 1; i < samples.size(); ++i) {
    for (int part = 0; part < f.argumentCount(); ++part) {
      const double moved = roundedFor(f, {random.near(centre[part])})[0];
      if (std::isfinite(moved)) samples[i][part] = moved;
    }
  }
  return samples;
}

// Fresh samples take turns with samples around the worst so far. Each thread starts from the worst cases on
// record, so that a run reports no less than those that still hold, and searches around them.
Findings sampleRandomly(Record record, const Effort& effort, std::atomic<long>& tried) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(effort.seconds);
  return inParallel(record, effort.threads, [&](int thread, Findings& own) {
    const auto check = [&](const Samples& samples) {
      std::vector<Exact> exact;
      for (const Arguments& x : samples) exact.push_back(familyOf(record[0]).reference(x));
      for (size_t name = 0; name < record.size(); ++name) {
        const Outcome outcome = evaluate(record[name], samples);
        for (size_t i = 0; i < samples.size(); ++i) {
          own[name].consider({record[name], {}, samples[i], exact[i]}, outcome.results[i]);
        }
      }
      // Counts argument sets, not evaluations: a sample tried on three names adds one.
      tried += samples.size();
    };

    Random random = {std::mt19937_64(thread), record[0].isSingle()};
    check(thread == 0 ? edgeSamples(record[0]) : worstCaseSamples(record[0]));
    // At least one round runs even if the first check outlasts the deadline. The worst is read
    // anew for each search, so the centre moves along as worse arguments turn up.
    do {
      check(broadSamples(record[0], 512, random.engine()));
      for (size_t name = 0; name < record.size(); ++name)
        check(around(record[0], own[name].arguments, random));
    } while (std::chrono::steady_clock::now() < deadline);
  });
}

// ---- Reports ----------------------------------------------------------------------------------------

// Puts lines, by name, into a file that has one for each name; the lines of other names stay.
void update(const char* path, const char* heading, std::map<std::string, std::string> lines) {
  // The old lines must all be read before the same path is opened for writing below, which empties
  // it.
  std::ifstream old(path);
  for (std::string line; std::getline(old, line);) {
    // The space after the name keeps a longer name with the same beginning from matching. As
    // emplace never overwrites, new lines win over old ones; headings and names no longer among
    // the functions are dropped.
    for (const Function& f : functions()) {
      if (line.starts_with(f.name + " ") || line.starts_with("| " + f.name + " "))
        lines.emplace(f.name, line);
    }
  }
  std::ofstream file(path);
  file << heading;
  for (const auto& [name, line] : lines) file << line << '\n';
}

constexpr char accuracyHeading[] = R"(# Accuracy

Written by `tools/sweep`, from the host build, rounding to nearest. Errors are in units in the last place of
the true result, or of its larger part if it is complex, against MPFR and MPC. Arguments that
[`mthvm.h`](../include/mthvm.h) puts outside a function's range are left out. Where the bound depends on the
arguments, a row shows those that came closest to theirs. A sampled figure is the worst that the run found,
among random arguments, the worst cases on record in [`worst_cases.txt`](../tests/worst_cases.txt) and a
search around the worst of them; it is not a proof.

| name | worst error | bound | at | search |
|---|--:|--:|---|---|
)";

int run(const std::string& selector, bool quickly) {
  const Effort effort = quickly ? Effort{2, 127, 1} : Effort{int(std::thread::hardware_concurrency()), 1, 2};
  std::map<std::string, std::string> rows, cases;
  int failures = 0;
  for (const Record record : records()) {
    const Function& any = record[0];
    // One matching name selects its whole record, so its other names are searched and reported
    // too.
    if (std::ranges::none_of(record, [&](const Function& f) { return f.isIn(selector); })) continue;

    const bool allFloats = any.isSingle() && any.argumentCount() == 1;
    std::atomic<long> tried = 0;
    const Findings findings = allFloats ? sweepFloats(record, effort) : sampleRandomly(record, effort, tried);
    const std::string search = !allFloats ? std::to_string(tried) + " samples"
                               : quickly  ? "some floats"
                                          : "all floats";

    for (size_t name = 0; name < record.size(); ++name) {
      const Function& f = record[name];
      const Worst& worst = findings[name];
      std::string at = toText(std::span(worst.arguments).first(f.argumentCount()));
      char row[256];
      std::snprintf(row, sizeof row, "| %s | %.*f | %.*f | `%s` | %s |", f.name.c_str(),
                    worst.error < 100 ? 3 : 0, worst.error, worst.allowed < 8 ? 2 : 0, worst.allowed,
                    at.c_str(), search.c_str());
      std::printf("%s%s\n", row, worst.share > 1 ? " OVER THE BOUND" : "");
      std::fflush(stdout);
      failures += worst.share > 1;
      rows[f.name] = row;
      // The table row, already formatted, keeps its commas; the line for the worst cases has none.
      std::erase(at, ',');
      // A name without any error adds no line here, so its earlier one stays in the file.
      if (worst.error > 0) cases[f.name] = f.name + " " + at;
    }
  }

  if (!quickly) {
    update(MTHVM_ROOT "/docs/accuracy.md", accuracyHeading, rows);
    update(MTHVM_ROOT "/tests/worst_cases.txt", "# The worst arguments that tools/sweep has found.\n", cases);
  }
  return failures > 0;
}

}  // namespace
}  // namespace harness

int main(int argc, char** argv) {
  // Recognised only as the first argument; as a number it is also how many arguments to skip
  // before the selector.
  const bool quickly = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  return harness::run(harness::selectorOf({argv + 1 + quickly, argv + argc}), quickly);
}
