from tablegen import float_bits, mp, mpf, table, write

powers = [mp.power(2, mpf(j) / 128) for j in range(128)]

write(
    table("Exp2MantTable128f", "uint32_t", [float_bits(p) & 0x7FFFFF for p in powers],
          "The fraction field of the float nearest 2^(j/128)."),
)
