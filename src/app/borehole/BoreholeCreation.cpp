/*
 * Turns a click into a borehole or a new contact. For a borehole the screen point becomes a world
 * point, a column of elevations and materials is chosen for it, and contacts are added from that
 * column before the end points are set. For a contact the click is projected onto the borehole's
 * segments on the screen, and the new contact is linked between the two ends of the segment hit.
 * The segment editor, if one has been set, can still reject it.
 */
#include "app/borehole/BoreholeCreation.h"

#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/BoreholePicking.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum : int { kFrontView = 0, kSideView = 1, kPlanView = 2 };
// Marks a column entry whose material is unknown; makeBorehole replaces it before a contact is
// made.
constexpr int kNoMaterial = -1;

struct columnentry {
  double z = 0.0;
  int material = kNoMaterial;
};

// A function-local static is built on first use, so the editor can be set at any time, even during
// static initialization. It stays empty until then.
std::function<bool()>& segmentEditor() {
  static std::function<bool()> editor;
  return editor;
}

// The crossings of the solids under the plan point, each with the material of the solid below it.
std::vector<columnentry> solidColumn(double x, double y) {
  std::vector<columnentry> column;
  // An empty column means no solid information, and the caller falls back to the default column.
  if (!goiBuildSolidTriangleIndex(nullptr)) return column;
  solidintersectlist list;
  // Zero means the list was built. Both the list and the triangle index are released below in
  // either case.
  if (goiBuildSolidIntersectList(list, x, y) == 0)
    for (const solidintersectrec* r = list.head; r; r = r->next)
      column.push_back({r->z, r->solidBelow ? r->solidBelow->material : kNoMaterial});
  goiFreeIntersectList(list);
  goiFreeSolidTriangleIndex();
  return column;
}

// A contact without a material takes the material at its position in the material list, or the id
// position + 1, made when missing.
int materialAt(std::size_t position) {
  // If position 2 has no material in the list, the id asked for is 3.
  const int id = mlGetMaterialId(static_cast<int>(position));
  return id != -1 ? id : mlEnsureMaterial(static_cast<int>(position) + 1);
}

void makeBorehole(const Point3d& at, const std::vector<columnentry>& column) {
  boreholerec* borehole = nullptr;
  if (!bhNewBorehole(bhGetBoreholeList(), borehole, true, nullptr, nullptr, false)) return;
  for (std::size_t k = 0; k < column.size(); ++k) {
    const int material = column[k].material != kNoMaterial ? column[k].material : materialAt(k);
    bhAddContact(borehole, at.x, at.y, column[k].z, material, material, 0);
  }
  // Called after the last contact is in place, here as in the grid version, so that it sees the
  // finished column.
  bhSetEndPoints(borehole);
}

void finish() {
  seClearSelectedBoreholes(true);
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
}

}  // namespace

void bhSetSegmentAttributesEditor(std::function<bool()> editor) { segmentEditor() = std::move(editor); }

void bhCreateBoreholeAtPoint(const IntPoint2d& screen) {
  Point3d world;
  maScreenToWorld(screen, &world);
  bhiCreateBoreholeAtWorldPoint(world, maGetViewMode());
}

void bhiCreateBoreholeAtWorldPoint(Point3d world, int viewMode) {
  std::vector<columnentry> column;
  if (viewMode == kPlanView) {
    // Solids take precedence: once there is one, the grid is not tried, even if the point misses
    // every solid and the column comes back empty.
    if (soGetSolidCount() > 0) {
      column = solidColumn(world.x, world.y);
    } else if (ge3DGrid().NumCells() > 0 && bhCreateBoreholeFromGridColumn(world.x, world.y, world.z)) {
      setProjectModifiedFlags(1, 1);
      drRequestRedraw(0);
      return;
    }
  }
  if (column.empty()) {
    // The view mode is tested only when no column was found, which is so in every view but plan.
    if (viewMode != kPlanView && viewMode != kFrontView && viewMode != kSideView) {
      ouBeep();
      utMessage(MSG_ERROR, "Boreholes can only be created in plan, front, or side view.");
      return;
    }
    (viewMode == kPlanView ? world.z : viewMode == kFrontView ? world.y : world.x) = 0.0;
    // Four contacts 10 units apart give three segments. In plan view z was just set to 0, so they
    // lie at 0, -10, -20 and -30; in front or side view they start at the clicked z, so 25 gives
    // 25, 15, 5 and -5.
    for (int k = 0; k < 4; ++k) column.push_back({world.z - 10.0 * k, kNoMaterial});
  }
  makeBorehole(world, column);
  finish();
}

bool bhCreateBoreholeFromGridColumn(double x, double y, double z) {
  int i = 0, j = 0, k = 0, layers = 0;
  // The first layer's cell has to exist, because its material starts the column. Both tests come
  // before the borehole is made, so a miss creates nothing.
  if (!geFind3DColumnAtXY(x, y, z, &i, &j, &k) || !geGet3DCell(i, j, 1)) return false;
  geGet3DGridDimensions(nullptr, nullptr, &layers);
  boreholerec* borehole = nullptr;
  if (!bhNewBorehole(bhGetBoreholeList(), borehole, true, nullptr, nullptr, false)) return false;
  auto bounds = [&](int layer, double& top, double& bottom) {
    double minX, maxX, minY, maxY;
    geGet3DCellBounds(i, j, layer, &minX, &maxX, &minY, &maxY, &bottom, &top);
  };
  double top = 0.0, bottom = 0.0;
  bounds(1, top, bottom);
  int material = geGet3DCell(i, j, 1)->material;
  bhAddContact(borehole, x, y, top, material, material, 0);
  // Adds a contact only where the material changes. Layers of materials 3, 3, 5 with tops at 0,
  // -10, -20 and a bottom at -30 give contacts at 0 (3), -20 (5) and, after the loop, -30 (5). A
  // layer without a cell is passed over, so the material above carries on through it.
  for (int layer = 2; layer <= layers; ++layer) {
    const gridcellrec* cell = geGet3DCell(i, j, layer);
    if (!cell || cell->material == material) continue;
    material = cell->material;
    bounds(layer, top, bottom);
    bhAddContact(borehole, x, y, top, material, material, 0);
  }
  bounds(layers, top, bottom);
  bhAddContact(borehole, x, y, bottom, material, material, 0);
  bhSetEndPoints(borehole);
  return true;
}

void bhInsertContactAtScreenPoint(boreholerec* borehole, int screenX, int screenY) {
  seClearSelectedBoreholes(true);
  contactrec* upper = nullptr;
  double t = 0.0;
  // Walks down the contacts pair by pair and stops at the first segment hit. A null borehole or
  // one with a single contact yields no segment and ends in the message below.
  for (contactrec* a = borehole ? borehole->contacts : nullptr; a && a->below && !upper; a = a->below) {
    double ax, ay, bx, by;
    maWorldToScreenXYZ(a->x, a->y, a->z, &ax, &ay);
    maWorldToScreenXYZ(a->below->x, a->below->y, a->below->z, &bx, &by);
    const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    // The click's position along the segment, 0 at the upper contact and 1 at the lower. For ends
    // at (100, 50) and (100, 150), a click at (108, 75) gives (0 + 25 * 100) / 10000 = 0.25; the
    // sideways offset has no effect. Contacts that coincide on the screen give 0, which avoids a
    // division by zero and counts as no hit.
    const double s = length2 > 0.0 ? ((screenX - ax) * (bx - ax) + (screenY - ay) * (by - ay)) / length2 : 0.0;
    if (s > 0.0 && s < 1.0) upper = a, t = s;
  }
  if (!upper) {
    utMessage(MSG_ERROR, "Contacts can only be inserted between 2 existing contacts.");
  } else if (bhDeleteAttachedXSects(*borehole, "Creating a contact", false)) {
    contactrec* lower = upper->below;
    contactrec* contact = nullptr;
    if (bhNewContact(contact, borehole)) {
      // The screen fraction is applied to the world coordinates: with t = 0.25 between z = 0 and z
      // = -40 the contact lands at z = -10.
      contact->x = upper->x + t * (lower->x - upper->x);
      contact->y = upper->y + t * (lower->y - upper->y);
      contact->z = upper->z + t * (lower->z - upper->z);
      contact->SetIds(1);
      contact->horizonId = 0;
      // All four links are set before the editor opens, so the borehole's chain is complete in
      // both directions while it runs.
      contact->above = upper, contact->below = lower;
      upper->below = contact, lower->above = contact;
      seInsertBhRegionIntoSelectedRegions(contact, false);
      // With no editor set, the contact is kept as if the user had pressed OK.
      if (!segmentEditor() || segmentEditor()()) {
        drRequestRedraw(0);
      } else {
        // The selection is dealt with before the deletion, while the contact still exists.
        seInsertBhRegionIntoSelectedRegions(contact, true);
        bhDeleteContact(contact);
      }
    }
  }
  // Whichever way the insertion ended, no contact or segment stays selected.
  seClearSelectedInterfaces(true);
  seClearSelectedBhRegions(true);
  setProjectModifiedFlags(1, 1);
}

void bhCreateContactAtClick(int screenX, int screenY, bool allBoreholes) {
  if (!bhGetBoreholeList()) return;
  boreholerec* borehole = sePickBorehole(screenX, screenY, allBoreholes);
  if (!borehole) return;
  borehole->rebuildFlags = BH_REBUILD_ALL;
  bhInsertContactAtScreenPoint(borehole, screenX, screenY);
}
