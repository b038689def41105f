# Opening a project with a 2D mesh of 10^6 triangles in the running program: the longest time the main
# window goes without painting, from File > Open to the mesh drawn.
zelt_bench(bench_project_open_paints project_open_paints_bench.cpp LIBS zelt_gui)
