/*
 * Turns a click, a dragged rectangle or the current view into a box polygon and applies it to the
 * selectable feature layers. Both entry points go through aoSelectByShape, which picks the
 * relation layer by layer, and then redraw the map and refresh the attribute tables. The click
 * path also sets up the shared selection environment when needed and changes its method for the
 * duration of a Shift selection.
 */
#include "gis/map/FeatureSelection.h"

#include <algorithm>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/Geometry.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapWindows.h"
#include "gis/map/Selection.h"
#include "gis/map/SelectionEnvironment.h"
#include "platform/MessageBoxes.h"
#include "wingui/os/KeyboardMouse.h"

namespace {

// Lines and any kind not listed, such as kGeometryNull, take the line relation.
int relationFor(int geometryKind, const aoSelectionEnvironmentObject& environment) {
  switch (geometryKind) {
    case kGeometryPoint:
    case kGeometryMultipoint: return environment.pointRelation;
    case kGeometryPolygon:
    case kGeometryEnvelope: return environment.areaRelation;
    default: return environment.lineRelation;
  }
}

// The area the view shows: the plan view's extent, else what the map's view last showed.
aoEnvelope viewArea(aoMap& map) {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  if (maGetViewMode() == kViewPlan && maGetPlanViewExtents(&minX, &minY, &maxX, &maxY) == 0)
    return {minX, minY, maxX, maxY};
  return map.View().GetExtent();
}

// Opposite corners can swap order on the way to world coordinates, since window y grows downwards;
// min and max put the envelope back in order.
aoEnvelope worldBox(int left, int top, int right, int bottom) {
  Point3d a, b;
  maScreenToWorld({left, top}, &a);
  maScreenToWorld({right, bottom}, &b);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void aoSelectByShape(aoMap& map, const aoGeometry& shape, const aoSelectionEnvironmentObject& environment) {
  for (int i = 0; i < map.GetLayerCount(); ++i) {
    aoFeatureLayer* layer = aoAsFeatureLayer(map.GetLayer(i).get());
    if (!layer || !layer->IsSelectable()) continue;
    layer->SelectByGeometry(shape, relationFor(layer->GetGeometryKind(), environment),
                            environment.combinationMethod);
  }
}

HRESULT aoSelectAllFeatures() {
  aoMap* map = aoGetGisMap();
  if (!map) return E_FAIL;
  aoSelectByShape(*map, aoGeometry::Box(viewArea(*map)), aoSelectionEnvironmentInstance());
  map->View().Refresh(kPhaseSelection);
  aoRedrawNow();
  aoRefreshAttributeTables();
  return S_OK;
}

void aoSelectFeaturesAt(int x, int y, bool dragged) {
  aoMap* map = aoGetGisMap();
  if (!map) return;
  // Read before dragBox is called, so a change of the key during that call has no effect.
  const bool shift = ouShiftDown() != 0;
  aoEnvelope box;
  if (dragged) {
    aoPixelBox pixels;
    const auto& dragBox = aoGetMapWindows().dragBox;
    if (!dragBox || !dragBox(x, y, pixels)) {
      ouBeep();
      return;
    }
    box = worldBox(pixels.left, pixels.top, pixels.right, pixels.bottom);
  } else {
    box = worldBox(x, y, x, y);
  }
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  // Must come before the search distance is read and record.environment is dereferenced below.
  if (!record.created || !record.second) aoInitSelectionEnvironment();
  aoUpdateSearchDistance();
  if (!dragged) {
    // A click gives a box of no size, so it is widened on each side: at (100, 200) with a distance
    // of 3 it spans 97 to 103 and 197 to 203. A dragged box is used as drawn.
    box.xmin -= record.searchDistance;
    box.ymin -= record.searchDistance;
    box.xmax += record.searchDistance;
    box.ymax += record.searchDistance;
  }
  aoSelectionEnvironmentObject& environment = *record.environment;
  // The environment is shared, so the method is kept here and put back after the selection;
  // otherwise Add would stay in force for later selections.
  const int method = environment.combinationMethod;
  if (shift) environment.combinationMethod = kSelectionAdd;
  map->View().Refresh(kPhaseSelection);
  aoSelectByShape(*map, aoGeometry::Box(box), environment);
  aoRedrawNow();
  if (shift) environment.combinationMethod = method;
  aoRefreshAttributeTables();
}
