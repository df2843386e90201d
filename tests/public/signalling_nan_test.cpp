// A signalling NaN in any argument or part comes back quiet, as IEEE 754 arithmetic gives it, unless the
// header says that the name hands it on; the family then says for which arguments, and there every NaN of
// the result is one of the arguments, bit for bit.

#include <algorithm>
#include <cfloat>

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

SUITE_OVER_EACH_NAME(SignallingNaNs);

bool signals(double x) { return x != x && !(std::bit_cast<uint64_t>(x) & 0x0008000000000000); }

// Whether y is one of the arguments, the sign apart (Conj turns it).
bool isAnArgument(double y, const Arguments& x) {
  const auto magnitude = [](double v) { return std::bit_cast<uint64_t>(v) << 1; };
  return std::ranges::any_of(x, [&](double part) { return magnitude(part) == magnitude(y); });
}

// A signalling NaN of either sign in one argument or part, and the others all alike: ordinary numbers,
// the ends of the format, infinities, zeros and NaNs.
Samples signallingSamples(const Function& f) {
  const double huge = f.isSingle() ? FLT_MAX : DBL_MAX, tiny = f.isSingle() ? FLT_TRUE_MIN : DBL_TRUE_MIN;
  const double others[] = {0.0, -0.0, 1,   -1,   0.5,   2,    -3,    0.75,          100,           -100,
                           Inf, -Inf, NaN, huge, -huge, tiny, -tiny, SignallingNaN, -SignallingNaN};
  Samples samples;
  for (int at = 0; at < f.argumentCount(); ++at) {
    for (const double nan : {SignallingNaN, -SignallingNaN}) {
      for (const double other : others) {
        Arguments x = {};
        for (int part = 0; part < f.argumentCount(); ++part) x[part] = part == at ? nan : other;
        samples.push_back(roundedFor(f, x));
      }
    }
  }
  return samples;
}

// Every mode of MXCSR, each with the x87 word that rounds alike; then MXCSR's nearest and a directed mode
// beside x87 words that a caller may have loaded: 64 bits as a Linux thread starts, 24 bits, a mode that
// differs from MXCSR's, and every x87 exception unmasked. A NaN that passes through the x87 unit must come
// out quiet under all of them.
std::vector<Environment> callersStates() {
  std::vector<Environment> states(std::begin(everyMode), std::end(everyMode));
  for (const uint32_t mxcsr : {0x1F80u, 0x3F80u, 0x9FC0u}) {
    for (const uint16_t x87 : {0x37F, 0x07F, 0x67F, 0xA7F, 0xE7F, 0xF7F, 0x240, 0x040, 0x360})
      states.push_back({mxcsr, x87});
  }
  return states;
}

// Each element fills an array, in every state above, so that blocks and the tail both see it; then it
// stands alone among everyday neighbours at each place of two blocks.
TEST_P(SignallingNaNs, ComeBackQuietUnlessTheHeaderSaysOtherwise) {
  constexpr int length = 19;
  const Where handsOn = settingOf<Where>(f, familyOf(f).passSignallingNaNs, nullptr);
  const Samples everyday = everydaySamples(f, length);
  const std::vector<Environment> states = callersStates();
  for (const Arguments& x : signallingSamples(f)) {
    for (int place = -1; place < length; ++place) {
      // Powx takes one exponent for the whole array, so its neighbours are copies.
      Samples samples = place < 0 || f.shape == Shape::InputAndScalar ? Samples(length, x) : everyday;
      const int at = std::max(place, 0);
      samples[at] = x;
      for (const Environment environment : place < 0 ? std::span(states) : std::span(states).first(1)) {
        const Results y = evaluate(f, samples, environment).results[at];
        for (int i = 0; i < f.resultCount(); ++i) {
          const bool handedOn = handsOn && handsOn(x);
          ASSERT_TRUE(handedOn ? y[i] == y[i] || isAnArgument(y[i], x) : !signals(y[i]))
              << describe(f, x, y, environment) << ": part " << i << " has the bits 0x" << std::hex
              << std::bit_cast<uint64_t>(y[i]) << (handedOn ? ", not a NaN argument's" : ", a signalling NaN")
              << ", at place " << std::dec << place << std::hex << ", x87 " << environment.x87Control;
        }
      }
    }
  }
}

}  // namespace
}  // namespace harness
