# 2D inverse distance weighting with the 12 nearest points of the local search, beside the same
# weighting of the 12 nearest taken from a k-d tree (nanoflann): the goal is within 1.2 times its time.
find_path(NANOFLANN_INCLUDE_DIR nanoflann.hpp)
if(NANOFLANN_INCLUDE_DIR)
  zelt_bench(bench_idw_knn idw_knn_bench.cpp LIBS zelt_interp)
  target_include_directories(bench_idw_knn PRIVATE ${NANOFLANN_INCLUDE_DIR})
else()
  message(STATUS "nanoflann.hpp not found (scripts/deps installs libnanoflann-dev): bench_idw_knn is not built")
endif()
