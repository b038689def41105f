# The 2D-to-3D node links of Map -> WASH123D for a 100,000-node 2D mesh against building the two
# point-location grids and 100,000 nearest-node searches, in the same run: within 3 times their time.
zelt_bench(bench_wash_mesh_links wash_mesh_links_bench.cpp LIBS zelt_maptowash zelt_zopa)
