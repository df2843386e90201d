from tablegen import mp, mpf, table, write


def factors(lanes, thirds):
    """A row for each number whose digits in base 4, one for each lane, are biased exponents modulo 3."""
    rows = []
    for number in range(2 * (4**lanes - 1) // 3 + 1):
        digits = [number >> 2 * lane & 3 for lane in range(lanes)]
        rows.append([0 if 3 in digits else mp.power(2, mpf(thirds) * ((d - 127) % 3) / 3) for d in digits])
    return rows


write(
    table("CbrtRemTable4f", "float", factors(4, 1),
          """Column j is 2^(2/3), 1 or 2^(1/3) as digit j of the row number, in base 4, is 0, 1 or 2. Rows
          with a digit 3 are never read."""),
    table("CbrtRemTable2d", "double", factors(2, 1), "The same for two lanes of doubles."),
    table("Pow2o3RemTable4f", "float", factors(4, 2), "The squares of CbrtRemTable4f."),
)
