# Ordinary kriging of 2,000 points to a 200 x 200 grid with the 32 nearest, the search radius the data's
# diagonal, against gstat (R) on the same data in the same run: the goal is at most gstat's time.
find_program(ZELT_RSCRIPT Rscript)
if(ZELT_RSCRIPT)
  zelt_bench(bench_kriging_gstat kriging_gstat_bench.cpp LIBS zelt_kriging)
  target_compile_definitions(bench_kriging_gstat PRIVATE RSCRIPT="${ZELT_RSCRIPT}"
                             GSTAT_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/kriging_gstat.R")
endif()
