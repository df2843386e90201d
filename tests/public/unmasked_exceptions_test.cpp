// A caller that unmasks an SSE exception sees a trap only where the family's names say they may trap.

#include <setjmp.h>
#include <signal.h>

#include <bit>
#include <cmath>
#include <cstdio>

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

SUITE_OVER_EACH_NAME(Traps);

sigjmp_buf landing;

void onTrap(int, siginfo_t*, void*) { siglongjmp(landing, 1); }

// Catches the traps of its lifetime. After one, the floating-point state is the test's own again.
struct TrapCatcher {
  struct sigaction previous;
  uint32_t mxcsr;
  uint16_t x87Control;

  TrapCatcher() {
    struct sigaction action = {};
    action.sa_sigaction = onTrap;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGFPE, &action, &previous);
    asm volatile("stmxcsr %0; fnstcw %1" : "=m"(mxcsr), "=m"(x87Control));
  }
  ~TrapCatcher() { sigaction(SIGFPE, &previous, nullptr); }

  // Whether the call traps.
  bool traps(Environment environment, const Function& f, Buffers& buffers, int len) {
    if (sigsetjmp(landing, 1) == 0) {
      callIn(environment, f, buffers.arrays(), len);
      return false;
    }
    asm volatile("fninit; fldcw %0; ldmxcsr %1" : : "m"(x87Control), "m"(mxcsr) : "memory");
    return true;
  }
};

constexpr const char* exceptionNames[] = {"invalid",  "denormal",  "divide-by-zero",
                                          "overflow", "underflow", "inexact"};

// The arguments, with the bits of a NaN, since a signalling one traps where a quiet one may not.
std::string argumentsText(const Function& f, const Arguments& x) {
  std::string text;
  for (int part = 0; part < f.argumentCount(); ++part) {
    char buffer[40];
    if (std::isnan(x[part]))
      std::snprintf(buffer, sizeof buffer, "NaN 0x%016llx",
                    (unsigned long long)std::bit_cast<uint64_t>(x[part]));
    else
      std::snprintf(buffer, sizeof buffer, "%a", x[part]);
    text += (part == 0 ? "" : ", ") + std::string(buffer);
  }
  return text;
}

// The arguments of the first trap, alone if one traps alone; or empty.
std::string firstTrap(TrapCatcher& catcher, const Function& f, const Samples& samples,
                      Environment environment) {
  constexpr size_t Run = 16;  // a call: blocks and a tail
  for (size_t first = 0; first < samples.size(); first += Run) {
    const std::span run = std::span(samples).subspan(first, std::min(Run, samples.size() - first));
    Buffers buffers(f, run);
    if (!catcher.traps(environment, f, buffers, run.size())) continue;
    for (const Arguments& x : run) {
      Buffers one(f, std::span(&x, 1));
      if (catcher.traps(environment, f, one, 1)) return argumentsText(f, x);
    }
    return "an element of a run";
  }
  return "";
}

TEST_P(Traps, OnlyWhereTheFamilySays) {
  const unsigned mayTrap = settingOf(f, familyOf(f).traps, 0u);
  Samples samples = hostileSamples(f, 320);
  const Samples broad = broadSamples(f, scaled(64));
  samples.insert(samples.end(), broad.begin(), broad.end());

  // Where invalid traps only for a signalling NaN, it must not trap for the other arguments.
  Samples quiet = samples;
  std::erase_if(quiet, [&](const Arguments& x) {
    for (int part = 0; part < f.argumentCount(); ++part)
      if (std::isnan(x[part]) && (std::bit_cast<uint64_t>(x[part]) & 0x0008000000000000) == 0) return true;
    return false;
  });

  TrapCatcher catcher;
  for (int bit = 0; bit < 6; ++bit) {
    if (mayTrap & (1u << bit)) continue;
    const bool onlySignalling = bit == 0 && (mayTrap & SignallingInvalid);
    for (Environment unmasked : everyMode) {
      unmasked.mxcsr &= ~(0x80u << bit);
      if (const std::string culprit = firstTrap(catcher, f, onlySignalling ? quiet : samples, unmasked);
          !culprit.empty()) {
        ADD_FAILURE() << "traps on " << exceptionNames[bit] << " at " << culprit << std::hex << " with MXCSR "
                      << unmasked.mxcsr;
        break;
      }
    }
  }

  // All six unmasked, and all but inexact: a name that may trap on none of them traps nowhere.
  for (const uint32_t mxcsr : {0x0000u, 0x1000u}) {
    const unsigned unmasked = ~mxcsr >> 7 & EverySseException;
    if (mayTrap & unmasked) continue;
    if (const std::string culprit = firstTrap(catcher, f, samples, {.mxcsr = mxcsr}); !culprit.empty())
      ADD_FAILURE() << "traps at " << culprit << std::hex << " with MXCSR " << mxcsr;
  }

  // No name lets an x87 exception through, whatever the caller unmasks there.
  if (const std::string culprit = firstTrap(catcher, f, samples, {.x87Control = 0x240}); !culprit.empty())
    ADD_FAILURE() << "traps at " << culprit << " with the x87 exceptions unmasked";
}

}  // namespace
}  // namespace harness
