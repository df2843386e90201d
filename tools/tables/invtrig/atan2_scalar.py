from tablegen import mp, split, table, to_bits, to_double, write

points = [mp.ldexp(middle, exponent) for exponent in range(-3, 54) for middle in (1.25, 1.75)]

write(
    table("AtanBreakTable", "double", [split(mp.atan(c), lambda x: to_bits(x, 26), to_double) for c in points],
          "atan c for c = 1.25 * 2^e and 1.75 * 2^e, e from -3 to 53: 26 bits, and the rest."),
)
