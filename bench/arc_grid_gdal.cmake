# An Arc ASCII grid of 4000 x 4000 read into the 2D grid against GDAL's ReadAsArray of the same file
# (Debian's python3-gdal, run by the system Python under /usr/bin/time, which reports its peak).
if(EXISTS /usr/bin/python3 AND EXISTS /usr/bin/time)
  zelt_bench(bench_arc_grid_gdal arc_grid_gdal_bench.cpp LIBS zelt_gisgrids zelt_grid zelt_platform)
  target_compile_definitions(bench_arc_grid_gdal PRIVATE SYSTEM_PYTHON="/usr/bin/python3")
endif()
