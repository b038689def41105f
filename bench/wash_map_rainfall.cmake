# Map -> WASH123D of a "Rainfall" coverage of 50 polygons over a 10,000-element 1D mesh against 50
# plain midpoint-in-polygon passes over its elements, in the same run: within 3 times their time.
zelt_bench(bench_wash_map_rainfall wash_map_rainfall_bench.cpp LIBS zelt_maptowash zelt_conmod)
