from tablegen import mp, table, write

mp.prec = 1400


def inv_pi_bits(exponents, unit_exponent, width):
    """For each biased exponent, three words of the fraction of a turn in one unit in the last place."""
    for e in range(exponents):
        turns = int(mp.floor(mp.ldexp(1 / (2 * mp.pi), e - unit_exponent + 3 * width)))
        yield [(turns >> (width * word)) % 2**width for word in (2, 1, 0)]


write(
    table("InvPiBits32", "uint32_t", inv_pi_bits(256, 150, 32),
          """By the biased exponent e of a float: the first 96 bits of the fraction of 2^(e-150) / (2 pi), the
          most significant word first."""),
    table("InvPiBits64", "uint64_t", inv_pi_bits(2048, 1075, 64),
          """By the biased exponent e of a double: the first 192 bits of the fraction of 2^(e-1075) / (2 pi),
          the most significant word first."""),
)
