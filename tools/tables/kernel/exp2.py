from functools import partial

from tablegen import double_bits, mp, mpf, split, table, to_bits, to_double, to_float, toward_zero, write


def powers(steps, count):
    return [mp.power(2, mpf(j) / steps) for j in range(count)]


def high_and_low(power):
    high = to_float(power, toward_zero)
    return [high, (power - high) / high]


write(
    table("Exp2Table128f", "float", map(high_and_low, powers(128, 128)),
          "2^(j/128) = high * (1 + low), with high rounded toward zero."),
    table("Exp2MantTable128d", "uint64_t", [double_bits(p) & 0xFFFFFFFFFFFFF for p in powers(128, 128)],
          "The fraction field of the double nearest 2^(j/128)."),
    table("Exp2HalfTable128d", "double",
          [split(p, partial(to_bits, count=26), to_double) for p in powers(128, 128)],
          "2^(j/128) = high + low, with high rounded to 26 bits, so that its products with 26 bits are exact."),
    table("Exp2CutTable65d", "double",
          [split(p, lambda x: to_bits(x, 45, toward_zero), to_double) for p in powers(64, 64) + [1]],
          "2^(j/64) = high + low, with high cut to 45 bits. The last row is the first again."),
    table("Exp2Table65d", "double", [split(p, to_double, to_double) for p in powers(64, 65)],
          "2^(j/64) = high + low, with high the double nearest."),
)
