# Crossing lists under every column of a 200 x 200 grid through one solid of about 1 700 triangles and
# one of about 17 000: the time per column should grow less than twice for ten times the triangles.
zelt_bench(bench_solid_intersect solid_intersect_bench.cpp LIBS zelt_solidintersect)
