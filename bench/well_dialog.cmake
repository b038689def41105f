zelt_bench(zelt_bench_well_dialog ${CMAKE_CURRENT_LIST_DIR}/well_dialog_bench.cpp LIBS zelt_gui)
