/*
 * Collects the distinct water-table positions of the boreholes, asks for a name and hands
 * positions and elevations to bhNewValuedScatterSet. The project is marked modified only once a
 * set exists.
 */
#include "app/borehole/WaterTableScatter.h"

#include <set>
#include <tuple>
#include <vector>

#include "app/borehole/ValuedScatterSet.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/redraw/RedrawRequests.h"

scatterrec* bhWaterTableToScatter() {
  const boreholerec* head = bhGetBoreholeList();
  if (!head) utMessage(MSG_ERROR, "No boreholes exist.");
  // Ordered and exact, so that boreholes with one water-table position give one point.
  std::set<std::tuple<double, double, double>> points;
  // Two boreholes at (10, 20) with elevation 5 give one point; with elevations 5 and 6 they give
  // two points at the same place.
  for (const boreholerec* b = head; b; b = b->next)
    if (b->hasWaterTable) points.insert({b->top.x, b->top.y, b->waterTableElevation});
  if (points.empty()) {
    utMessage(MSG_ERROR, "No watertable has been defined for any borehole.");
    return nullptr;
  }
  std::string name = "scatter";
  if (!ouAskString("Scatter Point Set", "New scatter point set name:", name, nullptr)) return nullptr;
  std::vector<Point3d> positions;
  std::vector<float> elevations;
  for (const auto& [x, y, elevation] : points) {
    // The points lie flat at z 0; the elevation is kept only as the dataset value.
    positions.push_back({x, y, 0.0});
    elevations.push_back(static_cast<float>(elevation));
  }
  scatterrec* set = bhNewValuedScatterSet(name, positions, elevations, "watertable_elevation");
  if (!set) return nullptr;
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return set;
}
