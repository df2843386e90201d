from tablegen import double_bits, mp, mpf, table, to_float, toward_zero, write

powers = [mp.power(2, mpf(j) / 128) for j in range(128)]


def high_and_low(power):
    high = to_float(power, toward_zero)
    return [high, (power - high) / high]


write(
    table("Exp2Table128f", "float", map(high_and_low, powers),
          "2^(j/128) = high * (1 + low), with high rounded toward zero."),
    table("Exp2MantTable128d", "uint64_t", [double_bits(p) & 0xFFFFFFFFFFFFF for p in powers],
          "The fraction field of the double nearest 2^(j/128)."),
)
