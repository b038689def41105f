/*
 * Opens attribute tables through the callbacks held by aoGetMapWindows; where a callback is not
 * set, nothing opens. A layer item's record remembers its feature table in tableWindow, which
 * decides between bringing forward and opening, and which later selection updates go through. The
 * selection flows one way here, from the layer to the window.
 */
#include "gis/map/AttributeTables.h"

#include "base/Messages.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapWindows.h"

namespace {

constexpr const char* kNoMap = "No map has been initialized!  Add data first!";

}  // namespace

void aoShowAttributeTable(aoLayerRef& ref) {
  if (!ref.layer) return;
  if (!aoGetGisMap()) {
    utMessage(MSG_ERROR, kNoMap);
    return;
  }
  const aoMapWindows& windows = aoGetMapWindows();
  if (ref.layer->Kind() == aoLayerKind::Raster) {
    if (windows.rasterTable) windows.rasterTable(ref.layer);
    return;
  }
  // Raster layers have returned by now, so their window is never stored in the record and each
  // request goes to the callback again.
  if (ref.tableWindow) {
    ref.tableWindow->BringForward();
    return;
  }
  if (!windows.openAttributeTable) return;
  ref.tableWindow = windows.openAttributeTable(ref.layer, &ref);
  aoShowSelectionInTable(ref);
}

HRESULT aoShowSelectionInTable(aoLayerRef& ref) {
  if (!ref.tableWindow) return S_OK;
  const aoFeatureLayer* layer = aoAsFeatureLayer(ref.layer.get());
  if (!layer) return S_FALSE;
  const std::set<long long>& selection = layer->GetSelection();
  // The ids go over in ascending order, as a std::set iterates; an empty selection is passed on as
  // an empty list.
  ref.tableWindow->SelectFeatureRows({selection.begin(), selection.end()});
  return S_OK;
}

void aoRefreshAttributeTables() {
  for (aoLayerRef* ref : aoLayerRefsUnderRoot()) aoShowSelectionInTable(*ref);
}

HRESULT aoShowAttributeTableOfChosenLayer() {
  aoMap* map = aoGetGisMap();
  if (!map) {
    utMessage(MSG_ERROR, kNoMap);
    return E_FAIL;
  }
  if (map->GetLayerCount() == 0) return S_OK;
  std::vector<std::string> names;
  for (int i = 0; i < map->GetLayerCount(); ++i) names.push_back(map->GetLayer(i)->GetName());
  const aoMapWindows& windows = aoGetMapWindows();
  int index = 0;
  // The callback reports its choice through index, which starts at 0. Declining to choose counts
  // as success.
  if (!windows.chooseLayer || !windows.chooseLayer(names, index)) return S_OK;
  const std::shared_ptr<aoLayer> layer = map->GetLayer(index);
  if (!layer) return E_FAIL;
  if (layer->Kind() == aoLayerKind::Raster) {
    if (windows.rasterTable) windows.rasterTable(layer);
  } else if (windows.openAttributeTable) {
    // With no record passed and the result dropped, nothing here can bring this window forward or
    // mark its rows later.
    windows.openAttributeTable(layer, nullptr);
  }
  return S_OK;
}

bool aoListLayerFields(const aoLayerRef& ref, std::vector<std::string>& names, std::vector<std::string>& typeNames) {
  // Cleared before the checks, so a false return leaves both lists empty; otherwise they run
  // parallel, one type name per field name.
  names.clear();
  typeNames.clear();
  if (!ref.layer || !aoGetGisMap()) return false;
  const aoFeatureLayer* layer = aoAsFeatureLayer(ref.layer.get());
  if (!layer) return false;
  for (const aoTableField& field : layer->GetDisplayFields()) {
    names.push_back(field.name);
    typeNames.push_back(aoFieldTypeName(field.type));
  }
  return !names.empty();
}

bool giAnyFeaturesSelected() {
  const aoMap* map = aoGetGisMap();
  return map && map->GetSelectionCount() > 0;
}

void giEditSelectedFeatures() {
  for (aoLayerRef* ref : aoLayerRefsUnderRoot())
    if (ref->layer && ref->layer->GetSelectionCount() > 0) {
      aoShowAttributeTable(*ref);
      // Needed for a table that was already open, which aoShowAttributeTable brings forward
      // without marking its rows.
      aoShowSelectionInTable(*ref);
    }
}
