"""The tables of ErfInv, ErfcInv and CdfNormInv, all fitted to one function: z with erfc(z) = e^-l."""

from functools import partial

from fitting import interpolate
from tablegen import mp, mpf, split, table, to_bits, to_double, to_float, to_multiple, toward_zero, write

mp.prec = 192
ROOT2 = mp.sqrt(2)


def erfc_inverse_of_exp(l):
    """Newton's method on ln erfc, which is concave, from a start above the root."""
    z = mp.sqrt(l)
    while True:
        y = mp.erfc(z)
        step = (mp.ln(y) + l) * y * mp.exp(z * z) * mp.sqrt(mp.pi) / 2
        z += step
        if abs(step) < z * mpf(2) ** -56:  # what is left is about its square
            return z


def ratio(y):
    return erfc_inverse_of_exp(-mp.ln(y)) / (1 - y)


def fits(binades, per_binade, degree):
    """R on each interval of y from 1 down, in powers of u = (y - midpoint)/2^exponent."""
    half = mpf(1) / (2 * per_binade)
    midpoints = [2 - (2 * i + 1) * half for i in range(per_binade)]
    return [interpolate(lambda u: ratio(mp.ldexp(midpoint + u, -1 - binade)), -half, half, degree)
            for binade in range(binades) for midpoint in midpoints]


def times(factor, rows):
    return [[factor * c for c in row] for row in rows]


def with_two_split(rows, c0_bits, c1_bits, rounded):
    def arrange(c0, c1, *rest):
        (high0, low0), (high1, low1) = (split(c, partial(to_bits, count=count), rounded)
                                        for c, count in ((c0, c0_bits), (c1, c1_bits)))
        return [low0, low1, *rest, high0, high1]

    return [arrange(*row) for row in rows]


a11, a21, a24 = fits(24, 16, 1), fits(24, 8, 3), fits(24, 8, 5)
a26, a50, a53 = fits(53, 16, 3), fits(53, 4, 11), fits(53, 4, 14)


def ratio_tables(family, name, factor):
    """All levels but A26, whose layout depends on the family."""
    def about(degree, per_binade):
        return f"""{name} on {per_binade} intervals to a binade, from y = 1 down: c0 to c{degree} of a
            polynomial in u."""

    in_parts = " Stored as c0 low, c1 low, c2 and up, c0 high, c1 high; {}."
    return [
        table(family + "TableA11", "float", times(factor, a11), about(1, 16)),
        table(family + "TableA21", "float", times(factor, a21), about(3, 8)),
        table(family + "TableA24", "float", with_two_split(times(factor, a24), 24, 12, to_float),
              about(5, 8) + in_parts.format("c1 high has 12 bits")),
        table(family + "TableA50", "double", times(factor, a50), about(11, 4)),
        table(family + "TableA53", "double", with_two_split(times(factor, a53), 26, 26, to_double),
              about(14, 4) + in_parts.format("the high parts have 26 bits")),
    ]


def in_absolute_offsets(rows):
    unscaled = [[mp.ldexp(c, power * (1 + k // 16)) for power, c in enumerate(row)]
                for k, row in enumerate(rows)]
    return [row[::-1] for row in unscaled[::-1]] + [[0, 0, 0, mp.sqrt(mp.pi) / 2]]


def logarithm(j):
    reciprocal = to_multiple(1 / (1 + (j + 0.5) / mpf(256)), mpf(2) ** -11)
    short = partial(to_bits, count=21, rounding=toward_zero)
    return [reciprocal] + split(-mp.ln(reciprocal), short, to_double)


def tail_ratio(t):
    return t * erfc_inverse_of_exp(1 / t**2)


tail = [interpolate(lambda w: tail_ratio(mpf(k) / 128 + w), 0, mpf(1) / 128, 12) for k in range(4, 32)]
TAIL = """Row k - 4 gives {} as a polynomial in t - k/128, for t = 1/sqrt(-ln {}) up to (k + 1)/128. Stored as
    c0 low, c1 low, c2 to c12, c0 high, c1 high; the high parts have 16 bits."""

write(
    *ratio_tables("ErfInv", "R(y)", 1),
    table("ErfInvTableA26", "double", in_absolute_offsets(a26),
          """R(y) on 16 intervals to a binade, from y = 2^-53 up: c3 to c0 of a cubic in y - midpoint. The
          last row serves y = 1."""),
    table("ErfcInvTableA26", "double", a26,
          "R(y) on 16 intervals to a binade, from y = 1 down: c0 to c3 of a polynomial in u."),
    *ratio_tables("CdfNormInv", "sqrt(2) R(y)", ROOT2),
    table("CdfNormInvTableA26", "double", times(ROOT2, a26), "ErfcInvTableA26 times sqrt(2)."),
    table("TailLogTable", "double", map(logarithm, range(256)),
          """For m from 1 + j/256 to 1 + (j + 1)/256: an r of 11 bits with m r close to 1, and
          -ln r = high + low."""),
    table("ErfcInvTailTable", "double", with_two_split(times(-1, tail), 16, 16, to_double),
          TAIL.format("-t ErfcInv(x)", "x")),
    table("CdfNormInvTailTable", "double", with_two_split(times(ROOT2, tail), 16, 16, to_double),
          TAIL.format("-t CdfNormInv(x)", "2x")),
)
