# 2D inverse distance weighting with the 16 nearest points of the local search, beside the same
# weighting of the 16 nearest taken from a k-d tree (nanoflann), at 10^4, 10^5 and 10^6 points: the goal
# is at most its time.
find_path(NANOFLANN_INCLUDE_DIR nanoflann.hpp)
if(NANOFLANN_INCLUDE_DIR)
  zelt_bench(bench_idw_knn idw_knn_bench.cpp LIBS zelt_interp)
  target_include_directories(bench_idw_knn PRIVATE ${NANOFLANN_INCLUDE_DIR})
else()
  message(STATUS "nanoflann.hpp not found (scripts/deps installs libnanoflann-dev): bench_idw_knn is not built")
endif()
