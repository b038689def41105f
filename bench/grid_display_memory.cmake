# The memory of drawing a 2D grid of 10^6 and 10^7 cells, per cell beside the grid's own.
zelt_bench(bench_grid_display_memory grid_display_memory_bench.cpp LIBS zelt_grid Qt6::Gui Qt6::OpenGL)
