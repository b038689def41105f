zelt_bench(bench_tokens tokens_bench.cpp LIBS zelt_base)
