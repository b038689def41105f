# The display lists of a 2D mesh of 10^6 triangles, nodes and faces shown, compiled in an off-screen
# OpenGL context and, beside it, drawn into callbacks that do nothing: the window must not wait long.
zelt_bench(bench_mesh_display_lists mesh_display_lists_bench.cpp LIBS zelt_meshdisplay Qt6::Gui Qt6::OpenGL)
