zelt_bench(bench_mesh_stitching mesh_stitching_bench.cpp LIBS zelt_projectgroups zelt_wash123d)
# The lattice files are written as the stitching tests write theirs.
target_include_directories(bench_mesh_stitching PRIVATE ${PROJECT_SOURCE_DIR}/tests)
