from tablegen import mp, split, table, to_double, write


def row(c):
    return [1 if c == mp.inf else c, *split(mp.atan(c), to_double, to_double)]


write(
    table("AtanReductionRows", "double", map(row, [mp.inf, 1.5, 1, 0.5, 0]),
          "A break point c, and atan c in two parts. The first row is that of infinity."),
)
