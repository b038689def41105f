# Natural neighbours of 10^5 points to a 1000 x 1000 grid against CGAL's natural_neighbor_coordinates_2
# on the same data in the same run (CGAL is Debian's libcgal-dev): the goal is CGAL's time at most, with
# at most 1.5 times its peak heap (counted by the triangulation bench's allocator wrappers).
set(CGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE TRUE)
find_package(CGAL QUIET)
if(CGAL_FOUND)
  zelt_bench(bench_natneigh_cgal natneigh_cgal_bench.cpp LIBS zelt_natneigh CGAL::CGAL)
  target_sources(bench_natneigh_cgal PRIVATE triangulate_heap.cpp)
endif()
