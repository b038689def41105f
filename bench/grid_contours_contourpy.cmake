# Line contours of a 2D grid's node values against contourpy (Debian's python3-contourpy, run by the
# system Python under /usr/bin/time, which reports its peak) on the same values in the same run: the
# goal is within 1.0 times contourpy.
if(EXISTS /usr/bin/python3 AND EXISTS /usr/bin/time)
  zelt_bench(bench_grid_contours_contourpy grid_contours_contourpy_bench.cpp LIBS zelt_objectdeletion zelt_grid)
  target_compile_definitions(bench_grid_contours_contourpy PRIVATE SYSTEM_PYTHON="/usr/bin/python3")
endif()
