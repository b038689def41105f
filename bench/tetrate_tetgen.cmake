# Delaunay tetrahedra of 10^5 and 10^6 random points against the tetgen program's Delaunay step on the
# same points (Debian ships tetgen as a program only, so its own timing report is read): within 1.5 times.
find_program(TETGEN_PROGRAM tetgen)
if(TETGEN_PROGRAM)
  zelt_bench(bench_tetrate_tetgen tetrate_tetgen_bench.cpp LIBS zelt_tetra)
  target_compile_definitions(bench_tetrate_tetgen PRIVATE TETGEN_PROGRAM="${TETGEN_PROGRAM}")
endif()
