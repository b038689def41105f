# Removing the duplicates of 10^6 2D mesh nodes (10^4 of them doubled) against storing the same points
# in the plan-view point hash alone: within three times its time.
zelt_bench(bench_duplicate_nodes duplicate_nodes_bench.cpp LIBS zelt_edittools)
