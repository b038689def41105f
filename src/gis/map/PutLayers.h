#pragma once
// Putting layers into the GIS map: a ready layer, a feature class (a layer is made for it), or a
// layer file by path. Each added layer becomes index 0 of the map, gets its tree item first under
// the GIS root, and the view zooms to it.
#include <memory>
#include <string>

#include "gis/map/ComResult.h"

class aoFeatureClass;
class aoLayer;
class aoMap;

// 0 added; 1 the layer is of no known kind (nothing added); a failure otherwise.
HRESULT aoAddLayerToMap(aoMap& map, std::shared_ptr<aoLayer> layer);
HRESULT aoAddFeatureClassToMap(std::shared_ptr<aoFeatureClass> featureClass, aoMap& map);
// Makes the GIS map when there is none (then frames all data); E_FAIL when the file does not read.
HRESULT aoAddLayerFile(const std::string& path);

// The tree kind of a feature layer by its geometry kind: point (1, 2), arc (3, 6, 13-16), polygon
// (4, 5); other kinds give fallback.
int aoTreeKindOfGeometry(int geometryKind, int fallback);
// The GIS map, made (with its view active) when missing; isNew tells which.
aoMap& aoMapForNewData(bool& isNew);
// Gives the map's layer 0 its record and tree item of the kind, zooms to it and puts the item first
// under the GIS root.
void aoMakeItemForTopLayer(aoMap& map, int treeKind);
