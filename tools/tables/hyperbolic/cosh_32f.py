from tablegen import mp, mpf, split, table, to_bits, to_float, toward_zero, write


def high_and_low(x):
    return split(x, lambda y: to_bits(y, 18, toward_zero), to_float)


def row(j):
    power = mp.power(2, mpf(j) / 64)
    (down_high, down_low), (up_high, up_low) = high_and_low(1 / power), high_and_low(power)
    return [down_low, up_low, down_high, up_high]


write(
    table("CoshTable64f", "float", map(row, range(64)),
          "The low parts of 2^(-j/64) and 2^(j/64), then their high parts, which are cut to 18 bits."),
)
