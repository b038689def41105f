# Renumbering a 1000 x 1000 quadrilateral 2D mesh from a node string against one breadth-first walk
# over the same node and element links: within three times its time.
zelt_bench(bench_mesh_renumbering mesh_renumbering_bench.cpp LIBS zelt_meshedit)
