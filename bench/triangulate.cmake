# Delaunay triangulator: points per second and peak heap, beside CGAL's Delaunay_triangulation_2 when
# CGAL (Debian's libcgal-dev) is installed; without it only our own numbers are measured.
zelt_bench(bench_triangulate triangulate.cpp LIBS zelt_tri)
target_sources(bench_triangulate PRIVATE triangulate_heap.cpp)
set(CGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE TRUE)
find_package(CGAL QUIET)
if(CGAL_FOUND)
  target_link_libraries(bench_triangulate PRIVATE CGAL::CGAL)
  target_compile_definitions(bench_triangulate PRIVATE ZELT_BENCH_CGAL)
endif()
