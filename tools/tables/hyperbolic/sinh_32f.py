from fitting import minimax
from tablegen import mp, mpf, table, to_float, write

STEP = mp.ln2 / 16


def cubic(j):
    centre = j * STEP
    if j == 0:  # odd, and relative to sinh r, so that tiny arguments keep their accuracy
        (t3,), _ = minimax(lambda r: mp.sinh(r) - r, 0, STEP / 2, [3], scale=mp.sinh)
        return [0, 0, 0, t3]
    (t0, t1, t2, t3), _ = minimax(lambda r: mp.sinh(centre + r), -STEP / 2, STEP / 2, 3)
    if j < 32:
        return [t0 - centre, t1 - 1, t2, t3]
    return [t0 - 2 * to_float(t2), t1, t2, t3]


write(
    table("SinhTable256f", "float", map(cubic, range(256)),
          """The coefficients t0 to t3 of a cubic in r, |r| <= ln 2/32, for a = j ln 2/16 + r. It gives
          sinh a - a for j < 32, and sinh a - 2 t2 from there on."""),
    table("Exp2PairTable64f", "float", [[mp.power(2, mpf(n) / 64) for n in (j, -j)] for j in range(64)],
          "2^(j/64) and 2^(-j/64)."),
)
