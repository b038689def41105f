zelt_bench(bench_grids grids_bench.cpp LIBS zelt_objectdeletion zelt_grid)
