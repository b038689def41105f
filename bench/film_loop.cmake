# A moving-view film of 50 frames of a 2D mesh against 50 plain redraws of the same scene, in an
# off-screen OpenGL context standing for the main graphics window.
zelt_bench(bench_film_loop film_loop_bench.cpp LIBS zelt_animationcommands zelt_meshdisplay Qt6::Gui Qt6::OpenGL)
