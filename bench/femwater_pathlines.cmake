# Tracking 1000 particles through a 3D mesh of 10^5 hexahedra with the FEMWATER callbacks, at most 2
# times the time per path point of locating as many points with the element search, in the same run.
zelt_bench(bench_femwater_pathlines femwater_pathlines_bench.cpp LIBS zelt_femwater zelt_particles zelt_meshrec)
