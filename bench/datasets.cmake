zelt_bench(bench_datasets datasets_bench.cpp LIBS zelt_data)
