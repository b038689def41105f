/*
 * Turns a TIN's linked triangle and vertex lists into drawing calls: edges, shaded value polygons,
 * boundary, circumcircles, Voronoi edges, points and numbers. The circumcircles and Voronoi edges
 * share one plan-view circumcentre calculation and draw nothing in other views. Value polygons
 * need a first pass that gathers vertex normals before any triangle is drawn. The two whole-list
 * triangle passes can be stopped with Escape, leaving what was already drawn.
 */
#include "geom/tin/TinDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/geom/DisplayNormals.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/EdgeSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "platform/BusyState.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"

namespace {

constexpr int kTinDrawingPlanView = 2;

Point3d tinDrawingAt(const vertexrec* v) { return {v->x, v->y, v->z}; }

// Centre and radius of the triangle's circumcircle in plan; false for a degenerate triangle.
bool circumcircle(const tintrianglerec& t, Point3d& centre, double& radius) {
  const vertexrec *a = t.corner[0], *b = t.corner[1], *c = t.corner[2];
  const double bx = b->x - a->x, by = b->y - a->y, cx = c->x - a->x, cy = c->y - a->y;
  // d is four times the signed area, so either winding works, and collinear corners give 0, which
  // must not reach the divisions. Corners (0,0), (4,0), (0,3) give d = 24, b2 = 16 and c2 = 9, so
  // the centre is (2, 1.5) and the radius 2.5.
  const double d = 2.0 * (bx * cy - by * cx);
  if (d == 0.0) return false;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
  centre = {a->x + ux, a->y + uy, 0.0};
  radius = std::sqrt(ux * ux + uy * uy);
  return true;
}

// The larger of the window's world width and height.
double windowWorldSize() {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // Without extents the size is 0, which shrinks the Voronoi hull rays to nothing.
  if (maGetPlanViewExtents(&minX, &minY, &maxX, &maxY) != 0) return 0.0;
  return std::max(maxX - minX, maxY - minY);
}

}  // namespace

void dpiDrawTriangleEdges(const tintrianglerec& triangle, dpEdgeSet* edges) {
  for (int i = 0; i < 3; ++i) {
    const vertexrec* a = triangle.corner[i];
    const vertexrec* b = triangle.corner[(i + 1) % 3];
    // Neighbours of equal winding meet a shared edge in opposite directions, as (2,3) and then
    // (3,2), and the set has to count both as one edge. Since any edge may be skipped, each one
    // drawn starts with its own move.
    if (edges && !edges->insert(a->id, b->id)) continue;
    dpMoveTo(a->x, a->y, a->z);
    dpDrawTo(b->x, b->y, b->z);
  }
}

// The flag is only ever raised, so the caller clears it beforehand; null is accepted when the
// caller does not need to know.
void dpDisplayAllTriangles(const trianglelistrec& list, bool* stopped) {
  auto edges = dpEdgeSet::create(list.count, "dpDisplayAllTriangles");
  if (!edges) return;
  // From this size on the edges take long enough to draw that the window shows their progress.
  constexpr int kProgressTriangles = 100000;
  EProgress progress;
  if (list.count >= kProgressTriangles) progress.Begin("Building display lists", 0.01);
  int done = 0;
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    progress.Update(double(++done) / list.count);
    dpiDrawTriangleEdges(*t, edges.get());
    if (ouEscapePressed()) {
      if (stopped) *stopped = true;
      return;
    }
  }
}

TinVertexNormals dpTinVertexNormals(const trianglelistrec& list) {
  TinVertexNormals sums;
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    Point3d n;
    maDisplayNormalPoints(tinDrawingAt(t->corner[0]), tinDrawingAt(t->corner[1]), tinDrawingAt(t->corner[2]), n);
    for (const vertexrec* v : t->corner) {
      Point3d& sum = sums[v];
      sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
    }
  }
  // Normalising waits until every triangle has added its share, since a vertex's triangles can lie
  // anywhere in the list.
  for (auto& [vertex, sum] : sums) maNormalizeInPlace(sum);
  return sums;
}

void dpiDrawValueTriangle(const tintrianglerec& triangle, const TinVertexNormals& normals) {
  double corners[12], points[9];
  Point3d cornerNormals[4];
  for (int i = 0; i < 3; ++i) {
    const vertexrec* v = triangle.corner[i];
    corners[4 * i] = points[3 * i] = v->x;
    corners[4 * i + 1] = points[3 * i + 1] = v->y;
    corners[4 * i + 2] = points[3 * i + 2] = v->z;
    corners[4 * i + 3] = v->scalarValue;
    // The lookup throws for a vertex without an entry, so the normals must come from a list that
    // holds this triangle.
    cornerNormals[i] = normals.at(v);
  }
  // The fourth slot carries the face normal. It is computed from the separate x, y, z array
  // because corners has the scalar value as every fourth number.
  maPlaneNormal(points, cornerNormals[3]);
  dpDrawPolygon(3, corners, cornerNormals, 0, nullptr, 1, 1);
}

void dpDisplayValueTriangles(const trianglelistrec& list, bool* stopped) {
  const TinVertexNormals normals = dpTinVertexNormals(list);
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    dpiDrawValueTriangle(*t, normals);
    if (ouEscapePressed()) {
      if (stopped) *stopped = true;
      return;
    }
  }
}

void dpiDrawScreenTriangle(const tintrianglerec& triangle) {
  Point2d screen[3];
  for (int i = 0; i < 3; ++i) maWorldToScreen(tinDrawingAt(triangle.corner[i]), &screen[i].x, &screen[i].y);
  drPolygon(3, screen);
}

void dpiDrawTinBoundaryEdges(const trianglelistrec& list) {
  for (const tintrianglerec* t = list.head; t; t = t->next) dpiDrawTriangleBoundaryEdges(*t);
}

void dpiDrawTriangleBoundaryEdges(const tintrianglerec& triangle) {
  for (int i = 0; i < 3; ++i)
    if (!trAdjacentTriangle(&triangle, i)) dpDrawLine(tinDrawingAt(triangle.corner[i]), tinDrawingAt(triangle.corner[(i + 1) % 3]));
}

void dpiDrawCircumcircles(const trianglelistrec& list) {
  if (maGetViewMode() != kTinDrawingPlanView) return;
  // The magnitudes are taken because a negative axis scale would give a negative size. With a
  // scale of 2 and a radius of 2.5, the radius rounds to 5 pixels and the size passed is 10.
  const double sx = std::fabs(maGetScaleX()), sy = std::fabs(maGetScaleY());
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    Point3d centre;
    double r = 0.0;
    if (!circumcircle(*t, centre, r)) continue;
    // The size is in pixels, so the circle meets the corners at any zoom.
    drDisk3D(centre, 2.0 * std::floor(sx * r + 0.5), 2.0 * std::floor(sy * r + 0.5), 0);
  }
}

void dpiDrawVoronoiEdges(const trianglelistrec& list) {
  if (maGetViewMode() != kTinDrawingPlanView) return;
  const double rayLength = windowWorldSize();
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    Point3d centre;
    double r = 0.0;
    if (!circumcircle(*t, centre, r)) continue;
    for (int i = 0; i < 3; ++i) {
      dpMoveTo(centre.x, centre.y, 0.0);
      // An inner edge joins the two circumcentres. A degenerate neighbour has no centre, so
      // nothing is drawn towards it; r is overwritten here but not needed again.
      if (const tintrianglerec* n = trAdjacentTriangle(t, i)) {
        Point3d other;
        if (circumcircle(*n, other, r)) dpDrawTo(other.x, other.y, 0.0);
        continue;
      }
      const vertexrec *a = t->corner[i], *b = t->corner[(i + 1) % 3];
      // This is the edge turned a quarter clockwise, which points outwards only when the corners
      // run counterclockwise: the edge (0,0) to (4,0) gives (0,-4), away from a triangle lying
      // above it.
      double dx = b->y - a->y, dy = -(b->x - a->x);
      const double length = std::hypot(dx, dy);
      if (length == 0.0) continue;
      dx = std::trunc(dx / length * rayLength + 0.5);
      dy = std::trunc(dy / length * rayLength + 0.5);
      dpDrawTo(centre.x + dx, centre.y + dy, 0.0);
    }
  }
  // The current colour is left at index 1, so a caller drawing more afterwards sets its own colour
  // again.
  dpSetColorIndex(1);
}

void dpDisplayVertices(const vertexlistrec& list, const EDispAttPoint& att) {
  dpSetDispAtt(att);
  for (const vertexrec* v = list.head; v; v = v->next) dpDrawPoint(v->x, v->y, v->z, 0);
}

void dpDrawVertexNumbers(const tinrec& tin) {
  // The offset follows the output scale, so a scale of 3 shifts the text by 3 units.
  const int dx = static_cast<int>(std::round(drGetOutputScaleX()));
  // Each number stands on a box of the background colour, so the edges through a vertex do not cross it.
  drColor background;
  drGetBackgroundColor(&background);
  for (const vertexrec* v = tin.vertices.head; v; v = v->next)
    dpDrawTextRotated(std::to_string(v->id), tinDrawingAt(v), &background, nullptr,
                      tnGetDisplayOptions().vertexNumbers.font, dx, 0);
}
