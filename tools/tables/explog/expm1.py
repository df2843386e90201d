from tablegen import mp, mpf, split, table, to_bits, write

write(
    table("Expm1Table64f", "float",
          [split(mp.power(2, mpf(j) / 64), lambda x: to_bits(x, 12), mpf) for j in range(64)],
          "2^(j/64) = high + low, with high rounded to 12 bits."),
)
