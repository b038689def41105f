/*
 * Keeps the selection settings in step and runs the selection commands on the current map. The
 * settings live in two shared places, the environment object and the module's record of it;
 * aoInitSelectionEnvironment links the two, and aoUpdateSearchDistance derives the map distance
 * from the record's pixel tolerance. The commands change the layers' selection, refresh the
 * selection phase and redraw.
 */
#include "gis/map/Selection.h"

#include <cmath>
#include <cstdio>

#include "core/view/ViewTransform.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapWindows.h"
#include "gis/map/SelectionEnvironment.h"
#include "platform/UserInterface.h"

HRESULT aoSetSelectionMethod(int method) {
  aoSelectionEnvironmentInstance().combinationMethod = method;
  return S_OK;
}

void aoInitSelectionEnvironment() {
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  record.environment = &aoSelectionEnvironmentInstance();
  record.created = true;
  record.environment->searchTolerance = record.tolerance;
  // Has to follow the assignment of record.environment, since the update returns at once while
  // that pointer is null.
  aoUpdateSearchDistance();
  record.second = &aoSelectionEnvironmentInstance();
  record.second->firstSetting = true;
}

void aoUpdateSearchDistance() {
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  // Without a map the previous distances stay as they are.
  if (!record.environment || !aoGetGisMap()) return;
  Point3d origin, shifted;
  maScreenToWorld({0, 0}, &origin);
  maScreenToWorld({record.tolerance, 0}, &shifted);
  // Two screen points, tolerance pixels apart in x, are converted and their world x values
  // subtracted. At 0.5 map units per pixel a tolerance of 3 gives 1.5; fabs keeps the result
  // positive if world x falls as screen x grows.
  const double distance = std::fabs(shifted.x - origin.x);
  record.environment->areaSearchDistance = record.environment->lineSearchDistance =
      record.environment->pointSearchDistance = distance;
  record.searchDistance = distance;
}

HRESULT aoClearSelection(int redraw) {
  if (redraw == -1) return S_OK;
  aoMap* map = aoGetGisMap();
  if (!map) return S_OK;
  map->View().Refresh(kPhaseSelection);
  map->ClearSelection();
  if (redraw) aoRedrawNow();
  return S_OK;
}

HRESULT aoClearSelectedFeatures() { return aoClearSelection(1); }

HRESULT aoSelectByAttributes() {
  aoMap* map = aoGetGisMap();
  if (!map) return E_FAIL;
  aoAttributeQuery query;
  // No registered dialog, or a dialog that returns false, counts as success with nothing selected.
  if (!aoGetMapWindows().attributeQuery || !aoGetMapWindows().attributeQuery(*map, query)) return S_OK;
  const std::shared_ptr<aoLayer> layer = map->GetLayer(query.layerIndex);
  if (!layer) return E_FAIL;
  if (!layer->IsFeatureLayer()) return E_NOINTERFACE;
  // On failure the refresh and the status bar message are skipped.
  const HRESULT result = layer->SelectFeatures(query.where, query.method);
  if (aoFailed(result)) return result;
  map->View().Refresh(kPhaseSelection);
  char text[64];
  // The count is asked of the map, not of the queried layer.
  std::snprintf(text, sizeof text, "Number of features selected:  %ld", map->GetSelectionCount());
  userInterface().setStatusBarMessage(text, 1);
  aoRedrawNow();
  return S_OK;
}

aoSelectionOptionValues aoReadSelectionOptions() {
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  // Set-up copies the record's tolerance into the environment, so it must come before the values
  // are read below.
  if (!record.created || !record.second) aoInitSelectionEnvironment();
  const aoSelectionEnvironmentObject& environment = aoSelectionEnvironmentInstance();
  return {environment.areaRelation, environment.searchTolerance, environment.defaultColour};
}

void aoApplySelectionOptions(const aoSelectionOptionValues& options) {
  aoSelectionEnvironmentObject& environment = aoSelectionEnvironmentInstance();
  environment.areaRelation = environment.lineRelation = environment.pointRelation = options.relation;
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  if (record.created) {
    environment.searchTolerance = options.tolerance;
    // The record needs the value too: aoUpdateSearchDistance works from it, and a later set-up
    // copies it back into the environment.
    record.tolerance = options.tolerance;
  }
  // Keeps the three colour bytes and drops the top one: 0xFF00FFFF becomes 0x00FFFF.
  environment.defaultColour = options.colour & 0xFFFFFFu;
}
