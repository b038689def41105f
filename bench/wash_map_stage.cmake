# Map -> WASH123D of 400 "spec. stage" arcs over a 200 x 200-node 2D mesh against 400 plain box-test
# passes over its 40,000 nodes, in the same run: within 3 times their time.
zelt_bench(bench_wash_map_stage wash_map_stage_bench.cpp LIBS zelt_maptowash zelt_conmod)
