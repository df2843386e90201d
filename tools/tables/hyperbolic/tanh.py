from fitting import minimax
from tablegen import mp, mpf, split, table, to_double, write


def intervals(first, last, per_binade):
    """The intervals from `first` to `last` that cut each binade into equal parts."""
    low = mpf(first)
    while low < last:
        high = low + mp.ldexp(1, mp.frexp(low)[1] - 1) / per_binade
        yield low, high
        low = high


def fit(low, high, degree, centre=0):
    """tanh on [low, high], as a polynomial in a - centre with the least relative error."""

    def f(y):
        return mp.tanh(centre + y)

    return minimax(f, low - centre, high - centre, degree, scale=f)[0]


def fit_at_zero(high, powers):
    """tanh on [0, high], as a plus multiples of the given powers."""
    fitted = dict(zip(powers, minimax(lambda a: mp.tanh(a) - a, 0, high, powers, scale=mp.tanh)[0]))
    return [0, 1] + [fitted.get(p, 0) for p in range(2, powers[-1] + 1)]


def single_rows(first, per_binade, degree):
    start = [0] + minimax(mp.tanh, 0, first, range(1, degree + 1), scale=mp.tanh)[0]
    middle = [fit(low, high, degree) for low, high in intervals(first, 10, per_binade)]
    return [start, *middle, [1] + [0] * degree]


def degree_13_rows():
    yield fit_at_zero(0.125, range(3, 14, 2)) + [0, 1]
    for low, high in intervals(0.125, 20, 4):
        centre = (low + high) / 2
        yield fit(low, high, 13, centre) + [centre, 1]
    yield [1] + [0] * 15


def degree_10_rows():
    def row(coefficients, centre):
        high, low = split(coefficients[0], to_double, to_double)
        return [low, high] + coefficients[1:] + [-centre, 1, 0, 0]

    yield row(fit_at_zero(0.125, range(2, 11)), 0)
    for low, high in intervals(0.125, 20, 8):
        centre = mpf(18.530773732699249) if high == 20 else (low + high) / 2
        yield row(fit(low, high, 10, centre), centre)
    yield row([1] + [0] * 10, 0)


write(
    table("TanhLinearTable134", "double", single_rows(2**-5, 16, 1),
          "c0 and c1 of tanh a = c0 + c1 a: below 1/32, on 16 intervals of each binade, and from 10 on."),
    table("TanhCubicTable134", "double", single_rows(2**-5, 16, 3), "c0 to c3, on the same intervals."),
    table("TanhPoly6Table27", "double", [row + [0] for row in single_rows(0.125, 4, 6)],
          "c0 to c6 and padding: below 1/8, on 4 intervals of each binade, and from 10 on."),
    table("TanhPoly13Table31d", "double", degree_13_rows(),
          """c0 to c13 of a polynomial in a s - t, then t and s: below 1/8, on 4 intervals of each binade,
          and from 20 on."""),
    table("TanhPoly10Table60d", "double", degree_10_rows(),
          """c0 as low + high and c1 to c10 of a polynomial in a - m, then -m and padding: below 1/8, on 8
          intervals of each binade, and from 20 on."""),
)
