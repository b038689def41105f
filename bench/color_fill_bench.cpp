// The single-pass colour fill of a TIN of about 10^6 triangles against a plain loop that writes
// every triangle's three texture coordinates into an array: the fill should stay within twice the
// loop's time. Both map values to coordinates with the drawing layer's own routine and write the
// same coordinates; the fill's drawing back end stands in for the graphics driver and records the
// coordinates it would send.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/ColorFill.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kSide = 708;  // 707 x 707 cells of two triangles: 999698 triangles
constexpr int kTextureSize = 4096;

struct Tin {
  std::vector<Point3d> vertices;
  std::vector<double> values;
  std::vector<int> corners;  // three per triangle
};

// A plane z = x over 0..100, its value the x coordinate.
const Tin& tin() {
  static const Tin t = [] {
    Tin built;
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j) {
        const double x = 100.0 * j / (kSide - 1), y = 100.0 * i / (kSide - 1);
        built.vertices.push_back({x, y, x});
        built.values.push_back(x);
      }
    for (int i = 0; i + 1 < kSide; ++i)
      for (int j = 0; j + 1 < kSide; ++j) {
        const int a = i * kSide + j, b = a + 1, c = a + kSide, d = c + 1;
        built.corners.insert(built.corners.end(), {a, b, d, a, d, c});
      }
    return built;
  }();
  return t;
}

std::vector<double> texCoords;
double* next = nullptr;  // where the fill's next coordinate goes

dpDrawingCallbacks recordingTexCoords() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
    double* out = next;
    for (int i = 0; i < n; ++i) out[i] = drValueToRampCoordinate(corners[4 * i + 3]);
    next = out + n;
  };
  return table;
}

void BM_TexCoordLoop(benchmark::State& state) {
  const Tin& t = tin();
  const size_t triangles = t.corners.size() / 3;
  texCoords.assign(t.corners.size(), 0.0);
  drClearIntervalRamp();
  drSetColorRampSize(kTextureSize);
  const std::vector<drColor> ramp(kTextureSize);
  drSetColorRamp(ramp.data(), kTextureSize, 0.0, 100.0, 0);
  for (auto _ : state) {
    for (size_t k = 0; k < 3 * triangles; ++k)
      texCoords[k] = drValueToRampCoordinate(t.values[static_cast<size_t>(t.corners[k])]);
    benchmark::DoNotOptimize(texCoords.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TexCoordLoop)->Unit(benchmark::kMillisecond);

void BM_SinglePassColorFill(benchmark::State& state) {
  const Tin& t = tin();
  const size_t triangles = t.corners.size() / 3;
  texCoords.assign(t.corners.size(), 0.0);
  const dpDrawingCallbacks table = recordingTexCoords();
  dpSetDrawingCallbacks(&table);
  cnFillRequest request;
  for (int v = 10; v < 100; v += 10) request.values.push_back(v);
  request.rangeLow = request.colorLow = 0.0;
  request.rangeHigh = request.colorHigh = 100.0;
  for (auto _ : state) {
    next = texCoords.data();
    cnBeginColorFill(request, kTextureSize);
    for (size_t k = 0; k < t.corners.size(); k += 3) {
      const size_t a = static_cast<size_t>(t.corners[k]), b = static_cast<size_t>(t.corners[k + 1]),
                   c = static_cast<size_t>(t.corners[k + 2]);
      cnContourFillOrLineTriangle(t.vertices[a], t.vertices[b], t.vertices[c], t.values[a], t.values[b], t.values[c],
                                  true);
    }
    cnDrawColorFill();
    benchmark::DoNotOptimize(texCoords.data());
  }
  cnFreeColorFill();
  dpSetDrawingCallbacks(nullptr);
  if (next != texCoords.data() + 3 * triangles) state.SkipWithError("the fill did not draw every triangle in one pass");
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_SinglePassColorFill)->Unit(benchmark::kMillisecond);

}  // namespace
