# Opening a project with a 2D mesh of 10^6 triangles, or with a 2D grid of 10^6 or 4 x 10^6 cells, in the
# running program: the longest time the main window goes without painting, from File > Open to the
# object drawn.
zelt_bench(bench_project_open_paints project_open_paints_bench.cpp LIBS zelt_gui)
