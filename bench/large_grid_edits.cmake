# Building, editing and saving a 4000 x 4000 2D grid and a 500 x 500 x 10 MODFLOW simulation.
zelt_bench(bench_large_grid_edits large_grid_edits_bench.cpp LIBS zelt_gridgroups zelt_projectgroups zelt_modflowmodel zelt_objectdeletion zelt_grid)
