/*
 * Refines a TIN in two passes that share a temporary work list of vertices. The first pass
 * computes all grid points while the triangles are still the old ones; the second locates each
 * point in the growing triangulation and inserts it. Both run with the coordinates shifted close
 * to the origin, and the shift is undone before the elevation dataset is built. A separate
 * remembered factor is kept within its limits by its setter.
 */
#include "geom/tin/TinSubdivision.h"

#include <algorithm>
#include <cfloat>

#include "base/geom/CoordinateCentring.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/DataSetLifecycle.h"
#include "geom/tin/SurfaceWalker.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/VertexDataSets.h"

namespace {

constexpr int kStartFactor = 4;
int rememberedFactor = kStartFactor;

// The list's extents are forgotten after the move, because they described the old positions.
void shiftVertices(vertexlistrec& list, const Point3d& by) {
  for (vertexrec* v = list.head; v; v = v->next) v->x += by.x, v->y += by.y, v->z += by.z;
  vrForgetExtents(list);
}

// Near the centre of the vertices' box, by an amount that moves every vertex there and back exactly: the
// vertices the TIN had keep their coordinates to the last digit.
Point3d boxCentre(const vertexlistrec& list) {
  Point3d min, max;
  vrGetXYZExtents(list, min, max);
  return {gmExactCentringShift(min.x, max.x), gmExactCentringShift(min.y, max.y), gmExactCentringShift(min.z, max.z)};
}

// A point on an edge is made by the first of the two triangles that share it.
bool edgeStillOpen(const tintrianglerec* t, int edge) {
  // A workMask of 0 means createPoints has not reached the neighbour yet, so the points of the
  // shared edge are still to be made. A hull edge has no neighbour and is always open.
  const tintrianglerec* n = trAdjacentTriangle(t, edge);
  return !n || n->workMask == 0;
}

// The point of weights (w0, w1, w2) on the triangle's plane, pushed at the head of the work list.
void addPoint(vertexlistrec& work, const tintrianglerec* t, double w0, double w1) {
  // The weights add up to 1, so the third follows from the other two, and z comes from the same
  // plane as x and y.
  const double w2 = 1.0 - w0 - w1;
  const vertexrec *a = t->corner[0], *b = t->corner[1], *c = t->corner[2];
  vertexrec* v = nullptr;
  vrAddVertex(work, v, false);
  v->x = w0 * a->x + w1 * b->x + w2 * c->x;
  v->y = w0 * a->y + w1 * b->y + w2 * c->y;
  v->z = w0 * a->z + w1 * b->z + w2 * c->z;
}

// Makes the grid points of each triangle except its corners. With factor 4 and all edges open that
// is 3 points on edge 1 and 4 + 3 + 2 in the rows i = 1 to 3, together 12: the 15 points of the
// full grid less 3 corners.
void createPoints(tinrec& tin, int factor, vertexlistrec& work, EProgress& progress) {
  const double f = factor;
  // The added 1 keeps the divisor above zero and limits the updates to fewer than 20: 100
  // triangles give a step of 6 and 16 updates.
  const int n = tin.triangles.count, every = n / 20 + 1;
  int done = 0;
  // All masks are cleared before the main loop starts, since edgeStillOpen reads those of
  // triangles further down the list.
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next) t->workMask = 0;
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    t->workMask = 1;
    // Edge 1 runs from corner 1 to corner 2, where the weight of corner 0 is 0. This is the row i
    // = 0, which the loop below leaves out.
    if (edgeStillOpen(t, 1))
      for (int j = 1; j < factor; ++j) addPoint(work, t, 0.0, j / f);
    for (int i = 1; i < factor; ++i)
      for (int j = 0; j <= factor - i; ++j) {
        // At j = 0 the weight of corner 1 is 0, which is edge 2; at j = factor - i the weight of
        // corner 2 is 0, which is edge 0. With factor 4 and i = 1, j = 3 gives the weights 0.25,
        // 0.75 and 0.
        const bool onEdge2 = j == 0, onEdge0 = j == factor - i;
        if ((onEdge2 && !edgeStillOpen(t, 2)) || (onEdge0 && !edgeStillOpen(t, 0))) continue;
        addPoint(work, t, i / f, j / f);
      }
    if (++done % every == 0) progress.Update(static_cast<double>(done) / n);
  }
  progress.Update(1.0);
}

// Compares in plan only; z plays no part. Testing the nearest corner is enough, as the others are
// no closer.
bool nearCorner(const tintrianglerec* t, const vertexrec* v) {
  const vertexrec* nearest = t->corner[0];
  double best = DBL_MAX;
  for (const vertexrec* c : t->corner) {
    const double d = (c->x - v->x) * (c->x - v->x) + (c->y - v->y) * (c->y - v->y);
    if (d < best) best = d, nearest = c;
  }
  return gmPointsEqual2D(nearest->x, nearest->y, v->x, v->y, gmTolerance);
}

void insertPoints(tinrec& tin, vertexlistrec& work, EProgress& progress) {
  swSetTinSource(&tin.vertices, &tin.triangles);
  const int m = work.count, every = m / 20 + 1;
  int done = 0;
  swhandlerec handle;
  swInitHandle(handle);
  for (vertexrec* v = work.head; v;) {
    // The successor is read first, because moving v into the TIN's list changes its links.
    vertexrec* next = v->next;
    swRefreshHandle(handle);
    bool found = swLocateByWalking(v->x, v->y, handle);
    // When the walk fails, the handle is reset and the search tries the same point before it is
    // given up.
    if (!found) {
      swInitHandle(handle);
      found = swLocateBySearch(v->x, v->y, handle);
    }
    auto* t = static_cast<tintrianglerec*>(handle.entity);
    if (found && !nearCorner(t, v)) {
      // The vertex changes lists before triangles are tied to it. Points not found or too near a
      // corner stay in the work list, and trSubdivideTriangles frees them with it.
      vrMoveVertex(v, work, &tin.vertices);
      trInsertVertex(tin.vertices, tin.triangles, v, t, false, true);
    }
    if (++done % every == 0) progress.Update(static_cast<double>(done) / m);
    v = next;
  }
  progress.Update(1.0);
}

}  // namespace

void trSubdivideTriangles(tinrec& tin, int factor) {
  if (!tin.triangles.head) return;
  EWaitCursor wait;
  EProgress progress;
  const Point3d centre = boxCentre(tin.vertices);
  // This comes before the points are created, so old and new vertices are in the same shifted
  // system and the single shift back at the end serves both.
  shiftVertices(tin.vertices, {-centre.x, -centre.y, -centre.z});

  vertexlistrec work;
  progress.Begin("Creating new vertices...");
  createPoints(tin, factor, work, progress);
  progress.Begin("Retriangulating...");
  insertPoints(tin, work, progress);
  vrFreeVertexList(work);

  shiftVertices(tin.vertices, centre);
  // The datasets are handled after the shift back, when z holds the real elevations again.
  fnDeleteFunctionList(tin.vertices.scalars);
  fnDeleteFunctionList(tin.vertices.vectors);
  vrBuildVertexElevationFunction(tin.vertices, tin.treeItem);
}

int tnGetSubdivisionFactor() { return rememberedFactor; }

void tnSetSubdivisionFactor(int factor) {
  // A value outside the range is moved to the nearer limit: 1 is remembered as 2, and 50 as 10.
  rememberedFactor =
      std::clamp(factor, static_cast<int>(TN_MIN_SUBDIVISION_FACTOR), static_cast<int>(TN_MAX_SUBDIVISION_FACTOR));
}
