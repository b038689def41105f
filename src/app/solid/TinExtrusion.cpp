/*
 * Builds closed solids from TINs by pairing each vertex used by a triangle with a second point and
 * joining the two surfaces with walls. spExtrudeTinsCommand checks the TINs, proposes values, runs
 * the dialog and calls spiExtrudeTheTin for each TIN, which fills a triangle list and passes it to
 * spiAddTinSolid to become a solid. One set of values serves all the chosen TINs. The installed
 * dialog is the only state kept between calls.
 */
#include "app/solid/TinExtrusion.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/tinloops/TinBoundaryLoops.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::function<bool(ExtrudeTinValues&)> extrudeDialog;
constexpr double kFloatMax = 3.4028234663852886e38;
// Offsets of this magnitude or less count as zero.
constexpr double kSmallestOffset = 1.1920928955078125e-07;
constexpr int kTinExtrusionWallType = 1;

// Point indices of the surface and of its copy, by vertex, in order of first use.
class ExtrusionPoints {
 public:
  ExtrusionPoints(trilistrec& list, double value, bool offsetMode)
      : list_(list), value_(value), offsetMode_(offsetMode) {}
  // A vertex shared by several triangles is added once, so neighbouring triangles share point
  // indices. Each new vertex appends its surface point and then its copy: the first vertex gets 0
  // and 1, the second 2 and 3.
  void add(const vertexrec* v) {
    if (surface_.count(v)) return;
    surface_[v] = push({v->x, v->y, v->z});
    copy_[v] = push({v->x, v->y, offsetMode_ ? v->z + value_ : value_});
  }
  // at() throws for a vertex that was not added, so add must have seen every corner before either
  // lookup is used.
  int surface(const vertexrec* v) const { return surface_.at(v); }
  int copy(const vertexrec* v) const { return copy_.at(v); }

 private:
  int push(const Point3d& p) {
    list_.points.push_back(p);
    return static_cast<int>(list_.points.size()) - 1;
  }
  trilistrec& list_;
  double value_;
  bool offsetMode_;
  std::unordered_map<const vertexrec*, int> surface_, copy_;
};

}  // namespace

ExtrudeTinValues spProposeExtrusion(const std::vector<tinrec*>& tins) {
  ExtrudeTinValues values;
  // Starts with the range inverted so that the first vertex replaces both ends.
  values.maximum = -kFloatMax, values.minimum = kFloatMax;
  for (const tinrec* tin : tins)
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
      values.maximum = std::max(values.maximum, v->z);
      values.minimum = std::min(values.minimum, v->z);
    }
  const double range = values.maximum - values.minimum;
  // Vertices from z 20 to 50 have a range of 30 and propose a base of -10. A flat TIN at 20 would
  // get its own elevation that way, so it is given 10 instead.
  values.base = range == 0.0 ? values.minimum - 10.0 : values.minimum - range;
  return values;
}

std::string spCheckExtrusion(const ExtrudeTinValues& values) {
  if (values.offsetMode)
    return std::fabs(values.distance) <= kSmallestOffset
               ? "The offset can not be equal to 0.0. Specify an appropriate offset."
               : "";
  // Both limits are refused as well, because a base level with a vertex would leave no height
  // there. For a range of 20 to 50, a base of 20 is refused and 19 is accepted.
  if (values.base >= values.minimum && values.base <= values.maximum)
    return "The base elevation must be completely above or completely below the TIN. Specify an appropriate base "
           "elevation.";
  return "";
}

// Goes over the triangles twice: first to create the points, then to add faces and walls by index.
// With below set, the surface is the upper face and the copy the lower one; otherwise they change
// places. A TIN of one triangle gives 6 points and 8 triangles, two faces and two for each of
// three walls.
solidrec* spiExtrudeTheTin(tinrec& tin, double value, bool below, bool offsetMode) {
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  try {
    ExtrusionPoints points(*list, value, offsetMode);
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
      for (const vertexrec* corner : t->corner) points.add(corner);
    // The upper face looks up, the lower one down, and the walls out along edges no triangle shares.
    auto upper = [&](const vertexrec* v) { return below ? points.surface(v) : points.copy(v); };
    auto lower = [&](const vertexrec* v) { return below ? points.copy(v) : points.surface(v); };
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
      const vertexrec* const* c = t->corner;
      spiAddTriangle(*list, upper(c[0]), upper(c[1]), upper(c[2]), 0);
      // The corners are taken in reverse so that this face points the opposite way from the upper
      // one.
      spiAddTriangle(*list, lower(c[2]), lower(c[1]), lower(c[0]), 0);
      for (int k = 0; k < 3; ++k) {
        // An edge with a neighbour lies inside the surface, and a wall there would divide the
        // solid's interior.
        if (trAdjacentTriangle(t, k)) continue;
        const vertexrec* g = c[k];
        const vertexrec* h = c[(k + 1) % 3];
        // The two wall triangles run along the edge against the upper face's direction, which
        // keeps the winding consistent across it.
        spiAddTriangle(*list, upper(h), upper(g), lower(g), kTinExtrusionWallType);
        spiAddTriangle(*list, lower(g), lower(h), upper(h), kTinExtrusionWallType);
      }
    }
  } catch (const std::bad_alloc&) {
    soFreeTriList(list);
    utOutOfMemory("spiExtrudeTheTin");
    return nullptr;
  }
  // The normals computed below take these counts as arguments, so they are set here even though
  // spiAddTinSolid sets them again.
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  if (list->numPoints == 0 || list->numTriangles == 0) {
    soFreeTriList(list);
    return nullptr;
  }
  list->normals = soComputeTriListNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                          list->numNormals, false);
  return spiAddTinSolid(tin, list);
}

void spiAddTriangle(trilistrec& list, int a, int b, int c, int type) {
  trianglerec t;
  t.corner[0] = a, t.corner[1] = b, t.corner[2] = c;
  t.type = type;
  list.triangles.push_back(t);
}

solidrec* spiAddTinSolid(tinrec& tin, trilistrec* list) {
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  soComputeTriListExtents(list);
  solidrec* solid = soNewSolid(true, "", "", nullptr);
  if (!solid) {
    // The list belongs to this function from the call on, so the caller must not free or use it
    // after a null result.
    soFreeTriList(list);
    return nullptr;
  }
  solid->material = tin.materialId;
  soSetSolidName(solid, tin.name);
  soSetSolidTriList(solid, list);
  // Has to follow the attachment of the list that the measures are taken from.
  soUpdateSolidMeasures(solid);
  return solid;
}

void spSetExtrudeTinDialog(std::function<bool(ExtrudeTinValues&)> dialog) { extrudeDialog = std::move(dialog); }

std::string spTinHoleWarning(tinrec& tin) {
  tinboundaryloops loops;
  if (!bhGetTinBoundaryLoops(tin, loops)) return "";
  return tin.name + " has a hole in it and cannot be extruded.  " +
         " Retriangulate or use the Create Triangles tool to create the missing triangles.";
}

void spExtrudeTinsCommand() {
  const std::vector<tinrec*> tins = tnGetTinsToActOn();
  if (tins.empty()) {
    utMessage(MSG_WARNING, "You must first select one or more tins.");
    return;
  }
  // Every TIN is checked before the dialog opens, so one without triangles stops the command
  // before any solid is made.
  for (tinrec* tin : tins)
    if (tin->triangles.count == 0) {
      utMessage(MSG_ERROR, "All of the selected TINs must have triangles. Aborting.");
      return;
    }
  ExtrudeTinValues values = spProposeExtrusion(tins);
  if (!extrudeDialog || !extrudeDialog(values)) return;
  const double value = values.offsetMode ? values.distance : values.base;
  // Decides which surface is the upper one: a distance of -5 puts the copy below, as does a base
  // of 5 under a minimum of 20, while a base of 60 over a maximum of 50 puts it above. The minimum
  // is that of all chosen TINs together.
  const bool below = values.offsetMode ? values.distance < 0 : values.base < values.minimum;
  for (tinrec* tin : tins) {
    spiExtrudeTheTin(*tin, value, below, values.offsetMode);
    tnSetTinVisible(tin, false, true);
  }
  setProjectModifiedFlags(0x1, 1);
  seClearSelectedTins(true);
  seClearSelectedSolids(false);
  drRequestRedraw(0);
}
