from tablegen import mp, mpf, table, to_float, to_multiple, toward_zero, write

# c = 1/(1 + k/64) to a multiple of 1/256, and -ln c = high + low, with high cut to a multiple of 2^-14.
rows = []
for k in range(65):
    c = to_multiple(1 / (1 + mpf(k) / 64), mpf(1) / 256)
    minus_log = -mp.log(c)
    high = to_multiple(minus_log, mp.ldexp(1, -14), toward_zero)
    rows.append([high, to_float(minus_log - high), c])

write(
    table("ComplexLnTable65f", "float", rows,
          "{high, low, c}: c is 1/(1 + k/64) to a multiple of 1/256, and -ln c = high + low, with high cut to a "
          "multiple of 2^-14."),
)
