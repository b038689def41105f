# Refining all 10^6 triangles of a 2D mesh into 4 x 10^6 against creating and linking as many
# elements: within three times their time.
zelt_bench(bench_mesh_refinement_2d mesh_refinement_2d_bench.cpp LIBS zelt_meshrefine)
