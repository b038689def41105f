/*
 * Carries out layer commands by changing the process-wide map or one of its layers, usually
 * followed by a redraw. Dialogs are reached through optional callbacks of the map windows, so a
 * command whose callback is unset shows no dialog. Layers, their records and their tree items are
 * taken down in a fixed order, because a record does not outlive its item.
 */
#include "gis/map/LayerCommands.h"

#include "base/Messages.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/map/GisLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapWindows.h"
#include "gis/map/SelectionEnvironment.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool& startedFlag() {
  static bool started = false;
  return started;
}

constexpr double kZoomMargin = 0.1;

}  // namespace

// The flag is only raised here; aoResetGisModule and aoClearAllData lower it.
bool aoStarted(bool start) {
  if (start) startedFlag() = true;
  return startedFlag();
}

void aoResetGisModule() {
  aoReleaseGisMap();
  startedFlag() = false;
  aoReleaseSelectionEnvironment();
  aoSelectionEnvironment().tolerance = 3;
  aoSelectionEnvironmentInstance() = aoSelectionEnvironmentObject();
}

int aoDeleteLayers() {
  if (aoGetMapWindows().layerList) aoGetMapWindows().layerList(aoLayerListVariant::Delete);
  // The map is fetched after the list call, so layers deleted during that call are not counted:
  // deleting two of five there gives 3.
  aoMap* map = aoGetGisMap();
  const int count = map ? map->GetLayerCount() : 0;
  aoRedrawNow();
  return count;
}

void aoSelectableLayers() {
  if (aoGetMapWindows().layerList) aoGetMapWindows().layerList(aoLayerListVariant::Select);
}

void aoVisibleLayers() {
  if (aoGetMapWindows().layerList) aoGetMapWindows().layerList(aoLayerListVariant::Visible);
  aoRedrawNow();
}

void aoSetLayerVisible(aoLayerRef* ref, bool visible, bool updateCheck) {
  if (!ref || !ref->layer) return;
  if (updateCheck && ref->item) ptSetItemCheck(ref->item, visible ? 1 : 0);
  ref->layer->SetVisible(visible);
  if (aoMap* map = aoGetGisMap()) {
    map->View().Refresh(kPhaseSelection);
    aoRedrawNow();
  }
}

void aoMoveLayer(aoLayer* layer, int newIndex) {
  aoMap* map = aoGetGisMap();
  if (!layer || !map) return;
  if (aoFailed(map->MoveLayer(layer, newIndex))) return;
  map->View().Refresh(kPhaseSelection);
  aoRedrawNow();
}

void aoDeleteLayer(aoLayerRef& ref) {
  aoMap* map = aoGetGisMap();
  // Without a map, or with a record that holds no layer, the release and the item deletion below
  // still run. Only a layer that the map cannot delete stops the command here.
  if (map && ref.layer && aoFailed(map->DeleteLayer(ref.layer.get()))) return;
  // Kept in a local because the release below sets ref.item to null.
  ETreeItem* item = ref.item;
  aoReleaseLayerRef(ref);
  // The record lives in the item's layer object: it is gone with the item.
  if (item) ptDeleteItem(item, true);
  if (map && item) aoRedrawNow();
}

void aoReleaseLayerRef(aoLayerRef& ref) {
  if (aoTableWindow* window = ref.tableWindow) {
    // Set to null before the close, so that code run by CloseWindow finds no window in the record
    // and does not close it a second time.
    ref.tableWindow = nullptr;
    window->CloseWindow();
  }
  ref.layer.reset();
  ref.item = nullptr;
}

void aoSetLayerName(aoLayer* layer, const std::string& name) { aoChecked(layer)->SetName(name); }

HRESULT aoZoomToLayer(aoLayer* layer) {
  aoMap* map = aoGetGisMap();
  if (!layer || !map) return S_OK;
  drSetCurrentGraphicsWindow(0, -1);
  aoEnvelope box;
  if (!layer->GetExtent(box)) return E_FAIL;
  map->View().SetExtent(box);
  map->View().Refresh(kPhaseGeographyAndSelection);
  double minZ = 0.0, maxZ = 0.0;
  // Only the two z limits are asked for. They are passed back unchanged below, so the fit alters
  // just x and y.
  maGetViewExtents(nullptr, nullptr, &minZ, nullptr, nullptr, &maxZ);
  // A box from x 0 to 100 gets a dx of 10 and is fitted from -10 to 110; the map view's own extent
  // keeps the unwidened box.
  const double dx = (box.xmax - box.xmin) * kZoomMargin, dy = (box.ymax - box.ymin) * kZoomMargin;
  maSetViewBounds(1, 1, box.xmin - dx, box.ymin - dy, minZ, box.xmax + dx, box.ymax + dy, maxZ, 0);
  drRequestRedraw(0);
  return S_OK;
}

void aoLayerTransparency(aoLayer* layer) {
  if (!layer || !aoGetGisMap()) {
    ouBeep();
    return;
  }
  if (!layer->SupportsTransparency()) {
    utMessage(MSG_INFO, "Transparency not supported with this layer.");
    return;
  }
  int percent = layer->GetTransparency();
  // The layer changes only when the callback answers true; with no callback or a cancel it keeps
  // its old value.
  if (aoGetMapWindows().transparency && aoGetMapWindows().transparency(percent)) {
    layer->SetTransparency(percent);
    drRequestRedraw(0);
  }
}

int aoClearAllData(int keepTree) {
  if (keepTree == -1) return 1;
  aoSelectionEnvironmentRecord& environment = aoSelectionEnvironment();
  if (aoMap* map = aoGetGisMap()) {
    aoClearMap(*map, keepTree != 0);
    aoReleaseSelectionEnvironment();
    startedFlag() = false;
  } else if (environment.created && environment.second) {
    aoReleaseSelectionEnvironment();
  }
  return 1;
}

HRESULT aoClearMap(aoMap& map, bool keepTree) {
  if (!keepTree) {
    // Only the map's own items go: the shapefile items under the same root belong to their registry.
    ETreeItem* root = ptGetModuleRoot(MK_GIS);
    for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item;) {
      // The next sibling is fetched before the deletion, since a deleted item can no longer be
      // asked for it.
      ETreeItem* next = ptGetNextSiblingItem(item);
      if (aoIsMapLayerKind(item->GetKind())) ptDeleteItem(item, true);
      item = next;
    }
  }
  // The selection is cleared while the map still holds its layers; a layer also owned elsewhere
  // would otherwise keep its selected features.
  map.ClearSelection();
  map.ClearLayers();
  map.ClearTables();
  map.View().Refresh(kPhaseAll);
  map.View().Deactivate();
  if (!keepTree) aoRedrawNow();
  return S_OK;
}
