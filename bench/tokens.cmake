zelt_bench(zelt_tokens_bench tokens_bench.cpp LIBS zelt_base)
