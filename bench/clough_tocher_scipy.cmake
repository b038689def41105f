# Clough-Tocher interpolation of 10^5 points to 10^6 grid nodes against scipy's CloughTocher2DInterpolator
# (Debian's python3-scipy, run by the system Python) on the same data in the same run: the goal is at
# most 0.6 times scipy.
if(EXISTS /usr/bin/python3)
  zelt_bench(bench_clough_tocher_scipy clough_tocher_scipy_bench.cpp LIBS zelt_interp)
  target_compile_definitions(bench_clough_tocher_scipy PRIVATE SYSTEM_PYTHON="/usr/bin/python3")
endif()
