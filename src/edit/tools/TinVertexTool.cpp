#include "edit/tools/TinVertexTool.h"

#include <cmath>

#include "app/prefs/Preferences.h"
#include "app/view/ViewRecord.h"
#include "app/view/ViewTransform.h"
#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

tintrianglerec* triangleContaining(const tinrec& tin, double x, double y) {
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    const Point3d a{t->corner[0]->x, t->corner[0]->y, 0}, b{t->corner[1]->x, t->corner[1]->y, 0},
        c{t->corner[2]->x, t->corner[2]->y, 0};
    if (gmPointInTriangle2DG(a, b, c, x, y)) return t;
  }
  return nullptr;
}

// The height of the triangle's plane at (x, y).
double planeZ(const tintrianglerec& t, double x, double y) {
  const vertexrec &a = *t.corner[0], &b = *t.corner[1], &c = *t.corner[2];
  const double nx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
  const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
  const double nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return nz == 0.0 ? a.z : a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
}

bool vertexAt(const tinrec& tin, double x, double y) {
  for (const vertexrec* v = tin.vertices.head; v; v = v->next)
    if (std::fabs(v->x - x) <= gmTolerance && std::fabs(v->y - y) <= gmTolerance) return true;
  return false;
}

}  // namespace

void edCreateVertexTool(int x, int y) {
  if (maGetViewMode() != kViewPlan) return;
  tinrec* tin = tnGetFirstTin() ? tnGetActiveTin() : nullptr;
  if (tin && !(tin->flags & TIN_VISIBLE)) return;
  if (tin && tin->vertices.scalars.count() > 1) {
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
  tintrianglerec* inside = triangleContaining(*tin, world.x, world.y);
  double z = prefs.defaultZ;
  if (inside && prefs.interpolateZOnInterior) z = planeZ(*inside, world.x, world.y);
  vertexrec* vertex = nullptr;
  if (!vrAddVertex(tin->vertices, vertex, true)) return;
  vertex->x = world.x, vertex->y = world.y, vertex->z = z;
  vertex->scalarValue = static_cast<float>(z);
  if (inside)
    trInsertVertex(tin->vertices, tin->triangles, vertex, inside, false, true);
  else if (prefs.adjustBoundary && tin->triangles.head)
    trInsertExteriorVertex(tin->vertices, tin->triangles, vertex, false);
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  tin->contours.reset();
  tin->contourLabels.reset();
  tin->rebuildFlags = TIN_REBUILD_ALL;
  seInsertVertexIntoSelectedVertices(vertex, SE_NO_DRAW);
  drRequestRedraw(0);
}
