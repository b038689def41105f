zelt_bench(bench_xy_series xy_series_bench.cpp LIBS zelt_xyseries)
