zelt_bench(bench_well_dialog well_dialog_bench.cpp LIBS zelt_gui)
