from tablegen import mp, mpf, split, table, to_bits, to_double, toward_zero, write

c = to_bits(1 / mp.ln2, 23, toward_zero)
reciprocals = [to_bits(c / (1 + mpf(j) / 1024), 23) for j in range(1025)]
logarithms = [mp.log(c / r, 2) - (j >= 512) for j, r in enumerate(reciprocals)]

# A chord of 2^x lies above the curve; this factor shares the error out between the two sides.
LOWERED = mpf(float.fromhex("0x1.ffffffc27dd9ep-1"))

write(
    table("PowRcpTable1025d", "double", reciprocals,
          "c / (1 + j/1024) rounded to 23 bits, where c is log2 e cut to 23 bits."),
    table("PowLog2Table1025d", "double",
          [split(z, lambda v: to_bits(to_double(v), 21, toward_zero), to_double) for z in logarithms],
          "log2(c / PowRcpTable1025d[j]), less 1 from j = 512 on, as a high part of 21 bits and a low part."),
    table("PowExpTable2048d", "double", [LOWERED * mp.power(2, mpf(j) / 2048) for j in range(2048)],
          "2^(j/2048), lowered by half the error of the chord to the next entry."),
)
