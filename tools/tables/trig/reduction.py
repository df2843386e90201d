from tablegen import mp, table, write

mp.prec = 1400


def chunk(i):
    return mp.ldexp(int(mp.floor(mp.ldexp(4 / mp.pi, 25 * i - 1))) % 2**25, 201 - 25 * i)


write(
    table("FourOverPiChunks", "double", map(chunk, range(50)),
          "A zero, then 2^200 * 4/pi as a sum of numbers of 25 bits each."),
)
