zelt_bench(bench_hfb_dialog hfb_dialog_bench.cpp LIBS zelt_gui)
