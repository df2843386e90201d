from tablegen import mp, mpf, table, write

centres = [1 + mpf(j) / 256 for j in range(257)]

write(
    table("LnCentreTable257d", "double", [[mp.log(c), 1 / c] for c in centres],
          "ln c and 1/c for c = 1 + j/256, each the double nearest."),
)
