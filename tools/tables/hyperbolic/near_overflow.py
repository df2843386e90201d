from tablegen import mp, mpf, split, table, to_double, write

write(
    table("Exp2Table65d", "double",
          [split(mp.power(2, mpf(j) / 64), to_double, to_double) for j in range(65)],
          "2^(j/64) as high + low."),
)
