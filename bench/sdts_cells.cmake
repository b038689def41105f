zelt_bench(bench_sdts_cells sdts_cells_bench.cpp LIBS zelt_sdtsmodules)
target_include_directories(bench_sdts_cells PRIVATE ${PROJECT_SOURCE_DIR}/tests)
