zelt_bench(zelt_bench_hfb_dialog ${CMAKE_CURRENT_LIST_DIR}/hfb_dialog_bench.cpp LIBS zelt_gui)
