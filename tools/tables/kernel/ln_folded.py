from tablegen import mp, mpf, table, write

write(
    table("Log1pFoldedTable513d", "double",
          [mp.log(mpf(1024 if r > 724 else 512) / r) for r in range(512, 1025)],
          """Entry R - 512 is ln(1024/R), less ln 2 for R <= 724, so that it is small on both sides of a
          power of two. Log1p and Pow use it."""),
)
