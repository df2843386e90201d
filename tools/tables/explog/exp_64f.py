from tablegen import mp, mpf, table, to_double, write

powers = [mp.power(2, mpf(j) / 64) for j in range(64)]

write(
    table("Exp2RelTable64d", "double", [[p, p / to_double(p) - 1] for p in powers],
          "2^(j/64) = high * (1 + low), with high rounded to nearest."),
)
