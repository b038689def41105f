# 2D ordinary kriging of 10^3 points at 10^5 targets with 32 neighbours, against building and solving
# the same systems with Eigen: the goal is within two times Eigen's time.
find_package(Eigen3 QUIET NO_MODULE)
if(Eigen3_FOUND)
  zelt_bench(bench_kriging kriging_bench.cpp LIBS zelt_kriging Eigen3::Eigen)
endif()
