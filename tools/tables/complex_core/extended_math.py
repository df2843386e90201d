from tablegen import mp, mpf, split, table, to_bits, to_double, write


def pair(x, high_bits):
    return split(x, lambda v: to_bits(v, high_bits), to_double)


reciprocals = [to_bits(1 / (1 + mpf(2 * j + 1) / 512), 11) for j in range(256)]


def four_over_pi_chunks(count=536):
    with mp.workprec(31 * count + 64):
        digits = int(mp.ldexp(4 / mp.pi, 31 * count - 1))
    chunks = [digits >> 31 * (count - i) & (2**31 - 1) for i in range(1, count + 1)]
    return [0] + [mp.ldexp(c, 217 + 1 - 31 * i) for i, c in enumerate(chunks, 1)] + [0] * 7


def tangent_row(k):
    if k == 0:
        return [0] * 6
    tan = mp.sinpi(mpf(k) / 64) / mp.cospi(mpf(k) / 64)
    return pair(tan + 1 / tan, 24) + pair(-1 / tan, 24) + pair(tan, 24)


def angle(j):
    quadrant, step = divmod(j, 256)
    within = mp.atan(mpf(step) / 128) if step <= 128 else mp.pi / 2 - mp.atan(mpf(256 - step) / 128)
    return quadrant * mp.pi / 2 + within


write(
    table("LogRecipTable", "float", reciprocals, "1/(1 + (j + 1/2)/256), rounded to 11 bits."),
    table("LogHiLoTable", "double", [pair(-mp.log(r), 40) for r in reciprocals],
          "-ln LogRecipTable[j] = high + low, with 40 bits in high."),
    table("Exp2HiLoTable", "double", [pair(mp.power(2, mpf(j) / 256), 32) for j in range(-128, 129)],
          "Row 128 + j is 2^(j/256) = high + low, with 32 bits in high."),
    table("FourOverPiChunksExt", "long double", four_over_pi_chunks(),
          """From entry 1 on, 2^217 * 4/pi cut into pieces of 31 bits. The factor keeps the last ones normal
          numbers."""),
    table("TanTableHiLo", "double", map(tangent_row, range(-17, 18)),
          "Row 17 + k holds tan + cot, -cot and tan of k pi/64, each as high + low with 24 bits in high."),
    table("AtanHiLoTable", "double", [pair(angle(j), 32) for j in range(513)],
          """The angles of the points (128, j) for j = 0 to 128, and onward in unit steps along the square through
          (0, 128) to (-128, 0). Each is high + low, with 32 bits in high."""),
)
