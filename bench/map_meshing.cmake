# Meshing the 100 x 100 square at element size 1 by paving, by adaptive tessellation and as a
# rectangular patch, beside gmsh's Frontal-Delaunay and transfinite meshes of the same square in the
# same run when gmsh (Debian's libgmsh-dev) is installed. The targets: paving within 4 times and
# adaptive tessellation within 2 times gmsh's Frontal-Delaunay time, the patch within 3 times gmsh's
# transfinite time.
zelt_bench(bench_map_meshing map_meshing_bench.cpp LIBS zelt_mapmeshgen)
target_include_directories(bench_map_meshing PRIVATE ${PROJECT_SOURCE_DIR}/tests)
find_library(GMSH_LIBRARY gmsh)
find_path(GMSH_INCLUDE_DIR gmsh.h)
if(GMSH_LIBRARY AND GMSH_INCLUDE_DIR)
  target_sources(bench_map_meshing PRIVATE ${PROJECT_SOURCE_DIR}/tests/map/meshgen/gmsh/GmshReference.cpp)
  target_include_directories(bench_map_meshing PRIVATE ${GMSH_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/tests/map/meshgen/gmsh)
  target_link_libraries(bench_map_meshing PRIVATE ${GMSH_LIBRARY})
  target_compile_definitions(bench_map_meshing PRIVATE ZELT_BENCH_GMSH)
endif()
