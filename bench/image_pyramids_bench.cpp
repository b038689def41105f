// Four pyramid levels of a 4096 x 4096 image (one full-size rendering, halved level by level, each
// written as a JPEG with its world file and loaded again) against one full-size rendering of the image
// into a bitmap, in the same run (counter "ratio", target within 2x).
#include <benchmark/benchmark.h>

#include "gis/images/Image.h"
#include "large_image_file.h"
#include "paired_timing.h"

namespace {

void BM_PyramidsAgainstOneRendering(benchmark::State& state) {
  const LargeImageFile file("zelt_image_pyramids_bench.tif");
  EImage image("large");
  std::string path = file.path();
  image.Load(path, true);
  double x0, y0, x1, y1;
  image.GetBounds(x0, y0, x1, y1);
  timeAgainstReference(
      state, [] {}, [&] { image.BuildPyramids(4); }, [] {},
      [&] { benchmark::DoNotOptimize(image.RenderToDIB(x0, y0, x1, y1, kLargeImageSide, kLargeImageSide)); });
  image.pyramids.clear();
}
BENCHMARK(BM_PyramidsAgainstOneRendering)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
