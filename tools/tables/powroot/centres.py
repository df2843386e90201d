from tablegen import mp, mpf, split, table, to_double, to_float, toward_zero, write

centres = [1 + mpf(j) / 32 + mpf(1) / 64 for j in range(32)]


def chopped_double(x):
    return to_double(x, toward_zero)


def powers(name, ctype, numerator, denominator, head):
    """(2^r c)^(numerator/denominator), for each remainder r of an exponent divided by the denominator."""
    power = mpf(numerator) / denominator
    # The first rounding lets a power that is rational come out exact.
    values = (mp.fadd(mp.power(2**r * c, power), 0, prec=256) for r in range(denominator) for c in centres)
    direction = "toward zero" if head is chopped_double else "to nearest"
    return table(name, ctype, [split(value, head, mpf) for value in values],
                 f"""Row 32 r + j is (2^r c)^({numerator}/{denominator}) for c = 1 + j/32 + 1/64: a head
                 rounded {direction}, and a tail.""")


write(
    table("CbrtRcpTable32d", "double", [-1 / c for c in centres], "-1/c for c = 1 + j/32 + 1/64."),
    table("Pow2o3RcpTable32f", "float", [-1 / c for c in centres], "The same in single precision."),
    table("Pow2o3RcpPosTable32f", "float", [to_float(1 / c, toward_zero) for c in centres],
          "+1/c, rounded toward zero."),
    powers("CbrtHiLoTable96d", "double", 1, 3, chopped_double),
    powers("InvCbrtHiLoTable96d", "double", -1, 3, chopped_double),
    powers("Pow2o3HiLoTable96f", "float", 2, 3, to_float),
    powers("Pow2o3HiLoTable96d", "double", 2, 3, to_double),
    powers("Pow3o2CentreTable32f", "float", 3, 2, to_float),
    powers("Pow3o2CentreTable32d", "double", 3, 2, to_double),
)
