# EHorizons::IntersectSurfaces with five crossing surfaces on primary TINs of 10^4 and 10^5 vertices:
# the larger within fifteen times the smaller (linear in the TIN).
zelt_bench(bench_horizon_intersection horizon_intersection_bench.cpp LIBS zelt_horizons)
