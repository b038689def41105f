// Filling the attribute table window of a GIS map layer of 100000 features against reading the same
// features' values through OGR alone, in the same run. The target: counter "ratio" (table over OGR)
// below 3.
#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_api.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GdalSource.h"
#include "gis/map/ui/CDialogArcGISTable.h"
#include "paired_timing.h"
#include "offscreen_application.h"

namespace {

constexpr int kFeatures = 100000;

// A point shapefile with an integer, a text and a real field, written through OGR.
std::string writeFeatures() {
  // The process id in the name keeps two runs at the same time from writing over each other's
  // shapefile.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-bench-table-" + std::to_string(::getpid()) + ".shp")).string();
  GDALAllRegister();
  GDALDatasetH data = GDALCreate(GDALGetDriverByName("ESRI Shapefile"), path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  OGRLayerH layer = GDALDatasetCreateLayer(data, "wells", nullptr, wkbPoint, nullptr);
  for (const auto& [name, type] : {std::pair{"ID", OFTInteger}, {"NAME", OFTString}, {"HEAD", OFTReal}}) {
    OGRFieldDefnH field = OGR_Fld_Create(name, type);
    OGR_L_CreateField(layer, field, 1);
    // OGR_L_CreateField copies the definition into the layer, so this one is still ours to
    // destroy.
    OGR_Fld_Destroy(field);
  }
  for (int i = 0; i < kFeatures; ++i) {
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
    OGR_F_SetFieldInteger(feature, 0, i);
    OGR_F_SetFieldString(feature, 1, ("well " + std::to_string(i)).c_str());
    OGR_F_SetFieldDouble(feature, 2, i * 0.25);
    OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
    // Points fill rows of 1000, 100 rows in all: feature 12345 lies at (345, 12).
    OGR_G_SetPoint_2D(point, 0, i % 1000, i / 1000);
    // The feature takes ownership of the point here, so destroying the feature frees both.
    OGR_F_SetGeometryDirectly(feature, point);
    if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE) throw std::runtime_error("OGR could not write to " + path);
    OGR_F_Destroy(feature);
  }
  // Closing flushes the shapefile to disk, which has to happen before the benchmark opens the same
  // path for reading.
  GDALClose(data);
  return path;
}

void BM_FillTableAgainstOgrRead(benchmark::State& state) {
  benchStartOffscreenApplication();
  const std::string path = writeFeatures();
  const std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
  auto layer = std::make_shared<aoFeatureLayer>(std::make_shared<aoFeatureClass>(source, 0));
  CDialogArcGISTable table(layer, nullptr);
  std::size_t characters = 0;
  timeAgainstReference(
      state, [] {}, [&] { table.FillTable(true); }, [] {},
      [&] {
        OGRLayerH read = GDALDatasetGetLayer(source->Handle(), 0);
        // The layer keeps its read position between passes; without the reset a pass after a
        // complete one would find no features left.
        OGR_L_ResetReading(read);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(read)) {
          // The id and the fields are turned into strings, so that the reference also pays for
          // making text. Summing the lengths gives the reads a result that is used after the
          // timing.
          characters += std::to_string(OGR_F_GetFID(feature)).size();
          for (int i = 0; i < OGR_F_GetFieldCount(feature); ++i)
            characters += std::string(OGR_F_GetFieldAsString(feature, i)).size();
          OGR_F_Destroy(feature);
        }
      });
  benchmark::DoNotOptimize(characters);
  // The data set is spread over sibling files that differ only in extension, so removing the path
  // alone would leave the index and the attributes behind.
  for (const char* extension : {".shp", ".shx", ".dbf"})
    std::filesystem::remove(std::filesystem::path(path).replace_extension(extension));
}
BENCHMARK(BM_FillTableAgainstOgrRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
