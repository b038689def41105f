// Drawing a 4096 x 4096 image into an 800 x 600 window against GDAL's own RasterIO of it at that size, in
// the same run (counter "ratio", target within 3x): the image's layer renders the window's world
// rectangle, GDAL reads the whole image decimated into a buffer of the window's size.
#include <benchmark/benchmark.h>

#include <gdal.h>

#include <vector>

#include "gis/images/RasterLibrary.h"
#include "large_image_file.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = kLargeImageSide, kWidth = 800, kHeight = 600;

void BM_DrawImageAgainstRasterIO(benchmark::State& state) {
  const LargeImageFile file("zelt_image_draw_bench.tif");
  GMLayerHandle layer = 0;
  GM_LoadLayer(file.path(), layer, 3);
  GDALDatasetH dataset = GDALOpen(file.path().c_str(), GA_ReadOnly);
  // The window shows the whole image with room at its sides, as a fitted plan view does.
  const GMRectangle world{-kSide / 6.0, 0.0, kSide + kSide / 6.0, static_cast<double>(kSide)};
  GMBitmap bitmap;
  std::vector<unsigned char> buffer(static_cast<std::size_t>(kWidth) * kHeight * 3);
  int bands[3] = {1, 2, 3};
  timeAgainstReference(
      state, [&] { bitmap = GMBitmap{}; },
      [&] { benchmark::DoNotOptimize(GM_DrawLayer(bitmap, layer, world, 0, 0, kWidth, kHeight)); }, [] {},
      [&] {
        benchmark::DoNotOptimize(GDALDatasetRasterIO(dataset, GF_Read, 0, 0, kSide, kSide, buffer.data(), kWidth,
                                                     kHeight, GDT_Byte, 3, bands, 3, kWidth * 3, 1));
      });
  GDALClose(dataset);
  GM_CloseLayer(layer);
}
BENCHMARK(BM_DrawImageAgainstRasterIO)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
