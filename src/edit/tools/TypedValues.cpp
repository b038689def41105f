#include "edit/tools/TypedValues.h"

#include "app/project/ProjectState.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/ToolIds.h"
#include "edit/tools/VertexDragging.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The vertex kind a tool moves, or 0 for tools without typed coordinates here.
int vertexKindOf(int tool) {
  switch (tool) {
    case kToolSelectVertices:
    case kToolCreateVertices: return kToolSelectVertices;
    case kToolSelectScatterPoints2D:
    case kToolCreateScatterPoints2D: return kToolSelectScatterPoints2D;
    case kToolSelectScatterPoints3D:
    case kToolCreateScatterPoints3D: return kToolSelectScatterPoints3D;
    default: return 0;
  }
}

}  // namespace

int ewApplyTypedCoordinate(int tool, const double* x, const double* y, const double* z) {
  const int kind = vertexKindOf(tool);
  const auto& selected = seSelectedVertices();
  if (kind != 0 && !selected.empty()) {
    // The first selected vertex's place with the typed axis replaced.
    Point3d point{selected.front()->x, selected.front()->y, selected.front()->z};
    if (x)
      point.x = *x;
    else if (y)
      point.y = *y;
    else if (z)
      point.z = *z;
    if (const int refused = ewDragVertices(0, &point, kind)) return refused;
  }
  setProjectModifiedFlags(0x1, 1);
  return 0;
}

int ewiSetScatterPointsValue(float newValue, float /*oldValue*/, bool is2D) {
  scatterrec* set = scGetScatterList(is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D).active;
  if (!set) return 1;
  scSetPointValues(*set, seSelectedVertices(), newValue);
  set->rebuildLists = SCATTER_REBUILD_ALL;
  return 0;
}

int ewApplyTypedValue(int tool, float newValue, float oldValue) {
  // Of the kinds here only scatter points take a typed value; TIN vertices refuse.
  int result = 1;
  switch (vertexKindOf(tool)) {
    case kToolSelectScatterPoints2D: result = ewiSetScatterPointsValue(newValue, oldValue, true); break;
    case kToolSelectScatterPoints3D: result = ewiSetScatterPointsValue(newValue, oldValue, false); break;
    default: break;
  }
  if (result == 0) {
    setProjectModifiedFlags(0x1, 1);
    drRequestRedraw(0);
  }
  return result;
}
