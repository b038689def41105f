/*
 * Finds the 2D element under a point and supplies the plan geometry for it. A search walks from a
 * remembered or first sub-triangle: the point is tested against the three sides, and the walk
 * steps through the first side it lies beyond. If the walk fails, each sub-triangle is scanned.
 * The stepping relies on neighbouring elements listing their shared edge in opposite directions.
 * The remembered place is a pair, elPointSearchHint and rememberedPosition, which must be set
 * together.
 */
#include "geom/mesh/record/MeshPointLocation.h"

#include <algorithm>
#include <cmath>

#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "core/view/ViewTransform.h"
#include "geom/mesh/ElementTopology2D.h"
#include "wingui/windows/WindowGeometry.h"

namespace {

// Bounds the walk, which keeps no record of visited sub-triangles and so could not notice that it
// is circling.
constexpr int kWalkTests = 999;

// The remembered handle: its element is the records' search hint, which deleting that element clears,
// so the next search never starts from a freed element.
int rememberedPosition = 0;

Point3d meshPointLocationAt(const noderec* n) { return {n->x, n->y, n->z}; }

bool isTriangle3(const elementrec* e) { return e->numNodes == 3; }

// Signed distance of p from the line through a with unit normal (nx, ny).
double offset(double nx, double ny, const Point3d& a, const Point3d& p) { return nx * (p.x - a.x) + ny * (p.y - a.y); }

}  // namespace

bool mePointOnLine(const Point3d& a, const Point3d& b, const Point3d& p) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Points this close give no usable direction, and dividing by their distance could divide by
  // zero.
  if (length <= gmTolerance) return gmPointsEqual2D(a.x, a.y, p.x, p.y, gmTolerance);
  const double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
  return std::fabs(offset(nx, ny, b, p)) <= gmTolerance;
}

// The distance to the line depends on which pair forms it, so each pair is tried and one success
// is enough. For (0,0), (100,0), (50,h) with small h, the long side sees a distance of h but the
// shorter sides about 2h.
bool meThreePointsColinear(const Point3d& p0, const Point3d& p1, const Point3d& p2) {
  return mePointOnLine(p0, p1, p2) || mePointOnLine(p1, p2, p0) || mePointOnLine(p2, p0, p1);
}

bool mePointLeftOfLine(const Point3d& a, const Point3d& b, const Point3d& p) {
  // Colinear points have no left side, so distances from a decide. With a = (0,0) and b = (2,0), p
  // = (3,0) gives 3 - 2 = 1 and true, while p = (1,0) gives -1 and false. Direction is ignored:
  // (-3,0) is true as well.
  if (meThreePointsColinear(a, b, p))
    return std::hypot(p.x - a.x, p.y - a.y) - std::hypot(b.x - a.x, b.y - a.y) >= -gmTolerance;
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0.0;
}

bool mePointOnLineOrSameSide(const Point3d& a, const Point3d& b, const Point3d& r, const Point3d& p) {
  // The direction is formed at a thousandth of the coordinates, as the stored meshes were made.
  const double dx = (b.x / 1000.0 - a.x / 1000.0) * 1000.0, dy = (b.y / 1000.0 - a.y / 1000.0) * 1000.0;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length <= gmTolerance) return gmPointsEqual2D(a.x, a.y, p.x, p.y, gmTolerance);
  const double nx = -dy / length, ny = dx / length;
  const double sp = offset(nx, ny, a, p);
  if (std::fabs(sp) <= gmTolerance) return true;
  const double sr = offset(nx, ny, a, r);
  // If r itself lies exactly on the line, neither pair of signs can match, so a p off the line
  // gives false.
  return (sp < 0.0 && sr < 0.0) || (sp > 0.0 && sr > 0.0);
}

double meTriangleSignedArea(const Point3d& p0, const Point3d& p1, const Point3d& p2) {
  return (p0.x * (p1.y - p2.y) + p1.x * (p2.y - p0.y) + p2.x * (p0.y - p1.y)) / 2.0;
}

// Scale-free measure of shape: a right triangle with legs of 1 has area 0.5 and longest side
// squared 2, giving 0.25, and the value falls towards 0 as the triangle flattens. The corners must
// not all coincide, since the longest side is a divisor.
double meTriangleAreaRatio(const elementrec* element) {
  const int i1 = 1, i2 = elNextCorner(element, i1), i3 = elNextCorner(element, i2);
  const Point3d p[3] = {meshPointLocationAt(element->nodes[i1]), meshPointLocationAt(element->nodes[i2]), meshPointLocationAt(element->nodes[i3])};
  double longest = 0.0;
  for (int k = 0; k < 3; ++k) longest = std::max(longest, std::hypot(p[k].x - p[(k + 1) % 3].x, p[k].y - p[(k + 1) % 3].y));
  return std::fabs(meTriangleSignedArea(p[0], p[1], p[2]) / longest / longest);
}

// Solves for the fraction t along a, then s along b. For a from (0,0) to (4,0) and b from (1,-1)
// to (1,3), det = 16, t = 4 / 16 = 0.25 and s = 1 / 4 = 0.25, so the crossing is (1,0).
meSegmentCrossing meIntersectSegments(const Point3d& a1, const Point3d& a2, const Point3d& b1, const Point3d& b2) {
  meSegmentCrossing c;
  const double dax = a2.x - a1.x, day = a2.y - a1.y, dbx = b2.x - b1.x, dby = b2.y - b1.y;
  const double det = dby * dax - dbx * day;
  // Parallel segments stop here, so two that overlap on one line report no crossing.
  if (std::fabs(det) < gmTolerance) return c;
  const double t = (dbx * (a1.y - b1.y) + dby * (b1.x - a1.x)) / det;
  if (t < 0.0 || t > 1.0) return c;
  // Divides by the larger component of b's direction; a vertical or horizontal b has zero for the
  // other one.
  const double s = std::fabs(dby) < std::fabs(dbx) ? (a1.x + dax * t - b1.x) / dbx : (a1.y + day * t - b1.y) / dby;
  if (s < 0.0 || s > 1.0) return c;
  c.found = true;
  c.x = b1.x + dbx * s, c.y = b1.y + dby * s;
  c.zOnB = b1.z + s * (b2.z - b1.z);
  c.zOnA = a1.z + t * (a2.z - a1.z);
  return c;
}

mehandle meFirstHandle(const elementlisttype& list) { return {list.head, 0}; }

mehandle meNextHandle(const mehandle& handle) {
  if (!handle.element) return {};
  // A 3-node element has a single sub-triangle, so its position is ignored here and in the corner
  // functions.
  if (!isTriangle3(handle.element) && handle.position + 1 < handle.element->numNodes)
    return {handle.element, handle.position + 1};
  return {handle.element->next, 0};
}

void meHandleCorners(const mehandle& handle, Point3d corners[3]) {
  const elementrec* e = handle.element;
  if (isTriangle3(e)) {
    for (int i = 0; i < 3; ++i) corners[i] = meshPointLocationAt(e->nodes[i]);
    return;
  }
  const int n = e->numNodes;
  corners[0] = meshPointLocationAt(e->nodes[handle.position]);
  corners[1] = meshPointLocationAt(e->nodes[(handle.position + 1) % n]);
  corners[2] = e->centroid;
}

noderec* meHandleNode(const mehandle& handle, int i, bool* none) {
  const elementrec* e = handle.element;
  *none = false;
  if (isTriangle3(e)) return e->nodes[i];
  if (i == 2) {
    *none = true;
    return nullptr;
  }
  return e->nodes[(handle.position + i) % e->numNodes];
}

int meHandleNodeIndex(const mehandle& handle, const noderec* node, bool* notFound) {
  for (int i = 0; i < 3; ++i) {
    bool none = false;
    // The none test keeps a null node from matching the centroid corner, which also comes back as
    // null.
    if (meHandleNode(handle, i, &none) == node && !none) {
      *notFound = false;
      return i;
    }
  }
  *notFound = true;
  return 0;
}

void meHandleCornersWithValues(const mehandle& handle, Point3d corners[3]) {
  // Fills x and y, which stay; only z is replaced below.
  meHandleCorners(handle, corners);
  const elementrec* e = handle.element;
  if (isTriangle3(e)) {
    for (int i = 0; i < 3; ++i) corners[i].z = e->nodes[i]->value;
    return;
  }
  corners[0].z = e->nodes[handle.position]->value;
  corners[1].z = e->nodes[(handle.position + 1) % e->numNodes]->value;
  double sum = 0.0;
  for (const noderec* n : e->nodes) sum += n->value;
  corners[2].z = sum / e->numNodes;
}

double meHandleSignedArea(const mehandle& handle) {
  Point3d c[3];
  meHandleCorners(handle, c);
  return meTriangleSignedArea(c[0], c[1], c[2]);
}

namespace {

// The coefficients are the cross product of two edges, and cc is twice the signed plan area.
// Corners (0,0,0), (1,0,1), (0,1,0) give a = -1, b = 0, cc = 1, d = 0, which is w = x.
void planeThrough(const Point3d c[3], double* a, double* b, double* cc, double* d) {
  const double x0 = c[0].x, y0 = c[0].y, w0 = c[0].z, x1 = c[1].x, y1 = c[1].y, w1 = c[1].z, x2 = c[2].x,
               y2 = c[2].y, w2 = c[2].z;
  *a = (w0 - w1) * y2 + y0 * (w1 - w2) + (w2 - w0) * y1;
  *b = (x0 - x1) * w2 + w0 * (x1 - x2) + (x2 - x0) * w1;
  *cc = (y0 - y1) * x2 + x0 * (y1 - y2) + (y2 - y0) * x1;
  *d = -(*a * x0 + *b * y0 + *cc * w0);
}

}  // namespace

void meHandlePlane(const mehandle& handle, double* a, double* b, double* c, double* d) {
  Point3d corners[3];
  meHandleCorners(handle, corners);
  planeThrough(corners, a, b, c, d);
}

void meHandleValuePlane(const mehandle& handle, double* a, double* b, double* c, double* d) {
  Point3d corners[3];
  meHandleCornersWithValues(handle, corners);
  planeThrough(corners, a, b, c, d);
}

// Needs a sub-triangle with plan area, because c, the divisor, is zero when the corners are
// colinear in plan.
double meHandleZAtPoint(const mehandle& handle, double x, double y) {
  double a, b, c, d;
  meHandlePlane(handle, &a, &b, &c, &d);
  return -(a / c) * x - (b / c) * y - d / c;
}

mehandle meElementAcrossEdge(const elementrec* element, int a, int b) {
  const noderec* nodeA = element->nodes[a];
  const noderec* nodeB = element->nodes[b];
  for (const elementlinkrec* use = nodeB->elementUses; use; use = use->next) {
    elementrec* other = use->element;
    if (other == element) continue;
    const int positionB = elGetNodeIndex(other, nodeB);
    // With both elements numbered the same way round, the edge a to b of one runs b to a in the
    // other. Returning b's position makes the crossed edge side 0 of the new sub-triangle.
    if (other->nodes[(positionB + 1) % other->numNodes] == nodeA) return {other, positionB};
  }
  return {};
}

mehandle meHandleAcrossSide(const mehandle& handle, int side) {
  const elementrec* e = handle.element;
  if (isTriangle3(e)) return meElementAcrossEdge(e, side, (side + 1) % 3);
  const int n = e->numNodes, k = handle.position;
  if (side == 0) return meElementAcrossEdge(e, k, (k + 1) % n);
  // Sides 1 and 2 run to the centroid, so crossing them stays in the element: from position 0 of a
  // 4-node element, side 1 leads to position 1 and side 2 to position 3.
  return {handle.element, side == 1 ? (k + 1) % n : (k + n - 1) % n};
}

elementrec* meiElementAcrossEdgeBeforeNode(const elementrec* element, const noderec* node) {
  const int position = elGetNodeIndex(element, node);
  if (position >= element->numNodes) return nullptr;
  return elGetEdgeNeighbor(element, elPrevCorner(element, position));
}

elementrec* meiElementAcrossEdgeAfterNode(const elementrec* element, const noderec* node) {
  const int position = elGetNodeIndex(element, node);
  if (position >= element->numNodes) return nullptr;
  return elGetEdgeNeighbor(element, position);
}

noderec* meNextBoundaryNode(const noderec* node) { return elGetPrevBoundaryNode(node); }

bool mePointInHandle(const mehandle& handle, double x, double y) {
  Point3d c[3];
  meHandleCorners(handle, c);
  const Point3d p{x, y, 0.0};
  // Each side is tested with the opposite corner as reference, so the result does not depend on
  // whether the corners run clockwise.
  return mePointOnLineOrSameSide(c[0], c[1], c[2], p) && mePointOnLineOrSameSide(c[1], c[2], c[0], p) &&
         mePointOnLineOrSameSide(c[2], c[0], c[1], p);
}

bool mePointInElement(elementrec* element, mehandle* handle, double x, double y) {
  const int positions = isTriangle3(element) ? 1 : element->numNodes;
  for (int k = 0; k < positions; ++k) {
    if (!mePointInHandle({element, k}, x, y)) continue;
    *handle = {element, k};
    return true;
  }
  return false;
}

// On failure the handle is left where the walk stopped, not reset, so callers must check the flag
// before using it.
void meWalkToPoint(const elementlisttype& list, mehandle* handle, double x, double y, bool* notFound) {
  *notFound = true;
  if (!list.head) return;
  if (!handle->element) *handle = meFirstHandle(list);
  const Point3d p{x, y, 0.0};
  for (int tests = 0; tests < kWalkTests; ++tests) {
    Point3d c[3];
    meHandleCorners(*handle, c);
    int failing = -1;
    for (int side = 0; side < 3 && failing < 0; ++side)
      if (!mePointOnLineOrSameSide(c[side], c[(side + 1) % 3], c[(side + 2) % 3], p)) failing = side;
    if (failing < 0) {
      *notFound = false;
      return;
    }
    const mehandle across = meHandleAcrossSide(*handle, failing);
    // Beyond this side there is no element. The point may still lie in the mesh, past a notch or a
    // hole, which the straight walk cannot get round.
    if (!across.element) return;
    *handle = across;
  }
}

void meFindElementAtPoint(const elementlisttype& list, mehandle* handle, double x, double y, bool* notFound) {
  *notFound = true;
  if (!list.head) return;
  *handle = elPointSearchHint ? mehandle{elPointSearchHint, rememberedPosition} : meFirstHandle(list);
  meWalkToPoint(list, handle, x, y, notFound);
  if (!*notFound) return;
  // A point on a shared side belongs to the first sub-triangle in list order that accepts it.
  for (mehandle h = meFirstHandle(list); h.element; h = meNextHandle(h)) {
    if (!mePointInHandle(h, x, y)) continue;
    *handle = h;
    elPointSearchHint = h.element, rememberedPosition = h.position;
    *notFound = false;
    return;
  }
}

void meForgetRememberedHandle() { elPointSearchHint = nullptr, rememberedPosition = 0; }

void meFindElementUnderCursor(const elementlisttype& list, const nodelistrec& nodes, mehandle* handle, double* x,
                              double* y, bool* notFound) {
  *notFound = true;
  *handle = {};
  if (!list.head) return;
  IntPoint2d screen;
  ouGetMousePosition(0, -1, nullptr, nullptr, &screen.x, &screen.y);
  Point3d world;
  maScreenToWorld(screen, &world);
  *x = world.x;
  *y = world.y;
  noderec* nearest = nullptr;
  noFindClosestNode(&nodes, world.x, world.y, world.z, &nearest);
  if (!nearest) return;
  // There is no scan behind this loop: a point whose nearest node is not used by the element
  // holding it is reported as not found.
  for (const elementlinkrec* use = nearest->elementUses; use; use = use->next)
    if (mePointInElement(use->element, handle, world.x, world.y)) {
      *notFound = false;
      return;
    }
  *handle = {};
}
