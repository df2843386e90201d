from tablegen import mp, mpf, table, to_double, to_float, to_multiple, toward_zero, write

# c = 1/(1 + k/64) to a multiple of 1/256, and -ln c = high + low, with high cut to a multiple of 2^-14.
rows = []
for k in range(65):
    c = to_multiple(1 / (1 + mpf(k) / 64), mpf(1) / 256)
    minus_log = -mp.log(c)
    high = to_multiple(minus_log, mp.ldexp(1, -14), toward_zero)
    rows.append([high, to_float(minus_log - high), c])

# {ln c, 1/c} for c = 1 + k/256.
pairs = [[mp.log(c), 1 / c] for c in (1 + mpf(k) / 256 for k in range(257))]

# {a, angle high, angle low} for the five intervals of the arc tangent, from the steepest: the angle is
# pi/2, atan 1.5, pi/4, atan 0.5 and 0, and the quotient (y - a x)/(x + a y), or -x/y for the first.
def angle(a, value):
    high = to_double(value)
    return [a, high, to_double(value - high)]


angles = [angle(1, mp.pi / 2), angle(1.5, mp.atan(1.5)), angle(1, mp.pi / 4), angle(0.5, mp.atan(0.5)),
          angle(0, 0)]

write(
    table("ComplexLnTable65f", "float", rows,
          "{high, low, c}: c is 1/(1 + k/64) to a multiple of 1/256, and -ln c = high + low, with high cut to a "
          "multiple of 2^-14."),
    table("ComplexLnTable257d", "double", pairs, "{ln c, 1/c} for c = 1 + k/256, each the double nearest."),
    table("ComplexArgTable5d", "double", angles,
          "{a, high, low}: the quotient (y - a x)/(x + a y), or -x/y in the first row, and the angle that is "
          "added to its arc tangent, pi/2, atan 1.5, pi/4, atan 0.5 or 0, as high + low."),
)
