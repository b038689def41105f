// Drawing a GIS map layer of 100000 points against drawing as many points straight through the
// drawing layer, in the same run. The target: counter "ratio" (layer over drawing layer) below 3.
#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_api.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GdalSource.h"
#include "paired_timing.h"
#include "wingui/draw/Markers.h"

namespace {

// The points are written to a shapefile, which the layer under test is opened on, and also kept in
// an array for the reference loop. Both come from pointOf, so the two sides draw the same places.
constexpr int kPoints = 100000;

Point3d pointOf(int i) { return {static_cast<double>(i % 1000), static_cast<double>(i / 1000), 0.0}; }

// A shapefile of the points, written through OGR.
std::string writePoints() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-bench-points-" + std::to_string(::getpid()) + ".shp")).string();
  // Drivers must be registered before one can be looked up by name.
  GDALAllRegister();
  GDALDatasetH data = GDALCreate(GDALGetDriverByName("ESRI Shapefile"), path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  OGRLayerH layer = GDALDatasetCreateLayer(data, "points", nullptr, wkbPoint, nullptr);
  for (int i = 0; i < kPoints; ++i) {
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
    OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
    OGR_G_SetPoint_2D(point, 0, pointOf(i).x, pointOf(i).y);
    OGR_F_SetGeometryDirectly(feature, point);
    if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE) throw std::runtime_error("OGR could not write to " + path);
    OGR_F_Destroy(feature);
  }
  // Closing the dataset writes out what is still buffered, so it must come before the file is
  // opened for drawing.
  GDALClose(data);
  return path;
}

void BM_DrawPointLayerAgainstDrawingLayer(benchmark::State& state) {
  const std::string path = writePoints();
  aoFeatureLayer layer(std::make_shared<aoFeatureClass>(aoGdalSource::Open(path), 0));
  std::vector<Point3d> points;
  // Filled ahead of the timing, so the reference loop measures drawing and not the computing of
  // coordinates.
  for (int i = 0; i < kPoints; ++i) points.push_back(pointOf(i));
  timeAgainstReference(
      state, [] {}, [&] { layer.Draw(); }, [] {},
      [&] {
        for (const Point3d& p : points) drPoint3DXYZ(p.x, p.y, p.z, 1);
      });
  // A shapefile is a set of files sharing one stem, so each part is removed by swapping the
  // extension.
  for (const char* extension : {".shp", ".shx", ".dbf"})
    std::filesystem::remove(std::filesystem::path(path).replace_extension(extension));
}
BENCHMARK(BM_DrawPointLayerAgainstDrawingLayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
