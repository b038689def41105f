zelt_bench(bench_image_draw image_draw_bench.cpp LIBS zelt_images GDAL::GDAL)
