from tablegen import mp, mpf, split, table, to_bits, write


def powers(steps, bits):
    return [split(mp.power(2, mpf(j) / steps), lambda x: to_bits(x, bits), mpf) for j in range(steps)]


write(
    table("Expm1Table64f", "float", powers(64, 12),
          "2^(j/64) = high + low, with high rounded to 12 bits."),
    table("Expm1Table128d", "double", powers(128, 26),
          "2^(j/128) = high + low, with high rounded to 26 bits."),
)
