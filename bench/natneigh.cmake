# Natural-neighbour interpolation in plan view against linear interpolation on the same triangulation
# and targets: the goal is within five times the linear time.
zelt_bench(bench_natneigh natneigh_bench.cpp LIBS zelt_natneigh)
