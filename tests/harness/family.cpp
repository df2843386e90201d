/*
 * Keeps the registered family descriptions, finds the one for a function, turns command-line words
 * into a selector, and draws the random arguments.
 */
#include "harness/family.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace harness {
namespace {

// Built on first use, because descriptions in other files register during static initialisation,
// whose order across files is not fixed. Adding to the end of a deque leaves references to its
// elements valid.
std::deque<Family>& families() {
  static std::deque<Family> all;
  return all;
}

}  // namespace

Describe::Describe(Family family) { families().push_back(std::move(family)); }

const Family& familyOf(const Function& f) {
  for (const Family& family : families()) {
    // The name alone is not enough: Sin is described once for real and once for complex types.
    if (f.family == family.name && f.isIn(family.types)) return family;
  }
  throw std::runtime_error("tests/families/ does not describe " + f.name);
}

std::string selectorOf(std::span<char* const> words) {
  std::string selector;
  for (const Function& f : functions()) {
    const auto chooses = [&](std::string_view word) {
      return f.isIn(word) || word == "mths" + f.name || word == familyOf(f).folder;
    };
    if (words.empty() || std::ranges::any_of(words, chooses)) selector += f.name + " ";
  }
  return selector;
}

double Random::uniform(double low, double high) {
  const long double fraction = engine() * 0x1p-64L;
  return double(low * (1 - fraction) + high * fraction);
}

double Random::binades(int first, int last) {
  const int exponent = first + below(last - first + 1);
  const int bits = single ? 23 : 52;
  return std::ldexp(1 + std::ldexp(double(engine() >> (64 - bits)), -bits), exponent);
}

double Random::anyFinite() {
  const double magnitude = single ? binades(-149, 127) : binades(-1074, 1023);
  return sign() * magnitude;
}

double Random::near(double x) {
  const int bits = single ? 23 : 52;
  const double offset = uniform(-1, 1);
  // Either at most 2^(2 - bits) of x away, which is 4 ulps for the double 1, or up to a random
  // power of two from 2^-1 to 2^-bits. Zero stays zero.
  return x + x * std::ldexp(offset, below(2) ? 2 - bits : -1 - below(bits));
}

}  // namespace harness
