# The water table of 10^5 columns over 10 steps (the whole extraction command) at most 1.5 times
# reading those 10 steps of pressure head, in the same run.
zelt_bench(bench_water_table water_table_bench.cpp LIBS zelt_femwater zelt_meshrec)
