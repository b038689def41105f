# 10^7 pltXToScreen calls against the same mapping written inline: within twice its time.
zelt_bench(bench_plot_transforms plot_transforms_bench.cpp LIBS zelt_plotframe)
