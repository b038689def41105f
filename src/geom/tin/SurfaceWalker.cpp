/*
 * Finds the triangle under a point by stepping from neighbour to neighbour, and interpolates
 * values on it, with one set of handles for mesh elements and TIN triangles. The source setters
 * fill the module's pointers, and each handle's kind decides which of them is used. A walk
 * resolves the kind, sets the step limit, takes the first triangle if the handle is empty, and
 * then repeats an edge test and a step. The step functions return edge numbers, so that a caller
 * can keep turning about a vertex. The step limit is shared state that each walk sets anew.
 */
#include "geom/tin/SurfaceWalker.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/geom/Lines.h"
#include "base/geom/MapDistance.h"
#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int kDefaultStepLimit = 1000;
constexpr int kStepsPerElement = 5;
constexpr double kExtentMargin = 0.02;

// Until a source is set this stays SW_KIND_CURRENT, for which swHasTriangles and swHasPoints
// answer false.
int currentKind = SW_KIND_CURRENT;
meshrec* meshSource = nullptr;
elementlisttype* meshElements = nullptr;
vertexlistrec* tinVertices = nullptr;
trianglelistrec* tinTriangles = nullptr;
int stepLimit = kDefaultStepLimit;

int kindOf(const swhandlerec& handle) { return handle.kind == SW_KIND_CURRENT ? currentKind : handle.kind; }

// The kind is checked before the cast because entity is an untyped pointer. A handle still marked
// SW_KIND_CURRENT therefore yields null even when its entity is set.
tintrianglerec* triangleOf(const swhandlerec& handle) {
  return handle.kind == SW_KIND_TIN ? static_cast<tintrianglerec*>(handle.entity) : nullptr;
}

elementrec* elementOf(const swhandlerec& handle) {
  return handle.kind == SW_KIND_MESH ? static_cast<elementrec*>(handle.entity) : nullptr;
}

bool isFan(const elementrec* element) { return element->numNodes != 3; }

// The mesh's own view of the handle's sub-triangle.
mehandle subTriangle(const swhandlerec& handle) { return {elementOf(handle), handle.index}; }

// The edge of the sub-triangle reached across an edge that it shares with the one left: a neighbour
// element is entered through its sub-triangle's edge 0, a triangle through the edge that starts at
// its position; within a fan, edge 1 leads to the next sub-triangle's edge 2 and edge 2 to the
// previous one's edge 1.
int sharedEdge(const elementrec* left, int edge, const mehandle& reached) {
  if (reached.element == left) return edge == 1 ? 2 : 1;
  return isFan(reached.element) ? 0 : reached.position;
}

int meshStepAcrossEdge(const swhandlerec& handle, int edge, swhandlerec& out);

// An empty handle that keeps the kind it was asked for.
void emptyHandle(swhandlerec& handle, int kind) {
  // swInitHandle resets the kind, so the kind has to be written after it.
  swInitHandle(handle);
  handle.kind = kind;
}

const Point3d& corner(const swhandlerec& h, int i) { return i == 0 ? h.p : i == 1 ? h.q : h.r; }

// (x, y) lies beyond edge e: not on the opposite corner's side of it, nor within the tolerance of it.
bool beyondEdge(const swhandlerec& h, int e, double x, double y) {
  // The opposite corner defines the inner side, so the test does not depend on which way the
  // triangle turns.
  return !gmPointOnSideOfLine(corner(h, e), corner(h, (e + 1) % 3), corner(h, (e + 2) % 3), x, y, gmTolerance,
                              nullptr);
}

// True when (x, y) lies in the triangle; otherwise failing is the first edge it lies beyond.
bool inside(const swhandlerec& h, double x, double y, int& failing) {
  for (int e = 0; e < 3; ++e)
    if (beyondEdge(h, e, x, y)) {
      failing = e;
      return false;
    }
  return true;
}

bool contains(const swhandlerec& h, double x, double y) {
  return gmPointInTriangle2D(h.p, h.q, h.r, x, y, gmTolerance);
}

// Points on the two sides of the line through a and b (or on it) give products
// of opposite sign.
double side(const Point3d& a, const Point3d& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

// The TIN pointers are left alone, so a handle or call that names SW_KIND_TIN still reaches the
// TIN set earlier. Only the pointers are stored; the mesh and its element list must outlive their
// use here.
void swSetMeshSource(meshrec* mesh, elementlisttype* elements) {
  currentKind = SW_KIND_MESH;
  meshSource = mesh;
  meshElements = elements;
}

void swSetTinSource(vertexlistrec* vertices, trianglelistrec* triangles) {
  currentKind = SW_KIND_TIN;
  tinVertices = vertices;
  tinTriangles = triangles;
}

bool swHasTriangles(int kind) {
  if (kind == SW_KIND_CURRENT) kind = currentKind;
  if (kind == SW_KIND_MESH) return meshElements && meshElements->head;
  return kind == SW_KIND_TIN && tinTriangles && tinTriangles->head;
}

bool swHasPoints(int kind) {
  if (kind == SW_KIND_CURRENT) kind = currentKind;
  if (kind == SW_KIND_MESH) return meshSource && meshSource->nodes.first;
  return kind == SW_KIND_TIN && tinVertices && tinVertices->head;
}

// Each step enters one sub-triangle, not one element, hence the factor for meshes: 40 four-node
// elements have 160 sub-triangles and get 200 steps. The default remains when the kind has no
// source.
void swSetStepLimit(int kind) {
  if (kind == SW_KIND_CURRENT) kind = currentKind;
  stepLimit = kDefaultStepLimit;
  if (kind == SW_KIND_MESH && meshElements) stepLimit = kStepsPerElement * meshElements->count;
  if (kind == SW_KIND_TIN && tinTriangles) stepLimit = tinTriangles->count;
}

void swInitHandle(swhandlerec& handle) {
  handle.index = 0;
  handle.p = handle.q = handle.r = {0, 0, 0};
  handle.kind = SW_KIND_CURRENT;
  handle.entity = nullptr;
}

void swSetMeshHandle(swhandlerec& handle, elementrec* element, int index) {
  handle.kind = SW_KIND_MESH;
  handle.entity = element;
  // With a null element the old index and corners stay in the handle; the null entity alone makes
  // it empty.
  if (!element) return;
  handle.index = index;
  // An index out of range is stored but the corners are not refilled. swIsEmptyHandle then reports
  // the handle as empty, which is how iteration and walks notice it.
  if (index < 0 || index >= element->numNodes) return;
  Point3d corners[3], values[3];
  // Two fetches are needed because the corners carry the nodes' own z while the second set carries
  // the dataset value in its z.
  meHandleCorners({element, index}, corners);
  meHandleCornersWithValues({element, index}, values);
  handle.p = corners[0], handle.q = corners[1], handle.r = corners[2];
  handle.valueP = values[0].z, handle.valueQ = values[1].z, handle.valueR = values[2].z;
}

// The index does not rotate the corners: P is corner 0 of the triangle whatever edge it was
// entered through, so edge numbers mean the same for the handle and the record.
void swSetTinHandle(swhandlerec& handle, tintrianglerec* triangle, int index) {
  handle.kind = SW_KIND_TIN;
  handle.entity = triangle;
  if (!triangle) return;
  handle.index = index;
  Point3d* corners[3] = {&handle.p, &handle.q, &handle.r};
  double* values[3] = {&handle.valueP, &handle.valueQ, &handle.valueR};
  for (int i = 0; i < 3; ++i) {
    const vertexrec* v = triangle->corner[i];
    *corners[i] = {v->x, v->y, v->scalarValue};
    *values[i] = v->scalarValue;
  }
}

bool swIsEmptyHandle(const swhandlerec& handle) {
  if (!handle.entity || handle.kind < 1 || handle.kind > 4) return true;
  const elementrec* element = elementOf(handle);
  // Only mesh handles are judged by their index; for a TIN triangle a non-null entity is enough.
  return element && (handle.index < 0 || handle.index >= element->numNodes);
}

bool swSameHandle(const swhandlerec& a, const swhandlerec& b) {
  if (a.kind != b.kind || a.entity != b.entity) return false;
  // On a three-node element the index only records the edge of entry, so it is ignored. On a fan
  // it selects a different sub-triangle and has to match.
  if (a.kind == SW_KIND_MESH) return !isFan(elementOf(a)) || a.index == b.index;
  return a.kind == SW_KIND_TIN;
}

// Rereads coordinates and values through the stored entity pointer, so the element or triangle
// must still exist. A handle of kind SW_KIND_CURRENT takes on the current kind, and its entity is
// read as that type.
void swRefreshHandle(swhandlerec& handle) {
  const int kind = kindOf(handle);
  if (!swHasTriangles(kind)) return emptyHandle(handle, kind);
  if (kind == SW_KIND_MESH) swSetMeshHandle(handle, static_cast<elementrec*>(handle.entity), handle.index);
  if (kind == SW_KIND_TIN) swSetTinHandle(handle, static_cast<tintrianglerec*>(handle.entity), handle.index);
}

double swTriangleArea(const swhandlerec& h) {
  // P (0,0), Q (4,0), R (0,3) gives 0.5 * 12 = 6; swapping Q and R gives -6.
  return 0.5 * (h.r.x * h.p.y + h.q.y * h.p.x + h.q.x * h.r.y - h.p.y * h.q.x - h.r.x * h.q.y - h.p.x * h.r.y);
}

double swProjectedTriangleArea(const swhandlerec& handle) {
  // The projection works on a copy, so the caller's handle keeps its original corners.
  swhandlerec projected = handle;
  Point3d corners[3] = {handle.p, handle.q, handle.r};
  gmProjectToMapPlane(corners, 3);
  projected.p = corners[0], projected.q = corners[1], projected.r = corners[2];
  return std::fabs(swTriangleArea(projected));
}

void swFirstTriangle(swhandlerec& handle) {
  const int kind = kindOf(handle);
  if (!swHasTriangles(kind)) return emptyHandle(handle, kind);
  if (kind == SW_KIND_MESH) return swSetMeshHandle(handle, meshElements->head, 0);
  swSetTinHandle(handle, tinTriangles->head, 0);
}

// The end of a TIN list shows up as a null entity of the same kind, which swIsEmptyHandle reports.
// A handle with neither element nor triangle gives a cleared one.
void swNextTriangle(const swhandlerec& handle, swhandlerec& out) {
  if (elementOf(handle)) {
    const mehandle next = meNextHandle(subTriangle(handle));
    return swSetMeshHandle(out, next.element, next.position);
  }
  const tintrianglerec* t = triangleOf(handle);
  if (!t) return swInitHandle(out);
  swSetTinHandle(out, t->next, 0);
}

int swStepAcrossEdge(const swhandlerec& handle, int edge, swhandlerec& out) {
  if (elementOf(handle)) return meshStepAcrossEdge(handle, edge, out);
  const tintrianglerec* t = triangleOf(handle);
  // The kind is saved before out is written, so out may be the same object as handle.
  const int kind = handle.kind;
  if (!t || edge < 0 || edge > 2) {
    emptyHandle(out, kind);
    return -1;
  }
  // The neighbour holds the edge the other way round: the far end followed by
  // the near one.
  const vertexrec* from = t->corner[(edge + 1) % 3];
  // The search relies on neighbouring triangles turning the same way; only then does the shared
  // edge run in opposite directions in the two.
  const vertexrec* to = t->corner[edge];
  tintrianglerec* neighbour = trTriangleWithEdge(from, to);
  if (!neighbour) {
    emptyHandle(out, kind);
    return -1;
  }
  // An edge is numbered by the corner it starts at, so the position of from is the shared edge.
  // Leaving (A,B,C) across edge 0 into (B,A,D) gives 0; into (D,B,A) it gives 1.
  const int j = trVertexIndex(neighbour, from);
  swSetTinHandle(out, neighbour, j);
  return j;
}

namespace {

int meshStepAcrossEdge(const swhandlerec& handle, int edge, swhandlerec& out) {
  const elementrec* element = elementOf(handle);
  // An edge number outside 0 to 2 gives an empty mesh handle and so ends in the same branch as a
  // missing neighbour.
  const mehandle reached = edge < 0 || edge > 2 ? mehandle{} : meHandleAcrossSide(subTriangle(handle), edge);
  if (!reached.element) {
    emptyHandle(out, handle.kind);
    return -1;
  }
  swSetMeshHandle(out, reached.element, reached.position);
  return sharedEdge(element, edge, reached);
}

}  // namespace

// Adding 2 modulo 3 goes back one edge without a negative remainder: edge 0 becomes 2.
int swStepBeforeEdge(const swhandlerec& handle, int edge, swhandlerec& out) {
  return swStepAcrossEdge(handle, (edge + 2) % 3, out);
}

int swStepAndTurn(const swhandlerec& handle, int edge, swhandlerec& out) {
  const int shared = swStepAcrossEdge(handle, edge, out);
  // The result is the edge after the shared one, ready for the next step around the same vertex.
  // The -1 must be caught first, because (-1 + 1) % 3 would pass for edge 0.
  return shared < 0 ? -1 : (shared + 1) % 3;
}

namespace {

// Turns about one fixed vertex, provided neighbours turn the same way. With turn 1 it is the end
// of the given edge: each crossed edge starts there, and so does the edge after the shared one in
// the neighbour. With turn 2 it is the start of the given edge, and the crossed edges end there.
int turnUntilBoundary(const swhandlerec& handle, int edge, swhandlerec& out, int turn) {
  swhandlerec current = handle, next;
  int tried = (edge + turn) % 3;
  // Around an interior vertex the turn comes full circle and meets no boundary, so only the step
  // limit ends the loop.
  for (int steps = 0; steps <= stepLimit; ++steps) {
    const int shared = swStepAcrossEdge(current, tried, next);
    // current is not overwritten on a failed step, so out still holds the triangle whose edge
    // tried has no neighbour.
    if (shared < 0) break;
    current = next;
    tried = (shared + turn) % 3;
  }
  out = current;
  return tried;
}

}  // namespace

int swTurnToBoundary(const swhandlerec& handle, int edge, swhandlerec& out) {
  swSetStepLimit(kindOf(handle));
  return turnUntilBoundary(handle, edge, out, 1);
}

int swTurnToBoundaryBack(const swhandlerec& handle, int edge, swhandlerec& out) {
  swSetStepLimit(kindOf(handle));
  // Turn 2 means one edge back, since adding 2 modulo 3 equals subtracting 1.
  return turnUntilBoundary(handle, edge, out, 2);
}

namespace {

// The start of every walk: the current kind's first triangle when the handle is
// empty.
bool startWalk(swhandlerec& handle) {
  // The resolved kind is written into the handle, so it stays bound to this source even if another
  // becomes current later.
  if (handle.kind == SW_KIND_CURRENT) handle.kind = currentKind;
  if (!swHasTriangles(handle.kind)) return false;
  swSetStepLimit(handle.kind);
  // A filled handle is kept as the starting triangle, so passing the last result back in makes a
  // run of nearby points cheap to locate.
  if (swIsEmptyHandle(handle)) swFirstTriangle(handle);
  return !swIsEmptyHandle(handle);
}

}  // namespace

// Crosses the first edge the point lies beyond until there is none. A step off the surface leaves
// the handle empty and ends the walk, so a point on the far side of a hole or notch can be missed.
// When the step limit ends it, the handle holds the last triangle reached.
bool swLocateByWalking(double x, double y, swhandlerec& handle) {
  if (!startWalk(handle)) return false;
  for (int steps = 0;;) {
    int failing = 0;
    if (inside(handle, x, y, failing)) return true;
    swhandlerec next;
    swStepAcrossEdge(handle, failing, next);
    handle = next;
    if (swIsEmptyHandle(handle)) return false;
    if (++steps > stepLimit) return false;
  }
}

// Unlike swLocateByWalking, a failed search leaves the last triangle reached in the handle,
// because next is copied only after a successful step.
bool swLocateByWalkingTolerant(double x, double y, swhandlerec& handle) {
  if (!startWalk(handle)) return false;
  for (int steps = 0;;) {
    const bool fails[3] = {beyondEdge(handle, 0, x, y), beyondEdge(handle, 1, x, y), beyondEdge(handle, 2, x, y)};
    if (!fails[0] && !fails[1] && !fails[2]) return true;
    swhandlerec next;
    bool stepped = false;
    // Failing edges are tried in order 0, 1, 2 and the first with a neighbour is taken. With edges
    // 0 and 2 failing and edge 0 on the boundary, the walk goes on across edge 2.
    for (int e = 0; e < 3 && !stepped; ++e)
      if (fails[e]) stepped = swStepAcrossEdge(handle, e, next) >= 0;
    if (!stepped) return false;
    handle = next;
    if (++steps > stepLimit) return false;
  }
}

bool swLocateAlongLine(double x, double y, swhandlerec& handle) {
  if (!startWalk(handle)) return false;
  // The line is fixed once, from the first triangle's centroid, and is not recomputed on the way,
  // so every step is measured against the same path.
  const Point3d start{(handle.p.x + handle.q.x + handle.r.x) / 3.0, (handle.p.y + handle.q.y + handle.r.y) / 3.0, 0};
  const Point3d target{x, y, 0};
  for (int steps = 0;;) {
    int failing = 0;
    if (inside(handle, x, y, failing)) return true;
    // Cross the edge that the point lies beyond and that the segment from the start passes through.
    int crossed = -1;
    for (int e = 0; e < 3 && crossed < 0; ++e) {
      // The product below tests the whole line, which also cuts the edge the walk came in through.
      // Skipping edges the point is not beyond keeps the walk from turning back.
      if (!beyondEdge(handle, e, x, y)) continue;
      const Point3d& a = corner(handle, e);
      const Point3d& b = corner(handle, (e + 1) % 3);
      const double sa = side(start, target, a.x, a.y), sb = side(start, target, b.x, b.y);
      // Zero counts as crossing, so a line through a corner still finds an edge. For a line from
      // (0,0) to (10,0), edge ends (3,2) and (4,-1) give 20 and -10, a negative product, so that
      // edge is crossed.
      if (sa * sb <= 0.0) crossed = e;
    }
    // If no edge passes both tests, the first failing edge keeps the walk going.
    if (crossed < 0) crossed = failing;
    swhandlerec next;
    swStepAcrossEdge(handle, crossed, next);
    handle = next;
    if (swIsEmptyHandle(handle)) return false;
    if (++steps > stepLimit) return false;
  }
}

namespace {

// The first triangle around the mesh node or TIN vertex nearest to (x, y) that holds the point; the
// last one tested otherwise (empty when none was).
bool containedNearNearest(double x, double y, int kind, swhandlerec& tested) {
  // The source must have at least one point, since the nearest one is dereferenced below;
  // swLocateNearNode checks that before calling.
  emptyHandle(tested, kind);
  const auto distance = [x, y](double px, double py) { return (px - x) * (px - x) + (py - y) * (py - y); };
  double best = DBL_MAX;
  if (kind == SW_KIND_MESH) {
    const noderec* nearest = nullptr;
    for (const noderec* n = meshSource->nodes.first.get(); n; n = n->next.get())
      if (const double d = distance(n->x, n->y); d < best) best = d, nearest = n;
    for (const elementlinkrec* use = nearest->elementUses; use; use = use->next) {
      // A true triangle needs one test. A fan is tested through all its sub-triangles, including
      // those that do not touch the nearest node.
      const int positions = isFan(use->element) ? use->element->numNodes : 1;
      for (int k = 0; k < positions; ++k) {
        swSetMeshHandle(tested, use->element, k);
        if (contains(tested, x, y)) return true;
      }
    }
    return false;
  }
  const vertexrec* nearest = nullptr;
  for (const vertexrec* v = tinVertices->head; v; v = v->next)
    if (const double d = distance(v->x, v->y); d < best) best = d, nearest = v;
  for (const trianglelinkrec* link = nearest->triangleLinks; link; link = link->next) {
    swSetTinHandle(tested, link->triangle, 0);
    if (contains(tested, x, y)) return true;
  }
  return false;
}

}  // namespace

bool swLocateNearNode(double x, double y, swhandlerec& handle) {
  if (handle.kind == SW_KIND_CURRENT) handle.kind = currentKind;
  if ((handle.kind != SW_KIND_MESH && handle.kind != SW_KIND_TIN) || !swHasPoints(handle.kind) ||
      !swHasTriangles(handle.kind))
    return false;
  swhandlerec tested;
  // When none of the triangles around the node holds the point, the walk starts from the last one
  // tested, which is already close by. If the node belongs to none, tested is empty and the walk
  // starts at the first triangle.
  if (!containedNearNearest(x, y, handle.kind, tested) && !swLocateByWalking(x, y, tested)) return false;
  handle = tested;
  return true;
}

// Tests the triangles one by one in list order, so holes and separate parts do not stop it, at a
// cost that grows with the surface. The caller's handle is written only on success.
bool swLocateBySearch(double x, double y, swhandlerec& handle) {
  swhandlerec h;
  swInitHandle(h);
  h.kind = kindOf(handle);
  for (swFirstTriangle(h); !swIsEmptyHandle(h);) {
    if (contains(h, x, y)) {
      handle = h;
      return true;
    }
    swhandlerec next;
    swNextTriangle(h, next);
    h = next;
  }
  return false;
}

bool swTinExtentsContain(double x, double y, int kind) {
  if (kind == SW_KIND_CURRENT) kind = currentKind;
  // No extents are kept for a mesh, so the answer there is merely whether it has triangles,
  // whatever the point.
  if (kind != SW_KIND_TIN) return swHasTriangles(kind);
  if (!tinVertices || !tinVertices->head) return false;
  vertexlistrec& list = *tinVertices;
  // Code that moves or adds vertices must reset extentsCached, or the old box goes on being used.
  if (!list.extentsCached) {
    double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (const vertexrec* v = list.head; v; v = v->next) {
      minX = std::min(minX, v->x), maxX = std::max(maxX, v->x);
      minY = std::min(minY, v->y), maxY = std::max(maxY, v->y);
    }
    // The margin is taken from each axis's own span: x from 0 to 100 is widened to -2 to 102,
    // while a span of zero is not widened.
    const double dx = kExtentMargin * (maxX - minX), dy = kExtentMargin * (maxY - minY);
    list.cachedExtents[0] = minX - dx, list.cachedExtents[1] = minY - dy;
    list.cachedExtents[2] = maxX + dx, list.cachedExtents[3] = maxY + dy;
    list.extentsCached = true;
  }
  const double* e = list.cachedExtents;
  return x >= e[0] && x <= e[2] && y >= e[1] && y <= e[3];
}

void swInterpolate(const swhandlerec& handle, double x, double y, double* values, int mode, double tolerance) {
  // Modes 0 and 1 write one value and mode 2 writes two, so the caller's array needs room for that
  // many.
  const int n = std::max(mode, 1);
  double corners[2][3] = {{handle.valueP, handle.valueQ, handle.valueR}, {0, 0, 0}};
  if (elementOf(handle) && mode == 2) return;
  if (elementOf(handle) && mode == 0) corners[0][0] = handle.p.z, corners[0][1] = handle.q.z, corners[0][2] = handle.r.z;
  // Modes 0 and 2 read the vertices afresh, so a value changed since the handle was filled counts
  // at once. Mode 1 uses the numbers stored in the handle.
  if (const tintrianglerec* t = triangleOf(handle); t && mode != 1) {
    for (int i = 0; i < 3; ++i) {
      const vertexrec* v = t->corner[i];
      corners[0][i] = mode == 2 ? v->vectorValue[0] : v->scalarValue;
      corners[1][i] = v->vectorValue[1];
    }
  }
  // The value takes the place of z in a plane through the three corners, which is then solved for
  // z. Values 10, 20, 30 at (0,0), (10,0), (0,10) give 18 at (2,3). The point is not checked
  // against the triangle, so one outside it is extrapolated.
  for (int k = 0; k < n && k < 2; ++k) {
    double a = 0, b = 0, c = 0, d = 0;
    gmPlaneThroughPointsTol({handle.p.x, handle.p.y, corners[k][0]}, {handle.q.x, handle.q.y, corners[k][1]},
                            {handle.r.x, handle.r.y, corners[k][2]}, a, b, c, d, tolerance);
    // A triangle with almost no plan area has c near zero; the tolerance stands in as divisor and
    // has to be positive for that.
    if (std::fabs(c) < tolerance) c = tolerance;
    values[k] = -(a * x + b * y + d) / c;
  }
}

bool swGetEntityFlag(const swhandlerec& handle) {
  if (const elementrec* e = elementOf(handle))
    return isFan(e) ? (e->mark >> handle.index & 1) != 0 : (e->mark & 1) != 0;
  const tintrianglerec* t = triangleOf(handle);
  return t && t->workMask != 0;
}

// A fan adds its sub-triangle's bit and keeps the others, index 2 setting the bit of value 4; a
// three-node element has its whole byte set to 1. An empty handle is ignored. Nothing in this
// module clears the marks, so that is up to its users.
void swSetEntityFlag(swhandlerec& handle) {
  if (elementrec* e = elementOf(handle)) {
    e->mark = isFan(e) ? static_cast<unsigned char>(e->mark | 1 << handle.index) : 1;
    return;
  }
  if (tintrianglerec* t = triangleOf(handle)) t->workMask = 1;
}

int swElementNodeFlag(const swhandlerec&, int) { return 1; }
