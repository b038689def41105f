# A FEMWATER solution of 100 steps of pressure head on a 3D mesh of 10^6 nodes: reading it (folder and
# datasets, values left in their files) within 0.1 times loading one of its steps, and the second
# request for "total_head" within 0.1 times the first, which computes it, in the same run.
zelt_bench(bench_femwater_solution femwater_solution_bench.cpp LIBS zelt_femwater zelt_meshrec)
