// Drawing a 4096 x 4096 image into an 800 x 600 window against GDAL's own RasterIO of it at that size, in
// the same run (counter "ratio", target within 3x): the image's layer renders the window's world
// rectangle, GDAL reads the whole image decimated into a buffer of the window's size.
#include <benchmark/benchmark.h>

#include <gdal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gis/images/RasterLibrary.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 4096, kWidth = 800, kHeight = 600;

class ImageFile {
 public:
  ImageFile() : path_((std::filesystem::temp_directory_path() / "zelt_image_draw_bench.tif").string()) {
    GDALAllRegister();
    GDALDatasetH image = GDALCreate(GDALGetDriverByName("GTiff"), path_.c_str(), kSide, kSide, 3, GDT_Byte, nullptr);
    std::vector<unsigned char> row(kSide);
    for (int band = 1; band <= 3; ++band)
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) row[x] = static_cast<unsigned char>((x * band + y) & 0xFF);
        GDALRasterIO(GDALGetRasterBand(image, band), GF_Write, 0, y, kSide, 1, row.data(), kSide, 1, GDT_Byte, 0, 0);
      }
    double transform[6] = {0, 1, 0, kSide, 0, -1};
    GDALSetGeoTransform(image, transform);
    GDALClose(image);
  }
  ~ImageFile() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_DrawImageAgainstRasterIO(benchmark::State& state) {
  const ImageFile file;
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
