/*
 * Generates the arguments on which functions are tried, from ordinary values to boundaries, known
 * hard cases and NaNs. The generators draw parts through element, which rounds them to the
 * function's format, and take ranges and special points from its family. Draws come from one
 * seeded generator in sequence, so a seed reproduces its samples, and an added draw changes those
 * after it. Where a function takes one scalar per call, shareScalars evens the scalars out
 * afterwards, so that evaluate can keep long runs together. Broad and edge samples end up finite,
 * while hostile ones keep their infinities and NaNs.
 */
#include "harness/samples.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace harness {
namespace {

Random randomFor(const Function& f, uint64_t seed) { return {std::mt19937_64(seed), f.isSingle()}; }

double everyday(const Family& family, int part, Random& random) {
  // Parts beyond the last range reuse it: with two ranges, part 3 takes the second. The family
  // must give at least one.
  const auto [low, high] = family.everyday[std::min<size_t>(part, family.everyday.size() - 1)];
  return random.uniform(low, high);
}

std::vector<double> landmarks(const Function& f) {
  const Family& family = familyOf(f);
  std::vector<double> points = f.isSingle() ? family.thresholds32 : family.thresholds64;
  // Just above the smallest normal number, where a formula that scales x by a little less than 1 gives a
  // subnormal number, which flush-to-zero turns into 0.
  if (f.isSingle()) {
    points.insert(points.end(), {0, FLT_MIN, FLT_MIN * (1 + 0x1p-16), 1, FLT_MAX});
  } else {
    points.insert(points.end(), {0, DBL_MIN, DBL_MIN * (1 + 0x1p-16), 1, DBL_MAX});
  }
  return points;
}

double stepped(const Function& f, double x, int ulps) {
  const float toward = ulps > 0 ? Inf : -Inf;
  // Steps in the spacing of the function's own format. One step up from the largest finite number
  // gives infinity, which edgeSamples drops later.
  for (int i = 0; i < std::abs(ulps); ++i) {
    x = f.isSingle() ? std::nextafterf(x, toward) : std::nextafter(x, double(toward));
  }
  return x;
}

// One element, from a function that draws part i.
template <class Draw>
Arguments element(const Function& f, Draw draw) {
  Arguments x = {};
  for (int i = 0; i < f.argumentCount(); ++i) x[i] = draw(i);
  return roundedFor(f, x);
}

// Powx is called with one exponent for a whole array: give each run of elements that of its first.
void shareScalars(const Function& f, Samples& samples, size_t run) {
  if (f.shape != Shape::InputAndScalar) return;
  for (size_t i = 0; i < samples.size(); ++i) {
    for (int part = f.sourceParts(); part < f.argumentCount(); ++part) {
      // With runs of 19, element 40 takes the scalar of element 38, the first of its run.
      samples[i][part] = samples[i - i % run][part];
    }
  }
}

void dropNonFinite(Samples& samples) {
  std::erase_if(samples, [](const Arguments& x) {
    return !std::ranges::all_of(x, [](double part) { return std::isfinite(part); });
  });
}

}  // namespace

int scaled(int count) {
  const char* share = std::getenv("MTHVM_SAMPLE_SHARE");
  // Rounding up keeps at least one sample for a positive count and share: 50 at a share of 0.25
  // gives 13.
  return share ? std::ceil(count * std::atof(share)) : count;
}

Arguments roundedFor(const Function& f, Arguments x) {
  for (double& part : x) {
    // NaNs are left alone because the conversion to float would quiet a signalling one.
    if (f.isSingle() && !std::isnan(part)) part = float(part);
  }
  return x;
}

Samples everydaySamples(const Function& f, int count, uint64_t seed) {
  const Family& family = familyOf(f);
  Random random = randomFor(f, seed);
  Samples samples(count);
  for (Arguments& x : samples) x = element(f, [&](int part) { return everyday(family, part, random); });
  shareScalars(f, samples, count);
  return samples;
}

Samples broadSamples(const Function& f, int count, uint64_t seed) {
  const Family& family = familyOf(f);
  const std::vector<double> points = landmarks(f);
  Random random = randomFor(f, seed);
  Samples samples;
  // Each stretch adds count elements. The draw gets the element's index as well as the part, so it
  // can vary along the stretch.
  const auto stretch = [&](auto draw) {
    for (int i = 0; i < count; ++i) samples.push_back(element(f, [&](int part) { return draw(i, part); }));
  };
  const auto withSign = [&](double x) { return random.sign() * x; };
  const auto moderate = [&] { return withSign(random.binades(-30, 12)); };
  const auto landmark = [&] { return withSign(random.near(points[random.below(points.size())])); };

  stretch([&](int, int part) { return everyday(family, part, random); });
  stretch([&](int, int) { return moderate(); });

  // The binades in order, so that whole blocks lie within one range. Other parts are of any size, then of
  // like size.
  const int lowest = f.isSingle() ? -149 : -1074, binades = f.isSingle() ? 277 : 2098;
  const auto climbing = [&](int i, int spread) {
    // Spreads the exponents evenly over the format: for floats and a count of 1000, i = 500 gives
    // -149 + 138 = -11, and i = 999 gives 127. The product needs 64 bits, since for doubles it
    // outgrows an int after about a million samples.
    const int exponent = lowest + int64_t(i) * binades / count;
    return random.binades(exponent - spread, exponent + spread);
  };
  stretch([&](int i, int part) { return part == 0 ? climbing(i, 0) : random.anyFinite(); });
  stretch([&](int i, int part) { return part == 0 ? -climbing(i, 0) : withSign(climbing(i, 3)); });

  stretch([&](int i, int part) {
    // The part that must be a landmark rotates with i, so each argument gets its turn. Half of the
    // other parts, on average, are of moderate size.
    if (part == i % f.argumentCount()) return landmark();
    const int kind = random.below(4);
    return kind == 0 ? landmark() : kind == 1 ? random.anyFinite() : moderate();
  });
  // Done before the hard cases are added, because those need their own scalars to stay hard.
  shareScalars(f, samples, 19);

  for (int i = 0; family.hard && i < count; ++i) samples.push_back(roundedFor(f, family.hard(random)));
  // Whole runs are appended, so the total may pass the end by part of a run. A run must not be
  // empty, or the loop would make no progress.
  for (const size_t end = samples.size() + count; family.hardRun && samples.size() < end;) {
    for (const Arguments& x : family.hardRun(random)) samples.push_back(roundedFor(f, x));
  }
  dropNonFinite(samples);
  return samples;
}

// Each line of the file is a name and its arguments.
Samples worstCaseSamples(const Function& f) {
  Samples samples;
  std::ifstream file(MTHVM_ROOT "/tests/worst_cases.txt");
  for (std::string line, word; std::getline(file, line);) {
    // The closing underscore keeps "32f" from also matching the lines of "32fc".
    if (!line.starts_with(f.family + "_" + f.type + "_")) continue;
    std::istringstream words(line.substr(line.find(' ')));
    // The part number is ignored because element asks for the parts in order, as the words stand
    // in the line. strtod also reads hexadecimal numbers.
    samples.push_back(element(f, [&](int) { return words >> word, std::strtod(word.c_str(), nullptr); }));
  }
  return samples;
}

Samples edgeSamples(const Function& f) {
  const Family& family = familyOf(f);
  Random random = randomFor(f, 1);
  Samples samples;
  for (int at = 0; at < f.argumentCount(); ++at) {
    for (const double point : landmarks(f)) {
      for (const int sign : {1, -1}) {
        // Five neighbours of each point under both signs make ten elements per landmark and
        // argument. For the landmark 0, the negative sign gives -0.
        for (int ulps = -2; ulps <= 2; ++ulps) {
          const double x = stepped(f, sign * point, ulps);
          samples.push_back(
              element(f, [&](int part) { return part == at ? x : everyday(family, part, random); }));
        }
      }
    }
  }
  const Samples known = worstCaseSamples(f);
  samples.insert(samples.end(), known.begin(), known.end());
  dropNonFinite(samples);
  return samples;
}

Samples hostileSamples(const Function& f, int count, uint64_t seed) {
  const Family& family = familyOf(f);
  Random random = randomFor(f, seed);
  const double tiny = f.isSingle() ? FLT_TRUE_MIN : DBL_TRUE_MIN, huge = f.isSingle() ? FLT_MAX : DBL_MAX;
  const double odd[] = {0.0, -0.0, Inf,  -Inf,  NaN,  SignallingNaN, DefaultNaN,
                        1,   -1,   tiny, -tiny, huge, -huge};

  Samples samples(count);
  int calm = 0;  // now and then a stretch long enough for an ordinary block
  for (Arguments& x : samples) {
    if (random.below(40) == 0) calm = 20;
    // A calm stretch covers this element and the next 19, unless it is renewed on the way. Outside
    // it, kinds 0 and 1 stay everyday, 2 takes a listed case if there is one, 3 draws any finite
    // numbers, and 4 replaces each part by an odd value two times in three.
    const int kind = calm-- > 0 ? 0 : random.below(5);
    x = element(f, [&](int part) { return everyday(family, part, random); });
    if (kind == 2 && !family.cases.empty()) x = family.cases[random.below(family.cases.size())].arguments;
    for (int part = 0; part < f.argumentCount(); ++part) {
      if (kind == 3) x[part] = random.anyFinite();
      if (kind == 4 && random.below(3) != 0) x[part] = odd[random.below(std::size(odd))];
    }
    x = roundedFor(f, x);
  }
  shareScalars(f, samples, count);
  return samples;
}

}  // namespace harness
