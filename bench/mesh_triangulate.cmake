# The 2D mesh's own incremental triangulator against the bare divide-and-conquer triangulator on the
# same points: within five times its time.
zelt_bench(bench_mesh_triangulate mesh_triangulate_bench.cpp LIBS zelt_meshrec zelt_tri)
