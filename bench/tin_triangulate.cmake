# Retriangulating a TIN against the bare triangulator on the same points: the TIN's own work (its
# vertex array, triangle records and corner links, the hull clean-up) should stay within twice the
# triangulator's time.
zelt_bench(bench_tin_triangulate tin_triangulate_bench.cpp LIBS zelt_tin)
