// A caller that unmasks an SSE exception sees a trap only where the family's names say they may trap.

#include <setjmp.h>
#include <signal.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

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

  // Whether an unmasked SSE exception traps at all: an emulator may deliver none.
  bool seesTraps() {
    if (sigsetjmp(landing, 1) == 0) {
      const uint32_t divideByZeroUnmasked = mxcsr & ~0x200u;
      float x = 1;
      const float zero = 0;
      asm volatile("ldmxcsr %1; divss %2, %0; ldmxcsr %3"
                   : "+x"(x)
                   : "m"(divideByZeroUnmasked), "x"(zero), "m"(mxcsr)
                   : "memory");
      return false;
    }
    asm volatile("fninit; fldcw %0; ldmxcsr %1" : : "m"(x87Control), "m"(mxcsr) : "memory");
    return true;
  }
};

// Why a test that looks for traps is skipped where an unmasked SSE exception does not trap. No x87 one does
// then either, as under qemu-i386.
constexpr const char* trapsNeverArrive =
    "an unmasked exception does not trap here, as under an emulator, so no trap can be seen or missed";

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

// Tiny parts beside ordinary ones, where a square or a product of a step can be subnormal.
Samples tinySamples(const Function& f) {
  const double normal = f.isSingle() ? 0x1p-126 : 0x1p-1022;
  const double tiny[] = {0x1p-60, 0x1.5p-50, 0x1p-40, 0x1.3p-30, 0x1p-20, normal, 1.5 * normal};
  const double ordinary[] = {0.0, 1, -0.75, 3, 0x1p-30};
  Samples samples;
  for (int part = 0; part < f.argumentCount(); ++part) {
    for (const double t : tiny) {
      for (const double o : ordinary) {
        Arguments x;
        x.fill(o);
        x[part] = t;
        samples.push_back(roundedFor(f, x));
        x[part] = -t;
        samples.push_back(roundedFor(f, x));
      }
    }
  }
  return samples;
}

// Arguments of every kind, the thresholds, and tiny parts.
Samples allKinds(const Function& f) {
  Samples samples = hostileSamples(f, 320);
  for (const Samples& more : {broadSamples(f, scaled(64)), edgeSamples(f), tinySamples(f)})
    samples.insert(samples.end(), more.begin(), more.end());
  return samples;
}

TEST_P(Traps, OnlyWhereTheFamilySays) {
  TrapCatcher catcher;
  if (!catcher.seesTraps()) GTEST_SKIP() << trapsNeverArrive;
  const unsigned mayTrap = settingOf(f, familyOf(f).traps, 0u);
  const Samples samples = allKinds(f);

  // Where invalid traps only for a signalling NaN, it must not trap for the other arguments.
  Samples quiet = samples;
  std::erase_if(quiet, [&](const Arguments& x) {
    for (int part = 0; part < f.argumentCount(); ++part)
      if (std::isnan(x[part]) && (std::bit_cast<uint64_t>(x[part]) & 0x0008000000000000) == 0) return true;
    return false;
  });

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

// Whether the limits let the exception trap at x.
bool mayTrapAt(std::span<const TrapLimit> limits, unsigned exception, const Arguments& x) {
  return std::ranges::any_of(limits, [&](const TrapLimit& limit) {
    const double m = limit.measure.of(x);
    return (limit.exceptions & exception) && limit.where.low <= m && m <= limit.where.high;
  });
}

// The values of a measure from an edge into one direction: next to it, then in even steps as far as `reach`.
std::vector<double> stepsFrom(double edge, double direction, double reach) {
  std::vector<double> values = {edge};
  for (int k = 60; k >= 1 && std::ldexp(std::abs(edge), -k) < reach; --k)
    values.push_back(edge + direction * std::ldexp(std::abs(edge), -k));
  for (int k = 1; k <= 64; ++k) values.push_back(edge + direction * reach * k / 64);
  return values;
}

// The other parts of the probes: zero, tiny numbers from the subnormal range up, and ordinary ones.
std::vector<double> otherParts(const Function& f) {
  const double subnormal = f.isSingle() ? 0x1p-149 : 0x1p-1074, normal = f.isSingle() ? 0x1p-126 : 0x1p-1022;
  std::vector<double> parts = {0.0,     subnormal,   2 * subnormal, normal,  1.5 * normal, 0x1p-100,
                               0x1p-60, 0x1p-50,     0x1p-40,       0x1p-30, 0x1p-20,      0.5,
                               1,       0.785398185, 1.57079637,    3,       100,          1e10};
  for (size_t i = 0, n = parts.size(); i < n; ++i) parts.push_back(-parts[i]);
  return parts;
}

// The samples with finite parts at which the limits do not let the exception trap.
Samples outsideTheLimits(std::span<const TrapLimit> limits, Samples samples, unsigned exception) {
  std::erase_if(samples, [&](const Arguments& x) {
    return !std::isfinite(x[0]) || !std::isfinite(x[1]) || mayTrapAt(limits, exception, x);
  });
  return samples;
}

// Whether none of the samples traps on the exception, unmasked alone, in any mode; else a failure names
// the first.
bool expectNoTrap(TrapCatcher& catcher, const Function& f, const Samples& samples, unsigned exception,
                  const std::string& where) {
  for (Environment unmasked : everyMode) {
    unmasked.mxcsr &= ~(0x80u << std::countr_zero(exception));
    if (const std::string culprit = firstTrap(catcher, f, samples, unmasked); !culprit.empty()) {
      ADD_FAILURE() << "traps on " << exceptionNames[std::countr_zero(exception)] << " at " << culprit
                    << std::hex << " with MXCSR " << unmasked.mxcsr << ", outside its limits" << where;
      return false;
    }
  }
  return true;
}

std::vector<TrapLimit> trapLimitsOf(const Function& f) {
  return settingOf(f, familyOf(f).trapLimits, std::vector<TrapLimit>{});
}

bool hasTrapLimits(const Function& f) { return !trapLimitsOf(f).empty(); }

// The names with stated limits of where they may trap, with those limits and the exceptions they limit.
struct LimitedTraps : testing::TestWithParam<Function> {
  const Function& f = GetParam();
  const std::vector<TrapLimit> limits = trapLimitsOf(f);
  const unsigned limited = std::accumulate(limits.begin(), limits.end(), 0u,
                                           [](unsigned e, const TrapLimit& l) { return e | l.exceptions; });
  TrapCatcher catcher;

  void SetUp() override {
    if (!catcher.seesTraps()) GTEST_SKIP() << trapsNeverArrive;
  }
};
SUITE_OVER_NAMES_WHERE(LimitedTraps, hasTrapLimits);

// A stated limit of where an exception can trap is where it begins to trap: from outside each end of its
// interval nothing traps, through the bands that lie beyond it, and from inside the exception is seen.
TEST_P(LimitedTraps, WithinTheirLimits) {
  const auto isFinite = [&](const Arguments& x) { return std::isfinite(x[0]) && std::isfinite(x[1]); };

  const Samples samples = allKinds(f);
  for (unsigned bit = 1; bit <= Inexact; bit <<= 1)
    if (limited & bit) expectNoTrap(catcher, f, outsideTheLimits(limits, samples, bit), bit, "");

  for (const TrapLimit& limit : limits) {
    for (const double edge : {limit.where.low, limit.where.high}) {
      if (!std::isfinite(edge) || edge == 0) continue;
      const double inward = edge == limit.where.low ? 1 : -1;
      const double reach = limit.reach != 0 ? limit.reach : std::abs(edge) / 2;
      Samples outside, inside;
      for (const double other : otherParts(f)) {
        for (const double m : stepsFrom(edge, -inward, std::abs(edge) / 2))
          outside.push_back(roundedFor(f, limit.measure.at(m, other)));
        for (const double m : stepsFrom(edge, inward, reach))
          inside.push_back(roundedFor(f, limit.measure.at(m, other)));
      }
      for (unsigned bit = 1; bit <= Inexact; bit <<= 1) {
        if (!(limit.exceptions & bit)) continue;
        std::ostringstream near;
        near << " near " << std::hexfloat << edge;
        expectNoTrap(catcher, f, outsideTheLimits(limits, outside, bit), bit, near.str());

        // Where this limit alone lets it trap.
        Samples beyond;
        std::vector<TrapLimit> rest;
        std::ranges::copy_if(limits, std::back_inserter(rest),
                             [&](const TrapLimit& l) { return &l != &limit; });
        std::ranges::copy_if(inside, std::back_inserter(beyond), [&](const Arguments& x) {
          const double m = limit.measure.of(x);
          return isFinite(x) && limit.where.low <= m && m <= limit.where.high && !mayTrapAt(rest, bit, x);
        });
        const bool seen = std::ranges::any_of(everyMode, [&](Environment unmasked) {
          unmasked.mxcsr &= ~(0x80u << std::countr_zero(bit));
          return !firstTrap(catcher, f, beyond, unmasked).empty();
        });
        EXPECT_TRUE(seen) << "never traps on " << exceptionNames[std::countr_zero(bit)] << " inside its limit"
                          << near.str();
      }
    }
  }
}

// One row of the plane of the two parts: the first in binade `a`, the second in every `step`th binade of
// the type from its least subnormal up. Each pair of binades takes four of the sixteen pairs of the
// significands 1, 1.5, 1.25 and 4/3, which has all its bits, and a pair of signs for each, in turns that
// the neighbouring pairs complete.
Samples planeRow(const Function& f, int a, int least, int greatest, int step) {
  constexpr double significands[] = {1, 1.5, 1.25, 4.0 / 3};
  Samples row;
  for (int b = least; b <= greatest; b += step) {
    const int turn = (a - least + b - least) / step;
    for (int k = 0; k < 4; ++k) {
      const int signs = (k + turn + (b - least) / step) % 4;
      Arguments x = {};
      x[0] = std::ldexp(signs & 1 ? -significands[k] : significands[k], a);
      x[1] = std::ldexp(signs & 2 ? -significands[(k + turn) % 4] : significands[(k + turn) % 4], b);
      row.push_back(roundedFor(f, x));
    }
  }
  return row;
}

// The other tests take the other part from a few rows, between which a band of traps can hide. Here both
// parts go through the binades of the type, every second of a float's and every eighth of a double's, and
// nothing traps outside the limits in any mode.
TEST_P(LimitedTraps, NowhereElseOnThePlane) {
  const int least = f.isSingle() ? -149 : -1074, greatest = f.isSingle() ? 127 : 1023;
  const int step = f.isSingle() ? 2 : 8;  // some 140 or 260 rows, as a call of a double costs less
  for (unsigned bit = 1; bit <= Inexact; bit <<= 1) {
    if (!(limited & bit)) continue;
    for (int a = least; a <= greatest; a += step) {
      if (!expectNoTrap(catcher, f, outsideTheLimits(limits, planeRow(f, a, least, greatest, step), bit), bit,
                        " on the plane"))
        break;
    }
  }
}

}  // namespace
}  // namespace harness
