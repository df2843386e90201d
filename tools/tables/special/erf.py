from tablegen import double_bits, float_bits, mp, mpf, table, to_double, to_float, toward_zero, write


def value_and_slope(j):
    x = mpf(j) / 128
    return [mp.erf(x), 2 / mp.sqrt(mp.pi) * mp.exp(-x * x)]


def packed(j, per_unit, rounded, bits_of, fraction_bits, bias, scale):
    x = mpf(j) / per_unit if j >= 4 else 0
    correction_bits = 6 if fraction_bits == 23 else 9
    value = rounded(mp.erf(x), toward_zero)
    correction = int(mp.ldexp(mp.erf(x) / value - 1, fraction_bits + correction_bits)) if x else 0
    field = bits_of(mp.ldexp(value, 7 - bias))
    assert field < 1 << fraction_bits + 3 and correction < 1 << correction_bits
    return [correction << fraction_bits + 3 | field, bits_of(scale * mp.exp(-x * x))]


write(
    table("ErfTableA21", "float", map(value_and_slope, range(504)),
          "erf(x) and its derivative at x = j/128."),
    table("ErfTableA24", "uint32_t", [packed(j, 256, to_float, float_bits, 23, 127, 64) for j in range(1008)],
          """At x = j/256, but x = 0 for j < 4: erf(x) = E * (1 + c * 2^-29) with E a float, packed as 6 bits
          of c above the 26 bits of E * 2^-120; then the bits of 64 e^(-x^2)."""),
    table("ErfTableA50", "double", map(value_and_slope, range(768)),
          "erf(x) and its derivative at x = j/128."),
    table("ErfTableA53", "uint64_t",
          [packed(j, 128, to_double, double_bits, 52, 1023, 2**32) for j in range(768)],
          """At x = j/128, but x = 0 for j < 4: erf(x) = E * (1 + c * 2^-61) with E a double, packed as 9 bits
          of c above the 55 bits of E * 2^-1016; then the bits of 2^32 e^(-x^2)."""),
)
