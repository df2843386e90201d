#include "harness/judge.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace harness {
namespace {

double levelBound(const Function& f) {
  if (f.level == "A24" || f.level == "A53") return 1;
  if (f.level == "A21" || f.level == "A50") return 8;
  if (f.level == "A11") return 0x1p13;
  if (f.level == "A26") return 0x1p27;
  return 0;
}

bool isWithinAllowance(const Trial& trial, const Results& y) {
  return errorOf(trial, y) <= allowanceOf(trial);
}

// Whether the mode rounds a result of this sign toward zero.
bool roundsTowardZero(Environment environment, long double sign) {
  const int mode = environment.mxcsr >> 13 & 3;  // nearest, down, up, toward zero
  return mode == 3 || mode == (sign > 0 ? 1 : 2);
}

// What no bound excuses, in any mode, in a function of one argument. An exact zero has the sign that
// IEEE 754 gives it, the reference's, and a real result that underflows to zero the sign of its true value.
// A finite real result is never an infinity where the mode rounds it toward zero; the largest finite number
// is what such a mode gives.
bool breaksAnExactRule(const Trial& trial, int i, double y) {
  const Function& f = trial.function;
  const long double exact = trial.exact[i];
  if (f.sources() != 1) return false;
  if (y == 0 && (exact == 0 || !f.isComplex())) return std::signbit(exact) != std::signbit(y);
  return !f.isComplex() && std::isinf(y) && std::isfinite(exact) && roundsTowardZero(trial.environment, y);
}

// Under flush-to-zero or denormals-are-zero, whether a result may be off by a few of the smallest normal
// numbers. It may where an argument is subnormal, or where a true value so near the subnormal numbers
// could round into them before it is flushed, or in a function of two arguments, whose products may
// underflow on the way. Otherwise a normal argument whose result is normal must not flush to zero.
bool mayLoseTheSmallest(const Trial& trial, long double exact, double y) {
  const Function& f = trial.function;
  if (f.sources() != 1) return true;
  const long double smallest = f.isSingle() ? FLT_MIN : DBL_MIN;
  const bool subnormalArgument =
      std::ranges::any_of(std::span(trial.arguments).first(f.argumentCount()),
                          [&](double x) { return x != 0 && std::abs(x) < smallest; });
  const bool nearSubnormal = std::abs(exact) < smallest + 32 * std::ldexp(smallest, f.isSingle() ? -23 : -52);
  return y != 0 || subnormalArgument || nearSubnormal;
}

}  // namespace

double boundOf(const Function& f) { return settingOf(f, familyOf(f).bounds, levelBound(f)); }

double allowanceOf(const Trial& trial) {
  const Function& f = trial.function;
  const double usual = trial.environment.isDefault() ? boundOf(f) : 4 * std::max(boundOf(f), levelBound(f));
  const auto& allowance = familyOf(f).allowance;
  return allowance ? allowance(trial, usual) : usual;
}

double errorOf(const Trial& trial, const Results& y) {
  const Function& f = trial.function;
  const long double end = f.isSingle() ? 0x1p128L : 0x1p1024L, smallest = f.isSingle() ? FLT_MIN : DBL_MIN;
  const bool flushes = trial.environment.flushesToZero() || trial.environment.denormalsAreZero();

  long double worst = 0;
  for (int i = 0; i < f.resultCount(); ++i) {
    if (std::isnan(trial.exact[i]) != std::isnan(y[i])) return Inf;
    if (std::isnan(y[i])) continue;
    if (breaksAnExactRule(trial, i, y[i])) return Inf;

    const long double exact = std::clamp(trial.exact[i], -end, end);
    long double size = std::max(std::abs(exact), smallest);
    const long double other = f.destinationParts() == 2 ? std::abs(trial.exact[1 - i]) : 0;
    if (other > std::abs(trial.exact[i])) size = std::max(size, other);
    if (size == end) size /= 2;
    const long double ulp = std::ldexp(1.0L, std::min(std::ilogb(size), 4096) - (f.isSingle() ? 23 : 52));

    const long double distance = std::abs(std::clamp<long double>(y[i], -end, end) - exact);
    const bool free = flushes && mayLoseTheSmallest(trial, exact, y[i]);
    worst = std::max(worst, (distance - (free ? 4 * smallest : 0)) / ulp);
  }
  return double(worst);
}

bool isAcceptable(const Trial& trial, const Results& y) {
  if (isWithinAllowance(trial, y)) return true;
  if (!trial.environment.denormalsAreZero()) return false;

  const Function& f = trial.function;
  for (int zeroed = 1; zeroed < 1 << f.argumentCount(); ++zeroed) {
    Arguments x = trial.arguments;
    for (int i = 0; i < f.argumentCount(); ++i) {
      if (zeroed >> i & 1 && std::abs(x[i]) < (f.isSingle() ? FLT_MIN : DBL_MIN)) x[i] *= 0.0;
    }
    if (x != trial.arguments && isWithinAllowance({f, trial.environment, x, familyOf(f).reference(x)}, y)) {
      return true;
    }
  }
  return false;
}

}  // namespace harness
