#pragma once
// Adding data to the GIS map: "Add Data..." through the data browser, the adders of each kind of
// data set, "Enable ArcObjects" reopening the module's own shapefiles as map layers, and writing a
// layer's layer file.
#include <string>
#include <vector>

#include "gis/map/ComResult.h"
#include "gis/map/DataSets.h"

class aoLayer;
class aoMap;

// 0 done, 1 cancelled (no map is made).
HRESULT aoAddData();
HRESULT aoAddDatasets(aoMap& map, aoChosenDataSet& set);
HRESULT aoAddRasterLayer(const aoChosenData& data, aoMap& map);
HRESULT aoAddTinLayer(const aoChosenData& data, aoMap& map);
HRESULT aoAddCadLayer(const aoChosenData& data, aoMap& map);
// Each path that does not read is named in a warning and passed over; when the others were added,
// the module's own shapefile layers go.
void aoOpenShapefiles(std::vector<std::string> paths);
HRESULT aoAddShapefile(const std::string& folder, const std::string& fileName);
// Writes the layer's file into the folder as "<name>.lyr" (characters a file name cannot hold
// become '_'); outPath is set before the file is written.
HRESULT aoSaveLayerFile(std::string& outPath, const aoLayer& layer, const std::string& folder);
// The path aoSaveLayerFile writes.
std::string aoLayerFilePath(const std::string& layerName, const std::string& folder);
