from tablegen import mp, mpf, split, table, to_bits, to_double, toward_zero, write

powers = [mp.power(2, mpf(j) / 64) for j in range(64)]

write(
    table("Exp2Table64d", "double",
          [split(p, lambda x: to_bits(x, 45, toward_zero), to_double) for p in powers],
          "2^(j/64) = high + low, with high cut to 45 bits."),
    table("Exp2RelTable64d", "double", [[p, p / to_double(p) - 1] for p in powers],
          "2^(j/64) = high * (1 + low), with high rounded to nearest."),
)
