#include "edit/tools/TinVertexTool.h"

#include <cmath>
#include <memory>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSetLifecycle.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kFloatLimit = 3.4028234663852886e38;
constexpr int kRealEditFlags = 4;

bool vertexAt(const tinrec& tin, double x, double y) {
  for (const vertexrec* v = tin.vertices.head; v; v = v->next)
    if (std::fabs(v->x - x) <= gmTolerance && std::fabs(v->y - y) <= gmTolerance) return true;
  return false;
}

// The TIN's z at (x, y) by the current 2D interpolation of its vertices' z. The engine triangulates
// what it is given, so it works on a copy and the TIN's own links stay as they are.
bool extrapolatedZ(const tinrec& tin, double x, double y, double& z) {
  auto copy = std::make_unique<vertexlistrec>();
  vrInitVertexList(*copy);
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    vertexrec* c = nullptr;
    if (!vrAddVertex(*copy, c, true)) return false;
    c->x = v->x, c->y = v->y, c->z = v->z, c->id = v->id;
    c->scalarValue = static_cast<float>(v->z);
  }
  trianglelistrec triangles;
  trInitTriangleList(triangles);
  bool failed = !inInitializeInterpolate2D();
  if (!failed) {
    failed = !inCheckInterpolate2D(*copy, "") || !inSetUpInterpolate2D(*copy, triangles, 1, 0);
    if (!failed) z = inInterpolate2D(x, y, *copy, triangles, failed, nullptr);
    inFinishStep2D(copy.get(), triangles);
    inEndInterpolate2D();
  }
  trFreeTriangleList(triangles);
  vrFreeVertexList(*copy);
  return !failed;
}

// The place of the new vertex, marked as a picked point is (exclusive-or, so that marking it again
// takes the mark off): it shows where the vertex goes while its z is asked for.
void toggleMarker(const Point3d& at) {
  dpDrawHighlightOnWindow([&at] { dpHighlightPoint(at.x, at.y, at.z, true, tnGetCurrentModule()); });
}

bool hasSeveralDataSets(const tinrec& tin) {
  return tin.vertices.scalars.count() + tin.vertices.vectors.count() > 1;
}

}  // namespace

void edCreateVertexTool(int x, int y) {
  if (maGetViewMode() != kViewPlan) return;
  tinrec* tin = tnGetFirstTin() ? tnGetActiveTin() : nullptr;
  if (tin && !(tin->flags & TIN_VISIBLE)) return;
  const bool dropDataSets = tin && hasSeveralDataSets(*tin);
  if (dropDataSets) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Inserting new vertex will delete all data sets.", &ok);
    if (!ok) return;
  }
  if (!tin) {
    tin = tnNewTin(true, nullptr, "tin (1)");
    if (!tin) return;
    tnSetActiveTin(tin);
  }
  seUnselectAll(true);
  IntPoint2d screen{x, y};
  Point3d world;
  if (maSnapScreenPoint(screen, &world) != 0) return;
  if (vertexAt(*tin, world.x, world.y)) {
    utMessage(MSG_ERROR, "error: vertex already exists at that location.");
    return;
  }
  const TinPreferences& prefs = prefsrec().tins;
  tintrianglerec* inside = tnFindTriangleContaining(*tin, world.x, world.y);
  double z = prefs.defaultZ;
  if (inside && prefs.interpolateZOnInterior)
    z = inTrianglePlaneZ(inside, world.x, world.y);
  else if (!inside && tin->triangles.head && prefs.extrapolateZOnExterior && !extrapolatedZ(*tin, world.x, world.y, z))
    return;
  if (prefs.confirmZ) {
    // Marked at the z proposed while the user is asked for it.
    const Point3d marker{world.x, world.y, z};
    toggleMarker(marker);
    const bool confirmed = utAskReal(z, -1, -kFloatLimit, kFloatLimit, "Z Value:", "Confirm Z Value", 0, kRealEditFlags);
    toggleMarker(marker);
    if (!confirmed) return;
  }
  vertexrec* vertex = nullptr;
  if (!vrAddVertex(tin->vertices, vertex, true)) return;
  vertex->x = world.x, vertex->y = world.y, vertex->z = z;
  vertex->scalarValue = static_cast<float>(z);
  if (inside)
    trInsertVertex(tin->vertices, tin->triangles, vertex, inside, false, true);
  else if (prefs.adjustBoundary)  // a TIN without triangles gets its first from its first three vertices
    trInsertExteriorVertex(tin->vertices, tin->triangles, vertex, false);
  // Kept, the other datasets would be one value short of the vertices; as the question said, they go.
  if (dropDataSets) {
    fnDeleteFunctionList(tin->vertices.scalars);
    fnDeleteFunctionList(tin->vertices.vectors);
  }
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  tin->vertices.changed = false;
  setProjectModifiedFlags(0x1, 1);
  tin->contours.reset();
  tin->contourLabels.reset();
  tin->rebuildFlags = TIN_REBUILD_ALL;
  seInsertVertexIntoSelectedVertices(vertex, SE_NO_DRAW);
  drRequestRedraw(0);
}
