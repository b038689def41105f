/*
 * Adds layers to the GIS map and gives them tree items. A layer file is read, the map is found or
 * made, and aoAddLayerToMap chooses a tree kind before adding the layer; a feature class is first
 * wrapped in a new layer. Both ways then call aoMakeItemForTopLayer, which takes the layer at
 * index 0 and so must directly follow a successful AddLayer.
 */
#include "gis/map/PutLayers.h"

#include "core/view/DataExtents.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/LayerFiles.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapWindows.h"

int aoTreeKindOfGeometry(int geometryKind, int fallback) {
  switch (geometryKind) {
    case kGeometryPoint:
    case kGeometryMultipoint: return TI_SHAPEPOINT;
    case kGeometryPolyline:
    case kGeometryPath:
    case kGeometryLine:
    case kGeometryCircularArc:
    case kGeometryEllipticArc:
    case kGeometryBezierCurve: return TI_SHAPEARC;
    case kGeometryPolygon:
    case kGeometryEnvelope: return TI_SHAPEPOLY;
    default: return fallback;
  }
}

aoMap& aoMapForNewData(bool& isNew) {
  // Must be settled before aoCreateGisMap, after which a map exists in either case.
  isNew = aoGetGisMap() == nullptr;
  aoMap& map = aoCreateGisMap();
  if (isNew) map.View().Activate();
  return map;
}

void aoMakeItemForTopLayer(aoMap& map, int treeKind) {
  aoLayerRef* ref = aoMakeLayerItem(treeKind, map.GetLayer(0));
  // Without an item there is no zoom either, though the layer stays in the map.
  if (!ref) return;
  aoZoomToLayer(ref->layer.get());
  ptMoveItem(ref->item, ptGetModuleRoot(MK_GIS), nullptr);
}

HRESULT aoAddLayerToMap(aoMap& map, std::shared_ptr<aoLayer> layer) {
  if (!layer) return E_POINTER;
  int kind = -1;
  switch (layer->Kind()) {
    case aoLayerKind::Raster: kind = TI_GISRASTER; break;
    case aoLayerKind::Tin: kind = TI_GISTIN; break;
    // A drawing's layer read back from a layer file keeps its own kind.
    case aoLayerKind::Cad: kind = TI_GISCAD; break;
    case aoLayerKind::Feature:
      // Leaves before AddLayer, so a feature layer without a class does not change the map.
      if (!layer->HasFeatureClass()) return S_FALSE;
      kind = aoTreeKindOfGeometry(layer->GetGeometryKind(), TI_SHAPEPOINT);
      break;
  }
  const HRESULT added = map.AddLayer(std::move(layer));
  if (aoFailed(added)) return added;
  aoMakeItemForTopLayer(map, kind);
  return S_OK;
}

HRESULT aoAddFeatureClassToMap(std::shared_ptr<aoFeatureClass> featureClass, aoMap& map) {
  if (!featureClass) return E_POINTER;
  auto layer = std::make_shared<aoFeatureLayer>(featureClass);
  layer->SetName(featureClass->GetAliasName());
  const int type = featureClass->GetFeatureType();
  const HRESULT added = map.AddLayer(layer);
  if (aoFailed(added)) return added;
  layer->SetVisible(true);
  layer->SetSelectable(true);
  layer->SetShowsSelection(type != kFeatureAnnotation && type != kFeatureDimension);
  // An unlisted geometry kind gives -1 here: the layer is added and S_OK returned, but it gets no
  // tree item and no zoom. aoAddLayerToMap falls back to the point kind instead.
  const int kind = aoTreeKindOfGeometry(featureClass->GetGeometryKind(), -1);
  if (kind >= 0) aoMakeItemForTopLayer(map, kind);
  return S_OK;
}

HRESULT aoAddLayerFile(const std::string& path) {
  // Reading comes first, so an unreadable file does not create a map.
  std::shared_ptr<aoLayer> layer = aoReadLayerFile(path);
  if (!layer) return E_FAIL;
  bool isNew = false;
  aoMap& map = aoMapForNewData(isNew);
  const HRESULT added = aoAddLayerToMap(map, std::move(layer));
  // Compares with S_OK because S_FALSE, for a layer not added, must also skip the framing and
  // redraw.
  if (added != S_OK) return added;
  if (isNew) FrameAllData(0, 0);
  aoRedrawNow();
  return S_OK;
}
