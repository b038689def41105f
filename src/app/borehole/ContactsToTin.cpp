/*
 * Builds a new active TIN from the selected contacts, one vertex for each. The selection is
 * checked first, for size and for contacts sharing a plan position, so a refusal leaves both the
 * project and the selection untouched. After that the TIN is created, filled, triangulated and
 * flagged for rebuilding, and the caller's selection is emptied.
 */
#include "app/borehole/ContactsToTin.h"

#include <algorithm>
#include <cstdio>

#include "app/project/ProjectState.h"
#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

bool bhDuplicateXYPoints(const std::vector<contactrec*>& selection) {
  if (selection.size() < 2) return false;
  double minX, minY, minZ, maxX, maxY, maxZ;
  const boreholerec* head = bhGetBoreholeList();
  // The box spans the contacts of the whole borehole list, not just the selected ones; its z range
  // is not used.
  bhGetContactExtents(head, minX, minY, minZ, maxX, maxY, maxZ);
  std::unique_ptr<utHashTable> table = utHashTableInit(bhCountBoreholes(head));
  if (!table) {
    utOutOfMemory("bhDuplicateXYPoints");
    return false;
  }
  // A box of no plan extent along an axis scales that axis by 1, so that every point has a cell.
  const Point3d boxMin{minX, minY, 0.0};
  // For example, x from 100 to 350 gives a size of 250, while x from 100 to 100 gives 1.
  const Point3d boxSize{maxX > minX ? maxX - minX : 1.0, maxY > minY ? maxY - minY : 1.0, 1.0};
  std::vector<Point3d> points;
  for (const contactrec* c : selection) {
    int found = 0;
    // Every point is stored with z 1.0, so two contacts at one plan position match even when their
    // elevations differ.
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
  // Two contacts of one vertical borehole are turned away here, since each vertex needs a plan
  // position of its own.
  if (bhDuplicateXYPoints(selection)) return nullptr;
  // The checks above guarantee a first contact.
  mlSetDefaultMaterialId(selection.front()->hguId);
  tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
  if (!tin) return nullptr;
  tnSetActiveTin(tin);
  for (const contactrec* c : selection) {
    vertexrec* vertex = nullptr;
    vrAddVertex(tin->vertices, vertex, true);
    vertex->x = c->x, vertex->y = c->y, vertex->z = c->z;
  }
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  for (tinrec* t : tnGetTins()) vrBuildVertexElevationFunction(t->vertices, t->treeItem);
  // Only the selected bit is cleared and other flags survive. This has to come before clear(),
  // which drops the pointers.
  for (contactrec* c : selection) c->flags &= static_cast<unsigned char>(~CONTACT_SELECTED);
  selection.clear();
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
  setProjectModifiedFlags(0x1, 1);
  return tin;
}
