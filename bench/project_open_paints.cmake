# Opening a project with a 2D mesh of 10^6 triangles, with a 2D grid of 10^6 or 4 x 10^6 cells, or with a
# grid of 10^7 cells, a TIN of 10^6 vertices and the mesh, in the running program: the longest time the
# main window goes without painting and the longest its menu bar waits for an event, from File > Open
# to the objects drawn.
zelt_bench(bench_project_open_paints project_open_paints_bench.cpp LIBS zelt_gui)
