from functools import partial

from fitting import interpolate
from tablegen import mp, mpf, split, table, to_bits, to_double, toward_zero, write

CENTRES = [0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3, 3, 5, 6, 6, 10, 12, 12, 12, 20, 24, 24, 24, 40, 48]


def piece(k, centre):
    def f(t):
        a = centre + t
        return mp.ncdf(-a) * (1 if k < 6 else mp.exp(a * a / 2))

    first, last = (mp.power(2, mpf(end) / 4) - 1 - centre for end in (k, k + 1))
    c = interpolate(f, first, last, 15)
    return [-centre] + [part for low in c[:6] for part in split(low, to_double, to_double)] + c[6:]


write(
    table("CdfNormPieceTable", "double", [piece(*row) for row in enumerate(CENTRES)],
          """Row k serves 2^k <= (a + 1)^4 < 2^(k + 1). It holds -c and a polynomial in a - c: c0 to c5, each
          as a high and a low part, then c6 to c15. Rows 0 to 5 give the upper tail Q(a), the others Q(a)
          e^(a^2/2)."""),
    table("CdfNormExp2Table", "double",
          [split(mp.power(2, mpf(j) / 64), partial(to_bits, count=26, rounding=toward_zero), to_double)
           for j in range(64)],
          "2^(j/64) = high + low, with the high part cut to 26 bits."),
)
