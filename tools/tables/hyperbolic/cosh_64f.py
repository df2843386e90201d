from tablegen import mp, mpf, split, table, to_double, write


def half_power(j, steps):
    return mp.power(2, mpf(j) / steps - 1)


write(
    table("Exp2Table257d", "double", [half_power(j, 256) for j in range(257)], "2^(j/256) / 2."),
    table("CoshTable128d", "double",
          [split(half_power(j, 128), to_double, to_double) + [half_power(-j, 128)] for j in range(128)],
          "2^(j/128) / 2 as high + low, and 2^(-j/128) / 2."),
)
