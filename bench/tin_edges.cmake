zelt_bench(bench_tin_edges tin_edges_bench.cpp LIBS zelt_tin)
