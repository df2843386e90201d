from tablegen import (from_double_bits, from_float_bits, mp, mpf, table, to_bits, to_multiple, toward_zero,
                      write)


def cut(x, places, rounding=mp.nint):
    """x rounded to so many binary places."""
    return to_multiple(x, mp.ldexp(1, -places), rounding)


def two_parts(x, places):
    return [cut(x, places), x - cut(x, places)]


def reciprocals(steps, places, rounding=mp.nint):
    """Short reciprocals of 1 + j/steps, for j from 0 to steps."""
    return [cut(mpf(steps) / (steps + j), places, rounding) for j in range(steps + 1)]


def by_reciprocal(log, shorts, places, unit=1):
    return [[unit * c, *two_parts(-log(c), places)] for c in shorts]


def by_centre(log):
    return [[cut(log(c), 39), 1 / c] for c in (1 + mpf(j) / 256 for j in range(257))]


def biased(log, first, places, bias, two_high, two_low):
    """log(2 first/R) - bias * log 2 for R from first to 2 first, with log 2 in the kernel's own two parts."""
    rows = [two_parts(log(mpf(2 * first) / r), places) for r in range(first, 2 * first + 1)]
    rows[0] = [two_high, two_low]  # so that it cancels exactly for arguments just below 1
    return [[high - bias * two_high, low - bias * two_low] for high, low in rows]


def ln_513():
    for j, c in enumerate(reciprocals(512, 23)):
        value = -mp.log(c if j < 256 else 2 * c)
        high = to_bits(value, 25, toward_zero)
        yield [c, high, value - high]


K = mpf(111) / 256

write(
    table("LnTable65d", "double", by_reciprocal(mp.log, reciprocals(64, 11), 42),
          "{c, high, low}: c is 1/(1 + j/64) to 11 places, and -ln c = high + low with high to 42 places."),
    table("LnTable513d", "double", ln_513(),
          """{c, high, low}: c is 1/(1 + j/512) to 23 places, and high + low is -ln c, or -ln 2c from j = 256
          on, with high cut to 25 bits."""),
    table("LnTable257d", "double", by_centre(mp.log), "{ln c to 39 places, 1/c} for c = 1 + j/256."),
    table("Log10Table65f", "float",
          by_reciprocal(mp.log10, reciprocals(64, 7), 18, from_float_bits(0x42DE5C00)),
          """{111.1796875 c, high, low}: c is 1/(1 + j/64) to 7 places, and -log10 c = high + low with high
          to 18 places."""),
    table("Log10BiasedTable112f", "float",
          biased(mp.log10, 111, 14, 127, from_float_bits(0x3E9A2100), from_float_bits(0xB64AF600)),
          "Entry R - 111 is log10(222/R) - 127 log10 2 = high + low, with high to 17 places."),
    table("Log10Table65d", "double", by_reciprocal(mp.log10, reciprocals(64, 7), 42, K),
          """{111/256 c, high, low}: c is 1/(1 + j/64) to 7 places, and -log10 c = high + low with high to 42
          places."""),
    table("Log10Table513d", "double", by_reciprocal(mp.log10, reciprocals(512, 13, mp.floor), 44, K),
          """{111/256 c, high, low}: c is 1/(1 + j/512) cut to 13 places, and -log10 c = high + low with high
          to 44 places."""),
    table("Log10FoldedTable513d", "double",
          [mp.log10(mpf(1024 if r > 724 else 512) / r) for r in range(512, 1025)],
          "Entry R - 512 is log10(1024/R), less log10 2 for R <= 724."),
    table("Log10Table257d", "double", by_centre(mp.log10), "{log10 c to 39 places, 1/c} for c = 1 + j/256."),
    table("Log1pTable65f", "float", by_reciprocal(mp.log, reciprocals(64, 7), 17),
          "{c, high, low}: c is 1/(1 + j/64) to 7 places, and -ln c = high + low with high to 17 places."),
    table("Log1pBiasedTable129f", "float",
          biased(mp.log, 128, 14, 127, from_float_bits(0x3F317200), from_float_bits(0x35BFBE00)),
          "Entry R - 128 is ln(256/R) - 127 ln 2 = high + low, with high to 16 places."),
    table("Log1pBiasedTable513d", "double",
          biased(mp.log, 512, 40, 1023, from_double_bits(0x3FE62E42FEFA0000),
                 from_double_bits(0x3D7CF79ABC9E0000)),
          "Entry R - 512 is ln(1024/R) - 1023 ln 2 = high + low, with high to 40 places."),
)
