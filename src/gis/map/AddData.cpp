/*
 * Turns chosen data into layers of the GIS map. aoAddData gathers a set first and asks for the map
 * afterwards, so a cancelled choice touches no map; the shapefile functions build their sets from
 * paths instead. The sets all pass through aoAddDatasets, which sends each entry to the adder for
 * its kind, and the raster, TIN and drawing adders finish in addMadeLayer. The first failing
 * result stops the work and is handed up, and the redraw follows success alone.
 */
#include "gis/map/AddData.h"

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeKinds.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GdalSource.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerFiles.h"
#include "gis/map/MapDisplay.h"
#include "gis/map/MapWindows.h"
#include "gis/map/PutLayers.h"
#include "gis/map/RasterLayer.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "wingui/draw/CurrentWindow.h"

namespace {

// The busy state for the length of a scope.
class BusyScope {
 public:
  BusyScope() { utWaitCursor(1); }
  ~BusyScope() { utWaitCursor(0); }
  // A copy would run the destructor a second time and send an extra utWaitCursor(0).
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// Steps shared by the raster, TIN and drawing adders: the name, the map, the record and the item.
HRESULT addMadeLayer(std::shared_ptr<aoLayer> layer, const aoChosenData& data, const char* fallbackName,
                     int treeKind, aoMap& map) {
  if (!layer) return E_FAIL;
  std::string name = data.name;
  ouStripFilePath(name);
  // The fallback replaces an empty name when there is one; aoAddRasterLayer passes null, so a
  // raster without a name keeps the empty one.
  layer->SetName(name.empty() && fallbackName ? fallbackName : name);
  const HRESULT added = map.AddLayer(layer);
  if (aoFailed(added)) return added;
  // Relies on AddLayer having put the new layer at index 0. The tree item is made for the top
  // layer too, so no other layer may be added between these calls.
  map.GetLayer(0)->SetVisible(true);
  aoMakeItemForTopLayer(map, treeKind);
  return S_OK;
}

// Adds the set to the GIS map, made when missing; a map made here has the view fitted to all data.
HRESULT addToMapFramingANewOne(aoChosenDataSet& set) {
  bool isNew = false;
  aoMap& map = aoMapForNewData(isNew);
  const HRESULT added = aoAddDatasets(map, set);
  if (aoFailed(added)) return added;
  if (isNew) FrameAllData(0, 0);
  aoRedrawNow();
  return S_OK;
}

bool cannotStandInFileName(char c) {
  // The cast matters where char is signed: bytes from 128 up would be negative, pass the test for
  // control characters and be replaced.
  return c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
         c == '|' || static_cast<unsigned char>(c) < 32;
}

}  // namespace

HRESULT aoAddData() {
  aoChosenDataSet set;
  bool accepted = false;
  {
    // The block ends this busy state once the choice is made, so it does not nest with the one
    // started for the adding.
    BusyScope busy;
    const HRESULT chosen = aoSelectData(accepted, &set);
    if (aoFailed(chosen)) return chosen;
  }
  // S_FALSE is positive, so a caller testing with aoFailed does not take a cancelled choice for an
  // error.
  if (!accepted) return S_FALSE;
  BusyScope busy;
  return addToMapFramingANewOne(set);
}

HRESULT aoAddDatasets(aoMap& map, aoChosenDataSet& set) {
  for (const aoChosenData& data : set) {
    HRESULT result = S_OK;
    switch (data.kind) {
      case aoChosenData::Kind::FeatureClass: result = aoAddFeatureClassToMap(data.featureClass, map); break;
      case aoChosenData::Kind::Raster: result = aoAddRasterLayer(data, map); break;
      case aoChosenData::Kind::Tin: result = aoAddTinLayer(data, map); break;
      case aoChosenData::Kind::Cad: result = aoAddCadLayer(data, map); break;
      case aoChosenData::Kind::Layer: result = aoAddLayerToMap(map, data.layer); break;
    }
    // Entries before the failing one stay in the map, and the set keeps its contents, since it is
    // cleared after complete success only.
    if (aoFailed(result)) return result;
  }
  set.clear();
  return S_OK;
}

HRESULT aoAddRasterLayer(const aoChosenData& data, aoMap& map) {
  if (!data.source || !data.source->HasRaster()) return E_FAIL;
  return addMadeLayer(std::make_shared<aoRasterLayer>(data.source), data, nullptr, TI_GISRASTER, map);
}

HRESULT aoAddTinLayer(const aoChosenData& data, aoMap& map) {
  // The layer comes ready in the entry; addMadeLayer turns a null one into E_FAIL.
  return addMadeLayer(data.layer, data, "TIN Layer", TI_GISTIN, map);
}

HRESULT aoAddCadLayer(const aoChosenData& data, aoMap& map) {
  if (!data.source) return E_FAIL;
  // The empty name matches whatever class comes first, so the drawing is shown through the
  // source's class 0.
  std::shared_ptr<aoFeatureClass> entities = aoFindFeatureClass(data.source, "");
  if (!entities) return E_FAIL;
  return addMadeLayer(std::make_shared<aoFeatureLayer>(entities, aoLayerKind::Cad), data, "Cad Drawing Layer",
                      TI_GISCAD, map);
}

void aoOpenShapefiles(std::vector<std::string> paths) {
  aoChosenDataSet set;
  for (const std::string& path : paths) {
    std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
    std::shared_ptr<aoFeatureClass> featureClass = source ? aoFindFeatureClass(source, "") : nullptr;
    // A file that opens but has no usable geometry kind, such as a plain table, is warned about
    // like one that does not open.
    if (!featureClass || featureClass->GetGeometryKind() == kGeometryNull) {
      aoWarnUnreadable(path);
      continue;
    }
    set.push_back({aoChosenData::Kind::FeatureClass, featureClass, source, nullptr, path});
  }
  // When none could be reopened the module's own layers stay: removing them would leave the user nothing.
  const bool reopened = !set.empty();
  // The reopened flag is taken before this point because aoAddDatasets empties the set on success.
  // A failure there returns early, before the module's own layers are deleted.
  aoMap& map = aoCreateGisMap();
  if (aoFailed(aoAddDatasets(map, set))) return;
  aoRedrawNow();
  if (reopened) giDeleteAllShapefileLayers();
}

HRESULT aoAddShapefile(const std::string& folder, const std::string& fileName) {
  std::string className = fileName;
  ioRemoveExtension(className);
  std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(folder.empty() ? fileName : folder + "/" + fileName);
  if (!source) return E_FAIL;
  // The class is looked up by file name without extension: "roads.shp" needs a class named
  // "roads", otherwise the result is E_FAIL.
  std::shared_ptr<aoFeatureClass> featureClass = aoFindFeatureClass(source, className);
  if (!featureClass) return E_FAIL;
  aoChosenDataSet set{{aoChosenData::Kind::FeatureClass, featureClass, source, nullptr, source->Path()}};
  return addToMapFramingANewOne(set);
}

// Layer "Roads: 1/2" in folder "out" gives "out/Roads_ 1_2.lyr"; a folder already ending in a
// slash or backslash gets no second separator.
std::string aoLayerFilePath(const std::string& layerName, const std::string& folder) {
  std::string name = layerName;
  for (char& c : name)
    if (cannotStandInFileName(c)) c = '_';
  if (name == "." || name == "..") name.assign(name.size(), '_');
  if (folder.empty()) return name + ".lyr";
  // back() needs a non-empty string, which the return above ensures.
  const char last = folder.back();
  return folder + (last == '/' || last == '\\' ? "" : "/") + name + ".lyr";
}

HRESULT aoSaveLayerFile(std::string& outPath, const aoLayer& layer, const std::string& folder) {
  outPath = aoLayerFilePath(layer.GetName(), folder);
  return aoWriteLayerFile(outPath, layer) ? S_OK : E_FAIL;
}
