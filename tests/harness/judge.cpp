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

    const long double exact = std::clamp(trial.exact[i], -end, end);
    long double size = std::max(std::abs(exact), smallest);
    const long double other = f.destinationParts() == 2 ? std::abs(trial.exact[1 - i]) : 0;
    if (other > std::abs(trial.exact[i])) size = std::max(size, other);
    if (size == end) size /= 2;
    const long double ulp = std::ldexp(1.0L, std::min(std::ilogb(size), 4096) - (f.isSingle() ? 23 : 52));

    const long double distance = std::abs(std::clamp<long double>(y[i], -end, end) - exact);
    worst = std::max(worst, (distance - (flushes ? 4 * smallest : 0)) / ulp);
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
