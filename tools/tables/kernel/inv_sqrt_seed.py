from tablegen import mp, mpf, table, to_multiple, write

points = [2**p * (1 + mpf(j) / 256) for p in (0, 1) for j in range(256)] + [4]

write(
    table("InvSqrtSeedTable", "double", [to_multiple(1 / mp.sqrt(x), mpf(2) ** -11) for x in points],
          """Entry 256 p + j is 1/sqrt(2^p * (1 + j/256)), rounded to a multiple of 2^-11. The last entry, for 4,
          serves those who round j to nearest."""),
)
