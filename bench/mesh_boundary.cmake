# The 3D mesh's boundary display lists against its boundary selection lists on the same
# 100 x 100 x 100 hexahedron mesh: within three times their time.
zelt_bench(bench_mesh_boundary mesh_boundary_bench.cpp LIBS zelt_meshrec)
