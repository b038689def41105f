zelt_bench(bench_image_pyramids image_pyramids_bench.cpp LIBS zelt_images GDAL::GDAL)
