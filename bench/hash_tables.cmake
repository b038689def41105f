zelt_bench(bench_hash_tables hash_tables_bench.cpp LIBS zelt_base)
