/*
 * Sorts a file into chosen-data entries by what it proves to hold. The extension picks out layer
 * files before GDAL is tried; after that the driver name, the raster and the layer count decide,
 * in that order. Entries made from one source share it.
 */
#include "gis/map/DataSets.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/GdalSource.h"
#include "gis/map/LayerFiles.h"

namespace {

bool isLayerFile(const std::string& path) {
  // The length test refuses a bare ".lyr" and keeps the subtraction from wrapping on shorter
  // paths.
  return path.size() > 4 &&
         (path.compare(path.size() - 4, 4, ".lyr") == 0 || path.compare(path.size() - 4, 4, ".LYR") == 0);
}

}  // namespace

bool aoAddFileToChosenData(const std::string& path, aoChosenDataSet& set) {
  if (isLayerFile(path)) {
    std::shared_ptr<aoLayer> layer = aoReadLayerFile(path);
    if (!layer) return false;
    set.push_back({aoChosenData::Kind::Layer, nullptr, nullptr, std::move(layer), path});
    return true;
  }
  std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
  if (!source) return false;
  // Must come before the layer count: a drawing has vector layers too and would otherwise be added
  // as feature classes.
  if (source->DriverName() == "DXF") {
    set.push_back({aoChosenData::Kind::Cad, nullptr, source, nullptr, path});
    return true;
  }
  // A source with both a raster and vector layers falls through and is added by its layers.
  if (source->HasRaster() && source->LayerCount() == 0) {
    set.push_back({aoChosenData::Kind::Raster, nullptr, source, nullptr, path});
    return true;
  }
  if (source->LayerCount() == 0) return false;
  for (int i = 0; i < source->LayerCount(); ++i)
    set.push_back(
        {aoChosenData::Kind::FeatureClass, std::make_shared<aoFeatureClass>(source, i), source, nullptr, path});
  return true;
}

std::shared_ptr<aoFeatureClass> aoFindFeatureClass(const std::shared_ptr<aoGdalSource>& source,
                                                   const std::string& name) {
  for (int i = 0; i < source->LayerCount(); ++i) {
    auto featureClass = std::make_shared<aoFeatureClass>(source, i);
    // With duplicate names the lowest index wins.
    if (name.empty() || featureClass->GetAliasName() == name) return featureClass;
  }
  return nullptr;
}

void aoWarnUnreadable(const std::string& path) {
  const std::string name = ouGetFileName(path);
  // The 64 spare bytes cover the fixed wording and the terminator.
  std::vector<char> text(name.size() + 64);
  std::snprintf(text.data(), text.size(), "The file %s cannont be read in.", name.c_str());
  utMessage(MSG_WARNING, text.data());
}
