from tablegen import mp, mpf, power_of_two_near, split, table, to_bits, to_double, to_float, toward_zero, write


def sine_rows(steps, rounded, rounded_low, boundary=mpf(1.5)):
    for j in range(steps):
        angle = mpf(2 * j) / steps
        yield (split(mp.sinpi(angle), rounded, rounded_low) +
               split(mp.cospi(angle), lambda c: power_of_two_near(c, boundary), rounded))


write(
    table("TrigTable256f", "float", sine_rows(256, to_float, to_float, mpf(1.414)),
          """sin a and cos a at a = j pi/128, each as high + low. The high part of the cosine is a power of
          two."""),
    table("TrigTable512d", "double", sine_rows(512, to_double, lambda low: to_bits(low, 24, toward_zero)),
          "The same at a = j pi/256."),
    table("SinCosTable64d", "double", sine_rows(64, to_double, lambda low: to_bits(low, 24)),
          "The same at a = j pi/32."),
)
