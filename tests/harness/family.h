// What the tests and the benchmark know of a family. The files in families/ hold one such description for
// each; every test in public/ then covers the family's names by itself.
#pragma once

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "harness/reference.h"

namespace harness {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();  // as a result: any quiet NaN
// As a result these three must match bit for bit. Their payloads fit a float.
constexpr double DefaultNaN = std::bit_cast<double>(0xFFF8000000000000);
constexpr double SignallingNaN = std::bit_cast<double>(0x7FF4000020000000);
constexpr double QuietedNaN = std::bit_cast<double>(0x7FFC000020000000);
// As a result: whatever is within the name's bound of the true value.
constexpr double Close = 0x1.5ca1ab1ep-999;

struct Interval {
  double low, high;
};

// A setting for the names that a selector (Function::isIn) chooses. The first that fits counts.
template <class T>
struct For {
  const char* names;
  T value;
};

// The forms of the MXCSR guard.
enum class Guard { Standard, FlagsOnly, ExactRestore, Untouched };

// SSE exceptions, as their flags in MXCSR; the masks lie 7 bits higher.
enum SseException : unsigned {
  Invalid = 0x01,
  Denormal = 0x02,
  DivideByZero = 0x04,
  Overflow = 0x08,
  Underflow = 0x10,
  Inexact = 0x20,
  EverySseException = 0x3F,
  SignallingInvalid = 0x40  // invalid, but only where an argument is a signalling NaN
};

// A special value: the results bit for bit, and the status. Both are rounded to the names' precision.
struct Case {
  const char* names;
  Arguments arguments;
  Results results;
  Status status = StatusNoError;
  std::span<const Environment> environments = {everyMode, 1};  // or everyRounding, everyMode, only<...>
};

template <Environment E>
constexpr Environment only[] = {E};

// A number that the arguments of an element determine, such as |Im z|, and arguments at which it has a
// value; `other` fills the rest of them, and `at` may shape it to fit.
struct Measure {
  double (*of)(const Arguments&);
  Arguments (*at)(double value, double other);
};

constexpr Measure realPart = {[](const Arguments& x) { return x[0]; },
                              [](double value, double other) {
                                return Arguments{value, other};
                              }};
constexpr Measure realMagnitude = {[](const Arguments& x) { return std::abs(x[0]); },
                                   [](double value, double other) {
                                     return Arguments{value, other};
                                   }};
constexpr Measure imaginaryMagnitude = {[](const Arguments& x) { return std::abs(x[1]); },
                                        [](double value, double other) {
                                          return Arguments{other, value};
                                        }};

// Where |x| is large, the imaginary part of tanh(x + iy) is 2 sin 2y e^(-2|x|), which is subnormal as a
// double for |x| - ln|sin 2y|/2 from 1023 ln 2/2 = 354.5448 to 1076 ln 2/2 = 372.9138: this measure is that
// difference. Large is the part that plays x, the imaginary one for tan z = -i tanh iz.
template <int Large>
constexpr Measure tanhBand = {[](const Arguments& z) {
                                return std::abs(z[Large]) -
                                       std::log(std::abs(std::sin(2 * z[1 - Large]))) / 2;
                              },
                              [](double value, double other) {
                                Arguments z = {};
                                z[Large] = value + std::log(std::abs(std::sin(2 * other))) / 2;
                                z[1 - Large] = other;
                                return z;
                              }};

// Where some of the exceptions that a name may trap on can trap: only where the measure lies in `where`,
// ends included, or in the interval of another limit on the same exception. The test tries every finite
// nonzero end from both sides: outside, up to half its magnitude away, nothing may trap; inside, up to
// `reach` away (by default also half its magnitude), each exception must trap at least once.
struct TrapLimit {
  unsigned exceptions;
  Measure measure;
  Interval where;
  double reach = 0;
};

// Which arguments of a name a rule covers.
using Where = bool (*)(const Arguments&);
constexpr Where always = [](const Arguments&) { return true; };

// Where an overflow is an infinity, and where the largest finite number: rounding up or to nearest, or down
// or toward zero, for a positive result; the other way round for a negative one.
constexpr Environment upwardOrNearest[] = {{}, RoundingUp, FlushToZero, DenormalsAreZero, {0x9FC0}};
constexpr Environment downwardOrTruncating[] = {RoundingDown, RoundingTowardZero};
constexpr Environment downwardOrNearest[] = {{}, RoundingDown, FlushToZero, DenormalsAreZero, {0x9FC0}};
constexpr Environment upwardOrTruncating[] = {RoundingUp, RoundingTowardZero};

// A mode of MXCSR with the x87 unit left rounding to nearest, as a Windows thread starts.
template <uint32_t Mxcsr>
constexpr Environment withNearestX87[] = {{Mxcsr}};

// Seeded random numbers for one precision.
struct Random {
  std::mt19937_64 engine;
  bool single;

  int below(int count) { return engine() % count; }
  double sign() { return below(2) ? 1 : -1; }
  double uniform(double low, double high);
  double binades(int first, int last);  // positive, with an exponent drawn evenly from first to last
  double anyFinite();                   // either sign, and every binade as likely, also the subnormal ones
  double near(double x);                // some ulps from x, or at a relative distance 2^-k
};

// One result to be judged.
struct Trial {
  const Function& function;
  Environment environment;
  Arguments arguments;
  Exact exact;
};

struct Family {
  const char* name;
  const char* types;   // a selector: real and complex types are described apart
  const char* folder;  // of src/

  Reference reference;
  // Of a function of one float: its results in double, for the sweep over all floats.
  std::array<double (*)(double), 2> quick;

  // Where users' arguments lie, for each real number of an element; the last interval serves the rest.
  std::vector<Interval> everyday;
  // Where a kernel changes its path or the function its behaviour. Both signs are tried.
  std::vector<double> thresholds32, thresholds64;
  // Draws arguments that are hard for this family, such as ones that cancel.
  std::function<Arguments(Random&)> hard;
  // Draws hard arguments that are to stand side by side and fill a block, such as ones with one exponent.
  std::function<std::vector<Arguments>(Random&)> hardRun;

  // Bounds in ulps that differ from the level's.
  std::vector<For<double>> bounds;
  // Where the bound depends on the arguments: returns the one for this trial, given the usual one. Inf
  // stands for arguments that the header documents as out of range.
  std::function<double(const Trial&, double usual)> allowance;

  std::vector<For<Guard>> guards;    // other than Standard
  std::vector<For<unsigned>> traps;  // the SseExceptions that may trap when the caller unmasks them
  std::vector<For<std::vector<TrapLimit>>> trapLimits;  // and where, for those that cannot trap anywhere
  std::vector<For<const char*>> nameTexts;              // other than the empty text
  const char* positional = "";         // the names whose results may depend on their neighbours
  const char* followsX87 = "";         // and on the rounding and precision of the x87 control word
  const char* reportsOutOfOrder = "";  // the names that do not report a block in index order
  // The names that hand a signalling NaN argument on as it is, as the header says, and for which
  // arguments. Every other name returns it quiet.
  std::vector<For<Where>> passSignallingNaNs;
  std::vector<Status> warnings;  // all that it can return
  std::vector<Case> cases;
};

// const Describe exp({.name = "Exp", ...}); at namespace scope.
struct Describe {
  explicit Describe(Family family);
};

const Family& familyOf(const Function&);

// The selector for the words of a command line: selectors, whole names, or folders. No words select all.
std::string selectorOf(std::span<char* const> words);

template <class T>
T settingOf(const Function& f, const std::vector<For<T>>& settings, T otherwise) {
  for (const auto& [names, value] : settings) {
    if (f.isIn(names)) return value;
  }
  return otherwise;
}

}  // namespace harness
