"""Polynomial fits in multiple precision. Coefficients are listed from the lowest power up."""

from mpmath import mp, mpf


def _powers(powers):
    return list(range(powers + 1)) if isinstance(powers, int) else list(powers)


def _nodes(a, b, count):
    """The Chebyshev nodes of [a, b], ascending."""
    a, b = mpf(a), mpf(b)
    return [(a + b) / 2 - (b - a) / 2 * mp.cospi(mpf(2 * i + 1) / (2 * count)) for i in range(count)]


def _solve(rows, values):
    """Gaussian elimination on plain lists, which is several times faster than mpmath's matrices."""
    rows = [list(row) + [value] for row, value in zip(rows, values)]
    size = len(rows)
    for i in range(size):
        pivot = max(range(i, size), key=lambda r: abs(rows[r][i]))
        rows[i], rows[pivot] = rows[pivot], rows[i]
        for r in range(i + 1, size):
            factor = rows[r][i] / rows[i][i]
            rows[r] = [x - factor * y for x, y in zip(rows[r], rows[i])]
    solution = [0] * size
    for i in reversed(range(size)):
        solution[i] = (rows[i][size] - mp.fdot(rows[i][i + 1 : size], solution[i + 1 :])) / rows[i][i]
    return solution


def interpolate(f, a, b, powers):
    """The polynomial that equals f at the Chebyshev nodes of [a, b]: close to the best one.

    `powers` is the degree, or the list of the powers that may appear.
    """
    powers = _powers(powers)
    nodes = _nodes(a, b, len(powers))
    return _solve([[x**p for p in powers] for x in nodes], [f(x) for x in nodes])


def minimax(f, a, b, powers, scale=lambda x: 1, grid=24):
    """The polynomial p with the least maximum of |p - f| / scale on [a, b], and that maximum.

    Remez's exchange, on `grid` points for each coefficient. With scale=f the error is relative. Unless
    the powers are 0, 1, 2 and so on, 0 must not be inside the interval.
    """
    powers = _powers(powers)
    size = len(powers) + 1
    points = _nodes(a, b, grid * size)
    values = [f(x) for x in points]
    scales = [abs(v) for v in values] if scale is f else [abs(scale(x)) for x in points]
    basis = [[x**p for p in powers] for x in points]

    chosen = [round(i * (len(points) - 1) / (size - 1)) for i in range(size)]
    for _ in range(40):
        rows = [basis[j] + [(-1) ** i * scales[j]] for i, j in enumerate(chosen)]
        *coefficients, level = _solve(rows, [values[j] for j in chosen])
        errors = [(mp.fdot(row, coefficients) - v) / s for row, v, s in zip(basis, values, scales)]
        worst = max(map(abs, errors))
        if worst <= abs(level) * (1 + mpf(2) ** -12):
            break

        peaks = []  # the largest error of each stretch of one sign
        for j, error in enumerate(errors):
            if not peaks or (error > 0) != (errors[peaks[-1]] > 0):
                peaks.append(j)
            elif abs(error) > abs(errors[peaks[-1]]):
                peaks[-1] = j
        while len(peaks) > size:
            peaks.pop(0 if abs(errors[peaks[0]]) < abs(errors[peaks[-1]]) else -1)
        if len(peaks) < size:
            break
        chosen = peaks
    return coefficients, worst
