// A drawing of 10^5 lines: opening it against reading its lines alone through the block reader, and
// drawing it against drawing the same segments straight to the window layer (planned: each within
// three times its baseline, in the same run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "io/datafiles/cad/DxfFileBuffer.h"
#include "io/datafiles/cad/DxfReader.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// The file benchmarks and the redraw benchmark share one generated DXF file, which the first call
// of drawingPath writes and later calls only name. Both drawing benchmarks call setUpView first,
// because the draw state and view record are shared and outlive a benchmark, so both see the
// segments through the same transform. The direct loop computes its segments from the index and
// never opens the file, so its coordinates must stay equal to those drawingPath writes.
constexpr int kLines = 100000;

const std::string& drawingPath() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "zelt-bench-lines.dxf").string();
    ECADData cad;
    cad.drawing.addLayer("lines");
    // Group codes 10, 20, 30 hold the start and 11, 21, 31 the end, so i = 7 gives a line from (7,
    // 0, 0) to (7, 10, 0).
    for (int i = 0; i < kLines; ++i)
      cad.drawing.addEntity({"LINE", "lines",
                             {{10, std::to_string(i)}, {20, "0.0"}, {30, "0.0"}, {11, std::to_string(i)}, {21, "10.0"}, {31, "0.0"}},
                             {}});
    // The stream closes when the lambda returns, so the file is complete before a caller gets its
    // path.
    std::ofstream out(file, std::ios::binary);
    cad.drawing.write(out);
    return file;
  }();
  return path;
}

void BM_ReadDxfLines(benchmark::State& state) {
  std::vector<char> buffer(131072);
  for (auto _ : state) {
    DxfFile* file = dxiFileOpen(drawingPath());
    int lines = 0;
    while (dxiFileGets(buffer.data(), static_cast<int>(buffer.size()), file)) ++lines;
    dxiFileClose(file);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ReadDxfLines)->Unit(benchmark::kMillisecond);

void BM_OpenDxfDrawing(benchmark::State& state) {
  RecordingUserInterface ui;
  for (auto _ : state) {
    // A new drawing for each pass makes every read start empty; destroying it at the end of the
    // body is timed too.
    dxDrawing drawing;
    benchmark::DoNotOptimize(dxiReadDxfFile(drawingPath(), drawing));
  }
}
BENCHMARK(BM_OpenDxfDrawing)->Unit(benchmark::kMillisecond);

void setUpView() {
  drResetDrawState();
  maResetViewRecord();
  maSetScreenTransform(1.0, -1.0, 0.0, 500.0);
}

void BM_DrawSegmentsDirectly(benchmark::State& state) {
  setUpView();
  for (auto _ : state)
    for (int i = 0; i < kLines; ++i) {
      double x0, y0, x1, y1;
      maWorldToScreenXYZ(i, 0.0, 0.0, &x0, &y0);
      maWorldToScreenXYZ(i, 10.0, 0.0, &x1, &y1);
      drMoveTo(x0, y0);
      benchmark::DoNotOptimize(drLineTo(x1, y1));
    }
}
BENCHMARK(BM_DrawSegmentsDirectly)->Unit(benchmark::kMillisecond);

void BM_RedrawDxfDrawing(benchmark::State& state) {
  RecordingUserInterface ui;
  setUpView();
  dxDrawing drawing;
  dxiReadDxfFile(drawingPath(), drawing);
  // The entities are moved into the shared CAD data, so the local drawing must not be used after
  // this.
  dxSetCADData(std::make_unique<ECADData>(std::move(drawing)));
  // The first drawing turns the entities into strokes; redraws reuse them.
  dxDrawCADData();
  for (auto _ : state) benchmark::DoNotOptimize(dxDrawCADData());
  dxSetCADData(nullptr);
}
BENCHMARK(BM_RedrawDxfDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
