# Fine refinement of 10^5 hexahedra into 8 x 10^5 against creating and linking as many elements:
# within three times their time.
zelt_bench(bench_mesh_refinement mesh_refinement_bench.cpp LIBS zelt_meshrefine)
