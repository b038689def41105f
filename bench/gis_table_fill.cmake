zelt_bench(zelt_gis_table_fill_bench ${CMAKE_CURRENT_LIST_DIR}/gis_table_fill_bench.cpp LIBS zelt_gui)
