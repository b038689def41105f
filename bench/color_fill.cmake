zelt_bench(bench_color_fill color_fill_bench.cpp LIBS zelt_display)
