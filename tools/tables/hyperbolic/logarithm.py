from fitting import minimax
from tablegen import mp, mpf, split, table, to_double, to_multiple, toward_zero, write


def cubic(j):
    if j in (0, 255):  # Taylor's, which keeps the relative accuracy next to a power of two
        end = mpf(2 if j else 1)
        return [mp.ln(end) - mpf(11) / 6, 3 / end, -3 / (2 * end**2), 1 / (3 * end**3)]
    return minimax(mp.ln, 1 + mpf(j) / 256, 1 + mpf(j + 1) / 256, 3)[0]


def exact_reciprocal(j):
    m = 1 + mpf(j) / 256
    return split(mp.ln(m), to_double, to_double) + [1 / m]


def short_reciprocal(j):
    r = to_multiple(mpf(64) / (64 + j), 2**-12)
    return [r, r] + split(-mp.ln(r), lambda x: to_multiple(x, 2**-43, toward_zero), to_double)


write(
    table("LnCubicTable256", "double", map(cubic, range(256)),
          "c0 to c3 of ln m = c0 + c1 m + c2 m^2 + c3 m^3, for j <= 256 (m - 1) < j + 1."),
    table("LnRcpTable256d", "double", map(exact_reciprocal, range(256)),
          "ln(1 + j/256) as high + low, and 1/(1 + j/256)."),
    table("AsinhLogTable65d", "double", map(short_reciprocal, range(65)),
          """r = 1/(1 + j/64) rounded to a multiple of 2^-12, twice, and -ln r as high + low, with high cut
          to a multiple of 2^-43."""),
)
