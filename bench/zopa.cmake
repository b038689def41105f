zelt_bench(bench_zopa zopa_bench.cpp LIBS zelt_zopa)
