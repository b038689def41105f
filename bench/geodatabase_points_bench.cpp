// Writing 10^5 coverage points as the features of a new geodatabase class against writing as many
// points with OGR directly, in the same run. The target: the coverage points within 3 times OGR.
#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_api.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gis/map/GeodatabaseWorkspace.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/gisexport/GeodatabaseFeatures.h"

namespace {

// Both benchmarks write the same points, given by at, into a point class that newPointClass makes
// afresh for each pass while the timing is paused. The coverage is built once, before the timed
// loop, and handed over as a linked list; the OGR loop makes its features one by one. Both save
// the edit session inside the timing, so each pays for storing its points.
constexpr int kPoints = 100000;

// The integer division starts a new row every 1000 points: i = 2345 gives (345, 2), and all the
// points fill 1000 x 100 places.
Point3d at(int i) { return {double(i % 1000), double(i / 1000), 0.0}; }

const coveragerec* coverage() {
  static coveragerec* points = [] {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, nullptr, false, nullptr);
    for (int i = 0; i < kPoints; ++i) {
      fpointrec* p = nullptr;
      const Point3d where = at(i);
      feNewFeaturePoint(c, &p, 'p', &where);
    }
    return c;
  }();
  return points;
}

std::filesystem::path folder() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zelt-geodatabase-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  return path;
}

// A fresh workspace with an empty point class in its feature dataset, inside an edit session.
struct pointclass {
  std::unique_ptr<aoWorkspace> workspace;
  // OGR layers belong to their dataset, so this handle is good only as long as the workspace is
  // kept.
  OGRLayerH layer = nullptr;
};

pointclass newPointClass() {
  // The class of the pass before is deleted first, so points never add up from one pass to the
  // next.
  std::filesystem::remove_all(folder() / "bench.gdb");
  GDALDriverH factory = nullptr;
  aoAccessWorkspaceFactory(factory);
  pointclass made;
  aoCreateAccessWorkspace(factory, folder().string(), "bench", made.workspace);
  aoStartEditing(*made.workspace);
  aoFeatureClassFields fields;
  aoBuildFeatureClassFields(AO_GEOMETRY_POINT, fields, false, false);
  aoCreateFeatureClassInDataset("points", {made.workspace.get(), "bench", nullptr}, fields, made.layer);
  return made;
}

void writeCoveragePoints(benchmark::State& state) {
  const coveragerec* points = coverage();
  for (auto _ : state) {
    state.PauseTiming();
    pointclass target = newPointClass();
    state.ResumeTiming();
    benchmark::DoNotOptimize(aoWriteFeaturePoints(target.layer, points->points.head));
    aoSaveEdits(*target.workspace);
  }
}

void writeOgrPoints(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    pointclass target = newPointClass();
    state.ResumeTiming();
    for (int i = 0; i < kPoints; ++i) {
      OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(target.layer));
      OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
      const Point3d where = at(i);
      OGR_G_SetPoint_2D(point, 0, where.x, where.y);
      // The feature takes ownership of the geometry, so destroying the feature frees both and the
      // point must not be destroyed separately.
      OGR_F_SetGeometryDirectly(feature, point);
      benchmark::DoNotOptimize(OGR_L_CreateFeature(target.layer, feature));
      OGR_F_Destroy(feature);
    }
    aoSaveEdits(*target.workspace);
  }
}

BENCHMARK(writeCoveragePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(writeOgrPoints)->Unit(benchmark::kMillisecond);

}  // namespace
