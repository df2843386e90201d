from fitting import interpolate
from tablegen import mp, mpf, power_of_two_near, split, table, to_bits, to_double, to_float, write


def regular_tangent(j, steps, has_pole):
    """The Taylor coefficients of tan(a + r) at a = j pi/steps, without 1/(pi/2 - a - r) if `has_pole`."""
    terms = range(24)
    if 2 * j == steps:  # 1/r - cot r
        return [2 * mp.zeta(n + 1) / mp.pi ** (n + 1) if n % 2 else mpf(0) for n in terms]
    c = [mp.sinpi(mpf(j) / steps) / mp.cospi(mpf(j) / steps)]
    for n in terms[1:]:  # tan' = 1 + tan^2
        c.append(((n == 1) + mp.fdot(c, c[::-1])) / n)
    distance = mp.pi * (steps // 2 - j) / steps
    return [c[n] - has_pole / distance ** (n + 1) for n in terms]


def fitted_tangent_rows(steps, degree, rounded):
    reach = mp.pi / (2 * steps)
    for j in range(steps):
        has_pole = int(steps <= 4 * j < 3 * steps)
        value, slope, *rest = regular_tangent(j, steps, has_pole)
        fit = interpolate(lambda r: mp.polyval(rest[::-1], r), -reach, reach, degree - 2)
        yield (split(mp.pi * (steps // 2 - j) / steps, rounded, rounded) + [has_pole] +
               split(value, rounded, rounded) +
               split(slope, power_of_two_near, rounded) + [mp.chop(q, 1e-60) for q in fit])


def taylor_tangent_rows():
    for j in range(32):
        has_pole = int(9 <= j <= 23)
        value, slope, *rest = regular_tangent(j, 32, has_pole)
        slope_high = 0 if has_pole else power_of_two_near(slope)
        yield ([has_pole] + split(value, lambda t: to_bits(t, 40), to_double) +
               [slope_high, slope - slope_high] + rest[:14])


write(
    table("TanTable128f", "float", fitted_tangent_rows(128, 4, to_float),
          """tan(j pi/128 + r) = p/(c - r) + t + s r + q2 r^2 + q3 r^3 + q4 r^4 for |r| <= pi/256, where c is
          the distance to the pole and p is 1 near it, else 0. A row is c (high, low), p, t (high, low), s (a
          power of two, the rest), q2, q3, q4."""),
    table("TanTable256d", "double", fitted_tangent_rows(256, 7, to_double),
          "The same for tan(j pi/256 + r) and |r| <= pi/512, up to q7."),
    table("TanTable32d", "double", taylor_tangent_rows(),
          """The Taylor series of tan(j pi/32 + r), without its pole where p is 1. A row is p, c0 (40 bits,
          the rest), c1 (a power of two or zero, the rest), c2, ..., c15."""),
)
