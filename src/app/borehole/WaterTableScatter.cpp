#include "app/borehole/WaterTableScatter.h"

#include <set>
#include <tuple>

#include "app/project/ProjectState.h"
#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/redraw/RedrawRequests.h"

scatterrec* bhWaterTableToScatter() {
  const boreholerec* head = bhGetBoreholeList();
  if (!head) utMessage(MSG_ERROR, "No boreholes exist.");
  // Ordered and exact, so that boreholes with one water-table position give one point.
  std::set<std::tuple<double, double, double>> points;
  for (const boreholerec* b = head; b; b = b->next)
    if (b->hasWaterTable) points.insert({b->top.x, b->top.y, b->waterTableElevation});
  if (points.empty()) {
    utMessage(MSG_ERROR, "No watertable has been defined for any borehole.");
    return nullptr;
  }
  std::string name = "scatter";
  if (!ouAskString("Scatter Point Set", "New scatter point set name:", name, nullptr)) return nullptr;
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, name);
  if (!set) return nullptr;
  int id = 0;
  for (const auto& [x, y, elevation] : points) {
    if (!scPushConvertedPoint(*set, x, y, 0.0, ++id)) {
      utOutOfMemory("bhWaterTableToScatter");
      break;
    }
    set->points.head->scalarValue = static_cast<float>(elevation);
  }
  vrReverseVertexList(set->points);  // points go in at the front
  functionrec* elevations = vrBuildFuncFromScalars(set->points, "watertable_elevation", SCATTER_KIND_2D, set->treeItem);
  if (elevations) set->points.scalars.SetActive(elevations);
  scFinishConvertedSet(*set, elevations);
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return set;
}
