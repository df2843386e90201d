// Several threads that call one name at the same moment, each in a floating-point state of its own. The
// library keeps no state, so each thread must get, bit for bit, the results and the status that it gets
// when it calls alone: neither another thread's rounding or x87 word, nor another thread's special lanes or
// error reports, may reach it.

#include <barrier>
#include <cstring>
#include <thread>

#include "harness/each_name.h"
#include "harness/samples.h"
#ifdef MTHVM_DLL
#include "loaders/mapped_dll.h"
#endif

namespace harness {
namespace {

// Of each path and shape: the x87 unit (Div and Inv of 32f at A11 and A21 off the middle range, Log10 and
// Ln of 64f at A26, complex Exp at A26 and A50, Atan of 32f at A21), vectors of one, two and a scalar
// argument, two results, complex to real and real to complex, and special lanes that warn and so call the
// error hook (Div, Inv, Log10, Ln, Exp, Pow, Powx, Cosh, Asin).
constexpr const char* sharedNames =
    "Div_32f Inv_32f Log10_32f Ln_64f Exp_64fc Atan_32f Exp_32f Sin_64f Pow_32f Powx_32f SinCos_64f Modf_64f "
    "Abs_32fc CIS_64fc Cosh_32f Asin_32f Sqrt_64fc";

// Each thread's own: a mode of MXCSR with its x87 word, or one that differs from it.
constexpr Environment states[] = {{},
                                  {0x1F80, 0x37F},
                                  {0x1F80, 0x07F},
                                  RoundingDown,
                                  {0x5F80, 0x37F},
                                  RoundingTowardZero,
                                  {0x9FC0, 0x67F},
                                  {0x1F80, 0x240}};
constexpr int Threads = std::size(states);

bool sameBits(const Outcome& a, const Outcome& b) {
  return a.status == b.status && a.results.size() == b.results.size() &&
         std::memcmp(a.results.data(), b.results.data(), a.results.size() * sizeof(Results)) == 0;
}

TEST(Threads, EachGetsWhatItGetsAloneWhenAllCallOneNameAtOnce) {
  std::vector<const Function*> names;
  for (const Function& f : functions()) {
    if (f.isIn(sharedNames)) names.push_back(&f);
  }
  ASSERT_GE(names.size(), 40u);

  // Hostile arrays, long enough for blocks, a tail and special lanes; a new draw for each thread.
  constexpr int Rounds = 4;
  std::vector<std::vector<Samples>> samples(names.size());
  std::vector<std::vector<Outcome>> alone(names.size());
  for (size_t n = 0; n < names.size(); ++n) {
    for (int t = 0; t < Threads; ++t) {
      samples[n].push_back(hostileSamples(*names[n], 150 + t, t));
      alone[n].push_back(evaluate(*names[n], samples[n][t], states[t]));
    }
  }

  std::string differences[Threads];
  std::barrier together(Threads);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < Threads; ++t) {
      threads.emplace_back([&, t] {
#ifdef MTHVM_DLL
        // As Windows tells the DLL of a thread that starts, and of one that ends, while the others compute.
        constexpr unsigned threadAttach = 2, threadDetach = 3;
        if (mappedDll().entryPoint(nullptr, threadAttach, nullptr) != 1) differences[t] += " attach refused;";
#endif
        for (size_t n = 0; n < names.size(); ++n) {
          together.arrive_and_wait();
          for (int round = 0; round < Rounds; ++round) {
            if (!sameBits(evaluate(*names[n], samples[n][t], states[t]), alone[n][t])) {
              differences[t] += " " + names[n]->name;
              break;
            }
          }
        }
#ifdef MTHVM_DLL
        if (mappedDll().entryPoint(nullptr, threadDetach, nullptr) != 1) differences[t] += " detach refused;";
#endif
      });
    }
  }

  for (int t = 0; t < Threads; ++t) {
    EXPECT_EQ(differences[t], "") << std::hex << "thread " << t << ", MXCSR " << states[t].mxcsr << ", x87 "
                                  << states[t].x87Control << ": results or status not those of one thread";
  }
}

}  // namespace
}  // namespace harness
