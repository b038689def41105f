zelt_bench(bench_trilist_normals trilist_bench.cpp LIBS zelt_solid)
