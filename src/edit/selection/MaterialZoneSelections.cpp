/*
 * Selects material zones through a flag kept in each zone, on the 3D mesh when its zone tool is
 * current and on the 3D grid otherwise. Picking, box, polygon and select-all end in one toggle,
 * which flips the flag, draws the highlight and reports the change; a quiet clear writes the flag
 * itself. Clearing covers the zones of both mesh and grid, while searching, counting and adding
 * follow the current tool.
 */
#include "edit/selection/MaterialZoneSelections.h"

#include <memory>
#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/ZoneMarkers.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr double kZoneTolerance = 8.0;  // pixels
constexpr int kRoundPoint = 1;

bool meshTool() { return tnGetCurrentTool() == kToolSelect3DMeshMaterialZones; }

// Returns a reference to the owner's head pointer, so the chain stays owned by the mesh or grid; a
// null head is simply an empty list.
std::unique_ptr<materialzone>& toolZones() { return meshTool() ? me3DMesh().materialZones : ge3DGrid().materialZones; }

Point3d labelPoint(const materialzone& zone) { return {zone.centreX, zone.centreY, zone.centreZ}; }

template <class Visit>
void forZones(std::unique_ptr<materialzone>& head, Visit visit) {
  // next is read after the visit, so a visitor may change a zone but must not delete it.
  for (materialzone* zone = head.get(); zone; zone = zone->next.get()) visit(*zone);
}

void addZonesWhere(const auto& inside) {
  forZones(toolZones(), [&inside](materialzone& zone) {
    // The mark is tested first to spare selected zones the geometry test; a box or polygon
    // therefore only adds.
    if (zone.visible && !zone.selected && inside(labelPoint(zone))) seToggleMaterialZone(zone, false);
  });
}

}  // namespace

materialzone* seFindClosestMaterialzone(int x, int y, bool* found) {
  std::vector<materialzone*> zones;
  std::vector<Point3d> labels;
  forZones(toolZones(), [&](materialzone& zone) {
    // Both lists grow together, so the index returned by the search fits either.
    if (zone.visible && zone.id != -1) zones.push_back(&zone), labels.push_back(labelPoint(zone));
  });
  const int index = seiFindClosestMarker(x, y, labels, kZoneTolerance, true,
                                         "Coincident layers picked, do you want \"%s\"?", [&zones](std::size_t i) {
                                           const materialrec* material = mlFindMaterialById(zones[i]->id);
                                           // A zone whose id has no material is still offered,
                                           // with an empty name in the question.
                                           return material ? material->name : std::string();
                                         });
  *found = index >= 0;
  return *found ? zones[index] : nullptr;
}

bool seToggleMaterialZone(materialzone& zone, bool mayUnselect) {
  if (zone.selected && !mayUnselect) return false;
  zone.selected = !zone.selected;
  // One exclusive-or draw serves both directions: it puts the dot on when selecting and takes it
  // off when unselecting.
  dpDrawHighlightOnWindow([&zone] { dpHighlightMaterialZone(zone, true); });
  seSetSelectionChanged(1);
  return true;
}

void sePickMaterialzone(int x, int y) {
  bool found = false;
  if (materialzone* zone = seFindClosestMaterialzone(x, y, &found)) seToggleMaterialZone(*zone, true);
}

bool seDragSelectMaterialZones(int x, int y) {
  ScreenRect rect;
  // True tells the caller that no box came about and nothing was selected.
  if (!seiTrackBox(x, y, rect)) return true;
  addZonesWhere([&rect](const Point3d& p) { return seiInScreenRect(rect, p); });
  drFlush();
  return false;
}

void seSelectMaterialZonesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  addZonesWhere([&](const Point3d& p) { return seiPolygonTest(p, world, screen, count) > 0; });
}

int seCountSelectedMaterialZones() {
  int count = 0;
  forZones(toolZones(), [&count](const materialzone& zone) { count += zone.selected ? 1 : 0; });
  return count;
}

bool seAnyMaterialZoneSelected() { return seCountSelectedMaterialZones() > 0; }

void seSelectAllMaterialZones() {
  forZones(toolZones(), [](materialzone& zone) {
    if (zone.id != -1 && !zone.selected) seToggleMaterialZone(zone, false);
  });
}

void seClearSelectedMaterialZones(bool noDraw) {
  // Both lists are cleared whatever the tool, or marks made under the other one would remain.
  for (auto* head : {&me3DMesh().materialZones, &ge3DGrid().materialZones})
    forZones(*head, [noDraw](materialzone& zone) {
      if (!zone.selected) return;
      if (!noDraw) {
        // The zone is known to be selected here, so the toggle can only unselect it, draw it off
        // and set the changed flag.
        seToggleMaterialZone(zone, true);
        return;
      }
      // Quiet, but the end of a tool event still refreshes what follows the selection.
      zone.selected = 0;
      seSetSelectionChanged(1);
    });
}

// A dot in screen pixels inside the zone's marker circle, in the colour of the feedback lines.
void dpHighlightMaterialZone(const materialzone& zone, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpSetDispAtt(dpGetEditLineAtt());
  drPixelModeScope screen;
  double x = 0.0, y = 0.0;
  maWorldToScreen(Point3d{zone.centreX, zone.centreY, zone.centreZ}, &x, &y);
  drSetPointSize(2 * kZoneMarkerSize + 6);
  drPoint(x, y, kRoundPoint);
}

void seInstallMaterialZoneSelectionHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::MaterialZones, [] {
    forZones(toolZones(), [](const materialzone& zone) {
      // toolZones is asked at each draw, so the highlights follow the tool current at that moment,
      // not the one at installation.
      if (zone.selected) dpHighlightMaterialZone(zone, false);
    });
  });
}
