from functools import cache

from tablegen import double_bits, float_bits, mp, mpf, table, to_double, to_float, toward_zero, write


@cache
def tail_and_density(x):
    return mp.ncdf(-x), mp.npdf(x)


def scaled(per_unit, last, exponent):
    """The rows before that of the clamp, which stands for a tail of 0."""
    return [[mp.ldexp(y, exponent) for y in tail_and_density(mpf(j) / per_unit)] for j in range(last)]


def packed(rows, rounded, bits_of, fraction_bits, correction_bits):
    unit = 1 << fraction_bits  # of the exponent field

    def pack(tail, density):
        head = rounded(tail, toward_zero)
        correction = int(mp.nint(mp.ldexp((tail - head) / rounded(density), fraction_bits + correction_bits)))
        relative = bits_of(density) - bits_of(head) // unit * unit + unit
        assert 0 <= relative < 8 * unit and correction < 1 << correction_bits
        return [bits_of(head), correction * 8 * unit + relative]

    return [pack(*row) for row in rows] + [[unit, 0]]


PLAIN = "The upper tail Q(x) and the density at x = j/{}, both times 2^{}. The last row is zero."
PACKED = """At x = j/{0}, times 2^{1}: the upper tail Q(x) = A + D * f * 2^-{2} and the density D. First the
    bits of A, then a word with f in its top {3} bits, D's exponent less A's plus 1 in the next 3, and D's
    fraction. The last row stands for zero."""

write(
    table("CdfNormTableA11", "float", scaled(32, 454, 48) + [[0, 0]], PLAIN.format(32, 48)),
    table("CdfNormTableA21", "float", scaled(64, 907, 48) + [[0, 0]], PLAIN.format(64, 48)),
    table("CdfNormTableA24", "uint32_t", packed(scaled(64, 907, 64), to_float, float_bits, 23, 6),
          PACKED.format(64, 64, 29, 6)),
    table("CdfNormTableA26", "double", scaled(64, 2464, 128) + [[0, 0]], PLAIN.format(64, 128)),
    table("CdfNormTableA50", "double", scaled(128, 4927, 128) + [[0, 0]], PLAIN.format(128, 128)),
    table("CdfNormTableA53", "uint64_t", packed(scaled(128, 4927, 128), to_double, double_bits, 52, 9),
          PACKED.format(128, 128, 61, 9)),
)
