/*
 * Turns dialog values into triangle lists and the lists into solids. Each create command fills a
 * values struct through its installed dialog, passes it to a builder and gives the resulting list
 * to spAddPrimitiveSolid, which owns it from then on and reports a null one. Box, sphere and
 * cylinder go through the shared primitive tessellator, while the prism is assembled here from a
 * polygon tracked on the screen. The dialogs are the only state kept between calls; without one a
 * command ends before making a solid.
 */
#include "app/solid/SolidPrimitives.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <map>
#include <utility>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/Primitives.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/TinPolygonTriangulation.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

PrimitiveDialogs dialogs;
constexpr int kSubdivisionMode = 2;
// Type given to the prism's wall triangles; its cap triangles carry 0.
constexpr int kSideType = 1;

// The primitive's own fields must be filled before this call, as the set-up works on them. Null on
// failure, which spAddPrimitiveSolid turns into a warning.
trilistrec* tessellate(int type, primitiverec& primitive, double d1) {
  prSetupPrimitive(primitive, type);
  trilistrec* list = nullptr;
  if (!prPrimitiveToTriList(type, primitive, list, kSubdivisionMode, d1, 0, 0)) return nullptr;
  return list;
}

// The ring's cap triangles as index triples, counter-clockwise in plan, by the TIN module's polygon
// triangulation over the ring taken clockwise.
std::vector<std::array<int, 3>> capTriangles(const std::vector<Point2d>& ring) {
  vertexlistrec polygon;
  vrInitVertexList(polygon);
  std::map<const vertexrec*, int> index;
  // Walks the counter-clockwise ring backwards to feed it clockwise, but records each vertex under
  // its original ring index, so the triples refer to the caller's order.
  for (int i = static_cast<int>(ring.size()) - 1; i >= 0; --i) {
    vertexrec* v = nullptr;
    if (!vrAddVertex(polygon, v, true) || !v) break;
    v->x = ring[static_cast<size_t>(i)].x, v->y = ring[static_cast<size_t>(i)].y;
    index[v] = i;
  }
  trianglelistrec triangles{};
  trTriangulatePolygon(polygon, triangles, false);
  std::vector<std::array<int, 3>> result;
  for (const tintrianglerec* t = triangles.head; t; t = t->next)
    result.push_back({index[t->corner[0]], index[t->corner[1]], index[t->corner[2]]});
  // The map's keys and the triangles' corners point into the polygon, so the result is complete
  // before anything is released.
  vrClearTriangleLinks(polygon);
  trFreeTriangleList(triangles);
  vrFreeVertexList(polygon);
  return result;
}

// Shoelace sum: positive for a counter-clockwise ring, negative for a clockwise one. For (0,0),
// (2,0), (2,1) the terms are 0, 2 and 0, giving an area of 1. The modulo closes the ring from the
// last point to the first.
double signedArea(const std::vector<Point2d>& ring) {
  double twice = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point2d& a = ring[i];
    const Point2d& b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

}  // namespace

void spSetPrimitiveDialogs(PrimitiveDialogs d) { dialogs = std::move(d); }

trilistrec* spiMakeBoxTriList(const Point3d& q1, const Point3d& q2, const Point3d& q3, const Point3d& q4) {
  primitiverec p;
  p.ppiped.origin = q1;
  p.ppiped.e1 = {q2.x - q1.x, q2.y - q1.y, q2.z - q1.z};
  p.ppiped.e2 = {q3.x - q1.x, q3.y - q1.y, q3.z - q1.z};
  p.ppiped.e3 = {q4.x - q1.x, q4.y - q1.y, q4.z - q1.z};
  prSetupPrimitive(p, PR_PPIPED);
  trilistrec* list = nullptr;
  if (!prPrimitiveToTriList(PR_PPIPED, p, list, kSubdivisionMode, 0, 0, 0)) return nullptr;
  return list;
}

trilistrec* spBuildCubeList(const CubeValues& v) {
  const double hx = v.dx / 2, hy = v.dy / 2, hz = v.dz / 2;
  // Both ways of giving the cube are reduced to its centre: a corner at (0,0,0) with sides of 100
  // gives (50,50,50).
  const Point3d c = v.centred ? v.point : Point3d{v.point.x + hx, v.point.y + hy, v.point.z + hz};
  // The origin is the corner of least x and greatest y and z; the other three corners each differ
  // from it along one axis, in the order x, z, y.
  return spiMakeBoxTriList({c.x - hx, c.y + hy, c.z + hz}, {c.x + hx, c.y + hy, c.z + hz},
                           {c.x - hx, c.y + hy, c.z - hz}, {c.x - hx, c.y - hy, c.z + hz});
}

trilistrec* spBuildSphereList(const SphereValues& v) {
  primitiverec p;
  p.sphere.radius = v.radius;
  p.sphere.centre = v.centre;
  return tessellate(PR_SPHERE, p, v.divisions);
}

trilistrec* spBuildCylinderList(const CylinderValues& v) {
  primitiverec p;
  p.cylinder.capped = 1;
  p.cylinder.radius = v.radius;
  p.cylinder.base = v.base;
  p.cylinder.top = v.top;
  return tessellate(PR_CYLINDER, p, v.divisions);
}

// Lays the points out as n top points followed by n bottom points, so the bottom partner of point
// i is n + i. A triangular ring gives 6 points and 8 triangles: one for each cap and two for each
// of the three walls.
trilistrec* spBuildPrismList(const std::vector<Point2d>& ringIn, double top, double bottom) {
  if (ringIn.size() < 3) return nullptr;
  // Counter-clockwise in plan, so the top cap faces up; a bottom above the top is swapped so the
  // prism still faces outward.
  std::vector<Point2d> ring = ringIn;
  if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  if (bottom > top) std::swap(bottom, top);
  const int n = static_cast<int>(ring.size());
  const std::vector<std::array<int, 3>> cap = capTriangles(ring);
  if (cap.empty()) return nullptr;
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  for (const Point2d& p : ring) list->points.push_back({p.x, p.y, top});
  for (const Point2d& p : ring) list->points.push_back({p.x, p.y, bottom});
  auto add = [list](int a, int b, int c, int type) {
    trianglerec t;
    t.corner[0] = a, t.corner[1] = b, t.corner[2] = c;
    t.type = type;
    list->triangles.push_back(t);
  };
  for (const auto& t : cap) add(t[0], t[1], t[2], 0);
  // Swapping the last two corners reverses the winding, so the bottom cap faces down.
  for (const auto& t : cap) add(n + t[0], n + t[2], n + t[1], 0);
  // Each wall runs from v to the next corner w, wrapping at the end. Going down at v and then
  // across to w makes it face outward, which relies on the ring being counter-clockwise.
  for (int v = 0; v < n; ++v) {
    const int w = (v + 1) % n;
    add(v, n + v, n + w, kSideType);
    add(n + w, w, v, kSideType);
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  soComputeTriListExtents(list);
  return list;
}

std::vector<IntPoint2d> spPrismCorners(const std::vector<IntPoint2d>& tracked) {
  std::vector<IntPoint2d> corners;
  for (const IntPoint2d& p : tracked)
    if (corners.empty() || p.x != corners.back().x || p.y != corners.back().y) corners.push_back(p);
  // Drops a closing point equal to the first, so (1,1), (5,1), (5,1), (5,5), (1,1) becomes (1,1),
  // (5,1), (5,5). The size test keeps a lone point.
  if (corners.size() > 1 && corners.back().x == corners.front().x && corners.back().y == corners.front().y)
    corners.pop_back();
  return corners;
}

int spiGetSolidsElevationRange(double& maximum, double& minimum) {
  // With no solids these inverted extremes are what the caller gets back, so the count must be
  // checked before the range is used.
  maximum = -DBL_MAX, minimum = DBL_MAX;
  int count = 0;
  for (solidrec* solid : soGetSolids()) {
    maximum = std::max(maximum, soGetSolidMax(solid).z);
    minimum = std::min(minimum, soGetSolidMin(solid).z);
    ++count;
  }
  return count;
}

solidrec* spAddPrimitiveSolid(const std::string& name, trilistrec* list) {
  if (!list) {
    utMessage(MSG_WARNING, "The solid \"" + name + "\" could not be made: its triangles could not be built.");
    return nullptr;
  }
  solidrec* solid = soNewSolid(true, "", "", nullptr);
  if (!solid) {
    // The list was handed over, so it is freed here when no solid can hold it.
    soFreeTriList(list);
    return nullptr;
  }
  soSetSolidName(solid, name);
  soSetSolidTriList(solid, list);
  // The measures follow from the triangles, so the list has to be attached first.
  soUpdateSolidMeasures(solid);
  solid->material = mlGetDefaultMaterialId();
  setProjectModifiedFlags(0x1, 1);
  return solid;
}

void spCreateCube() {
  CubeValues values;
  if (!dialogs.cube || !dialogs.cube(values)) return;
  // Set only after the dialog has been accepted, so that each switch to the wait cursor is matched
  // by the reset below.
  utWaitCursor(1);
  spAddPrimitiveSolid(values.name, spBuildCubeList(values));
  utWaitCursor(0);
}

void spCreateSphere() {
  SphereValues values;
  if (!dialogs.sphere || !dialogs.sphere(values)) return;
  setProjectModifiedFlags(0x1, 1);
  spAddPrimitiveSolid(values.name, spBuildSphereList(values));
}

void spCreateCylinder() {
  CylinderValues values;
  if (!dialogs.cylinder || !dialogs.cylinder(values)) return;
  spAddPrimitiveSolid(values.name, spBuildCylinderList(values));
}

// Cancelling the tracking or the dialog leaves failed false, so the menu handler still redraws.
void spMakeAPrism(bool& failed) {
  failed = false;
  if (maGetViewMode() != kViewPlan) {
    utMessage(MSG_WARNING, "You must be in planview to create a prism.");
    failed = true;
    return;
  }
  std::vector<IntPoint2d> tracked;
  if (!dialogs.trackPolygon || !dialogs.trackPolygon(tracked)) return;
  PrismValues values;
  double maximum = 0, minimum = 0;
  values.solidCount = spiGetSolidsElevationRange(maximum, minimum);
  // Without solids the defaults of 10 and 0 stay, and the inverted extremes never reach the
  // dialog.
  if (values.solidCount > 0) values.top = maximum, values.bottom = minimum;
  if (!dialogs.prism || !dialogs.prism(values)) return;
  std::vector<Point2d> ring;
  for (const IntPoint2d& pixel : spPrismCorners(tracked)) {
    Point3d world;
    maScreenToWorld(pixel, &world);
    // Only x and y are kept from the converted pixel; the elevations come from the dialog.
    ring.push_back({world.x, world.y});
  }
  if (ring.size() < 3) return;
  if (!spAddPrimitiveSolid(values.name, spBuildPrismList(ring, values.top, values.bottom))) failed = true;
}
