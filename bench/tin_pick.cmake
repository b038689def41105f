# Finding the TIN triangle under the cursor, as the status bar readout does on every mouse move, on a
# TIN of 90 000 vertices: cursor over the TIN and beside it.
zelt_bench(bench_tin_pick tin_pick_bench.cpp LIBS zelt_interp)
