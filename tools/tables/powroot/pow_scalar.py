from tablegen import mp, mpf, split, table, to_bits, to_format, to_multiple, toward_zero, write


def steps(name, ctype, factors, unit_exponent):
    """The three steps of a logarithm, as one table. The last step's factors carry the constant c."""
    first, second, third = factors
    c, unit = third[0], mpf(2) ** unit_exponent
    logarithms = [-mp.log(f, 2) - (i >= len(first) // 2) for i, f in enumerate(first)]
    logarithms += [-mp.log(f, 2) for f in second] + [mp.log(c / f, 2) for f in third]
    parts = lambda z: split(z, lambda v: to_multiple(v, unit, toward_zero), lambda v: to_format(v, ctype))
    rows = [[f, *parts(z)] for f, z in zip(first + second + third, logarithms)]
    return table(name, ctype, rows, f"""
        Three steps of {len(first)}, {len(second)} and {len(third)} rows: a factor f, and a logarithm in two
        parts, the high one a multiple of 2^{unit_exponent}. It is -log2 f in the first two steps, less 1 in
        the upper half of the first, and log2(c/f) in the third, whose first factor is c.""")


def around_one(last, above, spacing):
    """The centres of a step: 1 and the `above` next ones, then, half as far apart, those up to 1."""
    return [1 + j * spacing if j <= above else 1 - (last - j) * spacing / 2 for j in range(last + 1)]


c = to_bits(1 / mp.ln2, 23, toward_zero)
double_factors = [
    [to_bits(1 / (1 + mpf(i) / 32), 15) for i in range(33)],
    [to_bits(1 / centre, 15) for centre in around_one(32, 14, mpf(2) ** -9)],
    [to_bits(c / centre, 23) for centre in around_one(128, 60, mpf(2) ** -15)],
]

# So short that the product of three is a float.
c = to_multiple(1 / mp.ln2, mpf(2) ** -8)
float_factors = [
    [to_multiple(1 / (1 + mpf(i) / 8), mpf(2) ** -7) for i in range(9)],
    [to_multiple(1 / centre, mpf(2) ** -6) for centre in around_one(8, 2, mpf(2) ** -5)],
    [to_multiple(c / centre, mpf(2) ** -9) for centre in around_one(16, 4, mpf(2) ** -8)],
]

powers = [mp.power(2, mpf(j) / 128) for j in range(128)]


def high_and_low(unit):
    return [split(p, lambda v: to_multiple(v, unit), mpf) for p in powers]


write(
    steps("PowLog2Steps64d", "double", double_factors, -42),
    steps("PowLog2Steps32f", "float", float_factors, -17),
    table("Exp2Table128d", "double", high_and_low(mpf(2) ** -52), "2^(j/128) = high + low."),
    table("PowExp2Table128f", "float", high_and_low(mpf(2) ** -22),
          "2^(j/128) = high + low, with high a multiple of 2^-22."),
)
