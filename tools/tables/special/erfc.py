from functools import partial

from fitting import interpolate, minimax
from tablegen import mp, mpf, split, table, to_bits, to_double, toward_zero, write


def scaled_erfc(a):
    return mp.erfc(a) * mp.exp(a * a)


def left_ends(first_exponent, per_binade, count):
    """0, and then the points that cut each binade from 2^first_exponent on into equal parts."""
    return [mpf(0)] + [mp.ldexp(1 + mpf(i % per_binade) / per_binade, first_exponent + i // per_binade)
                       for i in range(count - 1)]


sixteenths = left_ends(-6, 16, 151)
nodes = left_ends(-2, 4, 29)


def cubic(k):
    if k == 0:
        return [1, -2 / mp.sqrt(mp.pi), 1, -4 / (3 * mp.sqrt(mp.pi))]
    return interpolate(scaled_erfc, sixteenths[k], sixteenths[k + 1], 3)


def quarter(k, degree):
    """In powers of a - nodes[k]. The first starts with exactly 1, so that erfc(0) is exact."""
    if k == 0:
        return [1] + minimax(lambda a: scaled_erfc(a) - 1, 0, nodes[1], range(1, degree + 1))[0]
    return interpolate(lambda d: scaled_erfc(nodes[k] + d), 0, nodes[k + 1] - nodes[k], degree)


def with_two_split(coefficients):
    short = partial(to_bits, count=21, rounding=toward_zero)
    c0, c1 = (split(c, short, to_double) for c in coefficients[:2])
    return c0[::-1] + c1[::-1] + coefficients[2:]


write(
    table("ErfcTableA21", "double", map(cubic, range(150)),
          """c0 to c3 of a cubic in a for erfc(a) e^(a^2). Row 0 serves a < 2^-6, each further row a sixteenth
          of a binade."""),
    table("ErfcTableA24", "double", [quarter(k, 6) + [nodes[k]] for k in range(23)],
          """c0 to c6 of a polynomial in a - node for erfc(a) e^(a^2), then the node. Row 0 serves a < 1/4,
          each further row a quarter of a binade."""),
    table("ErfcNodeList", "double", nodes,
          "Row k of the next two tables serves a from node k to node k + 1."),
    table("ErfcTableA50", "double", [quarter(k, 12) + [0] * 3 for k in range(28)],
          "c0 to c12 of a polynomial in a - node for erfc(a) e^(a^2), and padding."),
    table("ErfcTableA53", "double", [with_two_split(quarter(k, 13)) for k in range(28)],
          "The same of degree 13: c0 low, c0 high, c1 low, c1 high, c2 to c13. The high parts have 21 bits."),
)
