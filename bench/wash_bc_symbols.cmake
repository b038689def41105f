# Rebuilding the symbols of 5 * 10^4 2D stage entries against drawing as many symbols at fixed points:
# within 3 times its time.
zelt_bench(bench_wash_bc_symbols wash_bc_symbols_bench.cpp LIBS zelt_wash123d zelt_meshrec)
