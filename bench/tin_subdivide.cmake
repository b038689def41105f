# Subdividing a TIN by 4 beside triangulating the resulting vertex set from scratch: the in-place
# insertion with Delaunay swapping should stay within five times the triangulator's time.
zelt_bench(bench_tin_subdivide tin_subdivide_bench.cpp LIBS zelt_tin)
