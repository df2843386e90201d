// The square root of an extended number, inline: its callers take several per element, and a call would
// return the root in integer registers, through memory the x87 unit must wait for.
#pragma once

#include "complex_core/series.h"
#include "kernel/inv_sqrt_seed_tables.h"

namespace mthvm::ext {

// With x = 4^h * m and a seed r close to 1/sqrt(m): sqrt(m) = r m (1 + t)^(-1/2), where t = m r^2 - 1.
[[gnu::always_inline]] inline Extended squareRoot(Extended x) {
  constexpr Extended binomial[] = {-1.0L / 2,    3.0L / 8,      -5.0L / 16,    35.0L / 128,
                                   -63.0L / 256, 231.0L / 1024, -429.0L / 2048};
  if (!(x > 0 && x < Infinity)) [[unlikely]]
    return x >= 0 ? x : invalid(x);

  const Binade binade(x);
  const int odd = binade.exponent & 1;
  const Extended m = binade.scaled(x) * (1 + odd);
  const int nearestRow = (binade.fraction + (uint64_t(1) << 54)) >> 55;
  const Extended r = toExtended(InvSqrtSeedTable[256 * odd + nearestRow]);

  const auto [high, low] = splitRounded(m, 0x1p22L + 1);
  const Extended t = m * (r * r) - 1;
  return r * (high + (low + m * (t * ascending(t, binomial)))) * extendedPowerOfTwo(binade.exponent >> 1);
}

}  // namespace mthvm::ext
