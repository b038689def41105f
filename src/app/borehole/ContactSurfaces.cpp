#include "app/borehole/ContactSurfaces.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/borehole/ValuedScatterSet.h"
#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "base/numerics/HashTables.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinModule.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/cards/TinCentroids.h"
#include "platform/MessageBoxes.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/redraw/RedrawRequests.h"

bool bhDuplicateXYPoints(const std::vector<contactrec*>& selection) {
  if (selection.size() < 2) return false;
  double minX, minY, minZ, maxX, maxY, maxZ;
  const boreholerec* head = bhGetBoreholeList();
  bhGetContactExtents(head, minX, minY, minZ, maxX, maxY, maxZ);
  std::unique_ptr<utHashTable> table = utHashTableInit(bhCountBoreholes(head));
  if (!table) {
    utOutOfMemory("bhDuplicateXYPoints");
    return false;
  }
  // A box of no plan extent along an axis scales that axis by 1, so that every point has a cell.
  const Point3d boxMin{minX, minY, 0.0};
  const Point3d boxSize{maxX > minX ? maxX - minX : 1.0, maxY > minY ? maxY - minY : 1.0, 1.0};
  std::vector<Point3d> points;
  for (const contactrec* c : selection) {
    int found = 0;
    if (utHashStoreNode(*table, points, {c->x, c->y, 1.0}, boxSize, boxMin, found) < 0) {
      utOutOfMemory("bhDuplicateXYPoints");
      return false;
    }
    if (found) {
      char text[256];
      std::snprintf(text, sizeof text,
                    "Selected interfaces have same XY location at X=%g, Y=%g.  (Duplicate boreholes possibly exist).",
                    c->x, c->y);
      utMessage(MSG_ERROR, text);
      return true;
    }
  }
  return false;
}

namespace {

void clearSelection(std::vector<contactrec*>& selection) {
  for (contactrec* c : selection) c->flags &= static_cast<unsigned char>(~CONTACT_SELECTED);
  selection.clear();
}

vertexrec* vertexAtXY(const tinrec& tin, double x, double y) {
  for (vertexrec* v = tin.vertices.head; v; v = v->next)
    if (gmPointsCoincide2D(v->x, v->y, x, y)) return v;
  return nullptr;
}

}  // namespace

tinrec* bhContactsToTin(std::vector<contactrec*>& selection) {
  if (selection.empty()) {
    utMessage(MSG_WARNING, "You must select some contacts first.");
    return nullptr;
  }
  if (bhCountBoreholes(bhGetBoreholeList()) <= 2) {
    ouBeep();
    utMessage(MSG_ERROR, "Must have at least three boreholes.");
    return nullptr;
  }
  if (selection.size() < 3) {
    ouBeep();
    utMessage(MSG_ERROR, "Must have at least three contacts selected.");
    return nullptr;
  }
  if (bhDuplicateXYPoints(selection)) return nullptr;
  mlSetDefaultMaterialId(selection.front()->hguId);
  tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
  if (!tin) return nullptr;
  tnSetActiveTin(tin);
  for (const contactrec* c : selection) {
    vertexrec* vertex = nullptr;
    vrAddVertex(tin->vertices, vertex, true);
    vertex->x = c->x, vertex->y = c->y, vertex->z = c->z;
  }
  tnSetWritePrecision(true);
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  // The new TIN and any TIN whose elevations are stale; a TIN whose vertices did not change keeps
  // its datasets, since refilling its second active one would put the z over a concentration shown.
  tnUpdateElevationDataSets();
  clearSelection(selection);
  tin->rebuildFlags = TIN_REBUILD_ALL;
  // Its properties and its "Select TINs" marker show the centre of what was built.
  dpComputeTinCentroids();
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return tin;
}

// Mode 1, the mesh-to-TIN caller's, inserts the same points as the command's mode 0: that caller
// uses nothing else of the boreholes.
void bhAddContactsToTin(std::vector<contactrec*>& selection, int /*mode*/) {
  tinrec* tin = tnGetFirstTin() ? tnGetActiveTin() : nullptr;
  if (!tin) {
    ouBeep();
    return;
  }
  if (selection.empty()) {
    utMessage(MSG_WARNING, "You must select some contacts first.");
    return;
  }
  for (const contactrec* c : selection) {
    if (vertexrec* v = vertexAtXY(*tin, c->x, c->y)) {
      v->x = c->x, v->y = c->y, v->z = c->z;
      v->scalarValue = static_cast<float>(c->z);
      continue;
    }
    vertexrec* v = nullptr;
    vrAddVertex(tin->vertices, v, true);
    v->x = c->x, v->y = c->y, v->z = c->z;
    v->scalarValue = static_cast<float>(c->z);
    if (tintrianglerec* inside = tnFindTriangleContaining(*tin, c->x, c->y))
      trInsertVertex(tin->vertices, tin->triangles, v, inside, false, true);
    else
      trInsertExteriorVertex(tin->vertices, tin->triangles, v, false);
  }
  tnSetWritePrecision(true);
  clearSelection(selection);
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
}

scatterrec* bhContactsToScatter(std::vector<contactrec*>& selection) {
  if (selection.empty()) {
    utMessage(MSG_ERROR, "You must select some contacts first.");
    return nullptr;
  }
  if (bhDuplicateXYPoints(selection)) return nullptr;
  std::string name = "scatter";
  if (!ouAskString("Scatter Point Set", "Scatter Point Set name:", name, nullptr)) return nullptr;
  std::vector<Point3d> points;
  std::vector<float> elevations;
  for (const contactrec* c : selection) {
    points.push_back({c->x, c->y, c->z});
    elevations.push_back(static_cast<float>(c->z));
  }
  // The TIN writer's precision stays as it is: lowering it here would cut the coordinates of every
  // TIN saved later.
  scatterrec* set = bhNewValuedScatterSet(name, points, elevations, "borehole_contacts");
  if (!set) return nullptr;
  clearSelection(selection);
  setProjectModifiedFlags(0x1, 1);
  return set;
}
