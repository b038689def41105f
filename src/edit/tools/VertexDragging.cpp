#include "edit/tools/VertexDragging.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditSupport.h"
#include "edit/tools/TypedValueStore.h"
#include "edit/tools/TypedValues.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool isLocked(int kind) {
  switch (kind) {
    case kToolSelectVertices:
      return tnGetLockAllVertices() != 0;
    case kToolSelectScatterPoints2D:
      return scGetScatterLocked(SCATTER_KIND_2D);
    default:
      return scGetScatterLocked(SCATTER_KIND_3D);
  }
}

// True when two vertices of the list share a location: x and y within the geometric tolerance and
// z within the z tolerance of the data extents.
bool hasCoincidentVertices(const vertexlistrec& list) {
  std::vector<const vertexrec*> sorted;
  for (const vertexrec* v = list.head; v; v = v->next) sorted.push_back(v);
  std::sort(sorted.begin(), sorted.end(), [](const vertexrec* a, const vertexrec* b) { return a->x < b->x; });
  for (size_t i = 0; i < sorted.size(); ++i)
    for (size_t j = i + 1; j < sorted.size() && sorted[j]->x - sorted[i]->x <= gmTolerance; ++j)
      if (std::fabs(sorted[j]->y - sorted[i]->y) <= gmTolerance &&
          std::fabs(sorted[j]->z - sorted[i]->z) <= gmToleranceZ)
        return true;
  return false;
}

// Moves one vertex, unless a TIN vertex would fold one of its triangles.
void moveVertex(vertexrec& v, const Point3d& target) {
  if (v.triangleLinks && ewiMoveFoldsTriangles(v, target.x, target.y)) return;
  v.x = target.x, v.y = target.y, v.z = target.z;
}

void markMoved(int kind) {
  if (kind == kToolSelectVertices) {
    tinrec* tin = tnGetActiveTin();
    tin->contours.reset();
    tin->contourLabels.reset();
    tin->rebuildFlags = TIN_REBUILD_ALL;
    vrForgetExtents(tin->vertices);
    return;
  }
  scatterrec* set = scGetScatterList(kind == kToolSelectScatterPoints2D ? SCATTER_KIND_2D : SCATTER_KIND_3D).active;
  scComputeScatterSetCenter(set);
  set->rebuildLists = SCATTER_REBUILD_ALL;
  vrForgetExtents(set->points);
}

// Free TIN vertices (used by no triangle) that were moved into the triangulation split the triangle
// they landed in.
void insertFreeVertices(const std::vector<vertexrec*>& moved) {
  tinrec* tin = tnGetActiveTin();
  for (vertexrec* v : moved) {
    if (v->triangleLinks) continue;
    if (tintrianglerec* inside = tnFindTriangleContaining(*tin, v->x, v->y))
      trInsertVertex(tin->vertices, tin->triangles, v, inside, false, true);
  }
}

// Follows the mouse with the selection until the left button is released: every selected vertex
// goes where the first one is carried, up or down its vertical line outside plan view unless Ctrl
// moves it in the view plane. A view looking straight down, turned or not, has no elevation under
// the cursor: there the vertices move across the plane facing the viewer.
void followMouse(const std::vector<vertexrec*>& selected, int kind, bool control) {
  const bool acrossView = control || maGetObliqueAlpha() == 90.0;
  edFollowMouse([&selected, kind, acrossView](int x, int y) {
    const vertexrec& first = *selected.front();
    Point3d target;
    if (!edPlaceUnderCursor(x, y, {first.x, first.y, first.z}, acrossView, target)) return;
    for (vertexrec* v : selected) moveVertex(*v, target);
    // The bar follows the first vertex where it is, held back or not; a TIN vertex's value is its
    // elevation, as the release makes it.
    ewSetXYZFBarXYZ(first.x, first.y, first.z);
    if (kind == kToolSelectVertices) ewSetXYZFBarF(first.z);
    markMoved(kind);
    drRequestRedraw(0);
  });
}

}  // namespace

bool ewiMoveFoldsTriangles(const vertexrec& vertex, double x, double y) {
  for (const trianglelinkrec* link = vertex.triangleLinks; link; link = link->next) {
    const tintrianglerec& t = *link->triangle;
    const int k = t.corner[0] == &vertex ? 0 : t.corner[1] == &vertex ? 1 : 2;
    const vertexrec& b = *t.corner[(k + 1) % 3];
    const vertexrec& c = *t.corner[(k + 2) % 3];
    const double area = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / 2;
    if (area < 10 * gmTolerance) return true;
  }
  return false;
}

int ewiSetTinVerticesElevation(double newZ, float oldZ) {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return 0;
  // The elevations go to the TIN's elevation dataset (the active one while it has none). Another
  // dataset shown keeps its values, and so do the vertices' shown values.
  functionlisttype& scalars = tin->vertices.scalars;
  functionrec* shown = scalars.GetActive(true);
  functionrec* elevations = scalars.secondActive() ? scalars.secondActive() : shown;
  const bool elevationsShown = elevations == shown;
  // The vertex keeps the z as given; the datasets and the shown value hold it in single precision.
  const float value = static_cast<float>(newZ);
  for (vertexrec* v : seSelectedVertices()) {
    const float replaced = elevationsShown ? ewiReplacedValue(oldZ, v->scalarValue) : oldZ;
    if (elevationsShown) v->scalarValue = value;
    v->z = newZ;
    if (elevations) ewiStoreTypedValue(*elevations, v->id, value, replaced);
  }
  tin->contours.reset();
  tin->contourLabels.reset();
  drRequestRedraw(0);
  return 0;
}

void ewiRedrawVertexTriangles(const vertexrec& vertex, tinrec& tin) {
  if (!vertex.triangleLinks) return;
  tin.rebuildFlags |= TIN_REBUILD_TRIANGLES | TIN_REBUILD_FACES;
  drRequestRedraw(0);
}

int ewDragVertices(int control, const Point3d* point, int kind) {
  const std::vector<vertexrec*> selected = seSelectedVertices();
  if (selected.empty()) return 1;
  if (kind == kToolSelectScatterPoints2D && !point && maGetViewMode() != kViewPlan) return 1;
  // Every mouse drag tests the lock, whatever the number of vertices it would move.
  if (!point && isLocked(kind)) {
    ouBeep();
    utMessage(MSG_ERROR, "The vertices must be unlocked before moving them.");
    return 1;
  }
  vertexlistrec* list = seGetCurrentVertexList();
  if (!list) return 1;
  std::vector<Point3d> saved;
  for (const vertexrec* v : selected) saved.push_back({v->x, v->y, v->z});

  if (point) {
    for (vertexrec* v : selected) {
      if (selected.size() == 1)
        moveVertex(*v, *point);
      else if (!(kind == kToolSelectVertices && tnGetLockAllVertices()))
        v->z = point->z;
    }
  } else {
    ewUpdateXYZFBar();
    followMouse(selected, kind, control != 0);
  }

  if (hasCoincidentVertices(*list)) {
    for (size_t i = 0; i < selected.size(); ++i)
      selected[i]->x = saved[i].x, selected[i]->y = saved[i].y, selected[i]->z = saved[i].z;
    markMoved(kind);
    drRequestRedraw(0);
    utMessage(MSG_ERROR, "All vertices must have a unique location");
    return 1;
  }
  // Locked TIN vertices given a typed point together keep their own z, which the setter would level.
  const bool keptOwnZ = point && selected.size() > 1 && tnGetLockAllVertices();
  const double newZ = selected.front()->z;
  const float oldZ = static_cast<float>(saved.front().z);
  if (kind == kToolSelectVertices) {
    if (!selected.front()->triangleLinks) insertFreeVertices(selected);
    if (!keptOwnZ) ewiSetTinVerticesElevation(newZ, oldZ);
  }
  // A 2D scatter point's elevation is its value in the active dataset. A mouse drag keeps every z, so
  // only a typed location writes values (a drag would level those of several points).
  if (kind == kToolSelectScatterPoints2D && point) ewiSetScatterPointsValue(static_cast<float>(newZ), oldZ, true);
  markMoved(kind);
  // A mouse drag is saved as a typed move is: the quit asks about it.
  for (std::size_t i = 0; i < selected.size(); ++i)
    if (selected[i]->x != saved[i].x || selected[i]->y != saved[i].y || selected[i]->z != saved[i].z) {
      setProjectModifiedFlags(PM_DATA, 1);
      break;
    }
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  return 0;
}
