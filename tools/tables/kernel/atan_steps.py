from tablegen import mp, split, table, to_double, write


def row(c):
    return [1 if c == mp.inf else c, *split(mp.atan(c), to_double, to_double)]


write(
    table("AtanStepTable5d", "double", map(row, [mp.inf, 1.5, 1, 0.5, 0]),
          """A break point c, and atan c = pi/2, atan 1.5, pi/4, atan 0.5 or 0 in two parts. The first row is
          that of infinity: its c is 1, for the quotient -x/y."""),
)
