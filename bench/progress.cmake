zelt_bench(bench_progress progress_bench.cpp LIBS zelt_base)
