/*
 * Reports the GIS map's readiness, selection state and visible extent to the main frame, and opens
 * the selection options. The state queries test aoStarted(false) before they look at the map or
 * the selection environment.
 */
#include "gis/map/MapQueries.h"

#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapDisplay.h"
#include "gis/map/MapWindows.h"
#include "gis/map/SelectionEnvironment.h"
#include "wingui/os/GuiThreadCall.h"

bool aoMapReady() { return aoStarted(false) && aoGetGisMap() != nullptr; }

// Makes the same two tests as aoMapReady, so the text is empty exactly when that returns true.
std::string aoMapCommandReason() {
  if (!aoStarted(false)) return "Tick GIS > Enable ArcObjects first.";
  if (!aoGetGisMap()) return "Add data to the GIS map first (GIS > Add Data...).";
  return "";
}

bool aoHasSelectedFeatures() { return aoMapReady() && aoGetGisMap()->GetSelectionCount() > 0; }

bool aoIsSelectionMethod(int commandId) {
  if (!aoStarted(false)) return false;
  if (commandId < CMD_GIS_CREATE_NEW_SELECTION || commandId > CMD_GIS_SELECT_FROM_SELECTION) return false;
  // Command ids must run in the order of the method values: 40314 - 40312 = 2 matches
  // combinationMethod 2.
  return aoSelectionEnvironmentInstance().combinationMethod == commandId - CMD_GIS_CREATE_NEW_SELECTION;
}

HRESULT aoVisibleLayersExtent(Point3d& minimum, Point3d& maximum) {
  aoMap* map = aoGetGisMap();
  if (!map || map->GetLayerCount() < 1) return E_FAIL;
  double maxX = 0.0, maxY = 0.0, minX = 0.0, minY = 0.0;
  // The work writes to these locals by reference, so the call must finish it before returning.
  const int found = ouCallInGuiThread([&] { return aoComputeVisibleLayersExtent(maxX, maxY, minX, minY); });
  if (found == 1) {
    minimum = {minX, minY, 0.0};
    maximum = {maxX, maxY, 0.0};
    return S_OK;
  }
  minimum = maximum = {0.0, 0.0, 0.0};
  return E_FAIL;
}

void aoSelectionOptions() {
  if (aoGetMapWindows().selectionOptions) aoGetMapWindows().selectionOptions();
}
