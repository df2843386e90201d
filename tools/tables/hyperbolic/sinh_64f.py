from tablegen import mp, mpf, table, write


def powers(steps):
    return [mp.power(2, mpf(j % steps) / steps) for j in range(steps + 1)]


write(
    table("Exp2Table129d", "double", powers(128), "2^(j/128), but the last row is the first again."),
    table("SinhSmallTable32d", "double", [[mp.cosh(mpf(i) / 32), mp.sinh(mpf(i) / 32)] for i in range(32)],
          "cosh(i/32) and sinh(i/32)."),
)
