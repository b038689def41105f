#pragma once
// The chosen-data set: what the data browser or the shapefile reopening hands to the adders. GDAL
// opens each file: a drawing is CAD data, a raster a raster data set, vector data one feature class
// per layer (a source with several classes is a feature dataset and gives all of them), a layer file
// a ready layer. TIN data set entries come with their layer made (no GDAL driver reads them).
#include <memory>
#include <string>
#include <vector>

class aoFeatureClass;
class aoGdalSource;
class aoLayer;

struct aoChosenData {
  enum class Kind { FeatureClass, Raster, Tin, Cad, Layer };
  Kind kind = Kind::FeatureClass;
  std::shared_ptr<aoFeatureClass> featureClass;
  std::shared_ptr<aoGdalSource> source;
  // Tin: the layer over the TIN; Layer: the ready layer.
  std::shared_ptr<aoLayer> layer;
  // The name the data set reports (a path); empty when it has none.
  std::string name;
};

using aoChosenDataSet = std::vector<aoChosenData>;

// Adds what the file holds; false (nothing added) when it cannot be read.
bool aoAddFileToChosenData(const std::string& path, aoChosenDataSet& set);
// The feature class of that name in the source (the only one when the name is empty); null when none.
std::shared_ptr<aoFeatureClass> aoFindFeatureClass(const std::shared_ptr<aoGdalSource>& source,
                                                   const std::string& name);
// "The file %s cannont be read in." with the file name, as a warning.
void aoWarnUnreadable(const std::string& path);
