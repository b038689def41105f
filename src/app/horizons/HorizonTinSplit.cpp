/*
 * Cuts a TIN triangle along the line where two surfaces cross inside it. SplitCrossingTriangle
 * finds a crossing point on each of the two edges that leave the lone vertex, moves it onto a
 * nearby vertex or inserts a new one, and then swaps edges until the two points are joined.
 * Surface values live in the rows of surfaces, where vertex id k owns column k - 1, so vertices
 * and columns must grow together. splitEdges carries the lengths of cut edges from call to call.
 */
#include <cmath>

#include "app/horizons/Horizons.h"
#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

// A crossing point within a tenth of an edge's length of one of its ends moves onto that end.
constexpr double kSnapRatio = 0.010000000000000002;

double squared(double x, double y) { return x * x + y * y; }

std::pair<int, int> edgeKey(const vertexrec* a, const vertexrec* b) { return std::minmax(a->id, b->id); }

// Where the difference between the two surfaces changes sign along the edge from a, as a fraction.
float crossingParameter(float da, float dother, double t) {
  const float denominator = da - dother;
  // Surfaces that meet at a, or differ equally at both ends, put the crossing at a itself. This
  // also keeps the division away from zero.
  if (std::fabs(da) <= t || std::fabs(denominator) <= t) return 0.0f;
  // Differences of 2 at a and -6 at the other end give 2 / 8 = 0.25, a quarter of the way along
  // the edge.
  float s = da / denominator;
  if (s < -t) s = 0.0f;
  if (s > 1.0 + t) s = 1.0f;
  return s;
}

double distanceToLine(const vertexrec* a, const vertexrec* b, double x, double y) {
  const double length = std::sqrt(squared(b->x - a->x, b->y - a->y));
  if (length == 0.0) return std::sqrt(squared(x - a->x, y - a->y));
  // The cross product is twice the area of the triangle formed with the point, so dividing by the
  // base length leaves the distance to the line.
  return std::fabs((b->x - a->x) * (y - a->y) - (b->y - a->y) * (x - a->x)) / length;
}

// One of the two crossing points: on the edge from the lone vertex a to `end`.
struct CrossingPoint {
  vertexrec* end = nullptr;
  float s = 0.0f;
  double x = 0.0, y = 0.0;
  double ra = 0.0, rb = 0.0, ratio = 1.0;  // squared distances to a and end over the squared edge
  vertexrec* vertex = nullptr;             // the vertex that stands at the point once resolved
  bool pending = true;                     // still to be inserted
  bool inserted = false;
};

// The triangle that holds the point. A crossing point lies on an edge from a to b, so the triangles
// around its two ends are tried before every triangle of the TIN.
tintrianglerec* containingTriangle(const tinrec& tin, const vertexrec* a, const vertexrec* b, double x, double y) {
  for (const vertexrec* end : {a, b})
    for (const trianglelinkrec* l = end->triangleLinks; l; l = l->next) {
      const tintrianglerec* t = l->triangle;
      const Point3d p{t->corner[0]->x, t->corner[0]->y, 0}, q{t->corner[1]->x, t->corner[1]->y, 0},
          r{t->corner[2]->x, t->corner[2]->y, 0};
      if (gmPointInTriangle2DG(p, q, r, x, y)) return l->triangle;
    }
  return tnFindTriangleContaining(tin, x, y);
}

}  // namespace

bool EHorizons::SplitCrossingTriangle(tinrec* tin, tintrianglerec* triangle, int crossingCode, const float lower[3],
                                      const float upper[3], int lowerRow, int upperRow,
                                      HorizonSplitEdgeMap& splitEdges) {
  // A code and its complement to 7 pick the same lone corner: 1 and 6 give corner 0, 2 and 5
  // corner 1, 3 and 4 corner 2.
  const int a = (crossingCode == 1 || crossingCode == 6) ? 0 : (crossingCode == 2 || crossingCode == 5) ? 1 : 2;
  const int b = (a + 1) % 3, c = (a + 2) % 3;
  // One tolerance serves both for elevation differences and for distances in plan.
  const double t = 1000.0 * gmTolerance;
  vertexrec* va = triangle->corner[a];
  const float d[3] = {upper[0] - lower[0], upper[1] - lower[1], upper[2] - lower[2]};
  CrossingPoint points[2];
  points[0].end = triangle->corner[b], points[0].s = crossingParameter(d[a], d[b], t);
  points[1].end = triangle->corner[c], points[1].s = crossingParameter(d[a], d[c], t);
  for (CrossingPoint& p : points) {
    p.x = va->x + p.s * (p.end->x - va->x);
    p.y = va->y + p.s * (p.end->y - va->y);
    const double length = squared(p.end->x - va->x, p.end->y - va->y);
    p.ra = squared(p.x - va->x, p.y - va->y) / length;
    p.rb = squared(p.x - p.end->x, p.y - p.end->y) / length;
    const auto entry = splitEdges.find(edgeKey(va, p.end));
    p.ratio = entry == splitEdges.end() ? 1.0 : entry->second;
    // Scaling by the ratio measures against the uncut edge, so repeated cuts cannot make ever
    // shorter pieces. On a piece a quarter as long as the original the ratio is 0.0625: a midpoint
    // gives 0.25 * 0.0625 = 0.0156 and stays, while a point at 0.3 gives 0.0056 and snaps.
    if (p.ra * p.ratio < kSnapRatio || p.rb * p.ratio < kSnapRatio) {
      const vertexrec* nearer = p.ra <= p.rb ? va : p.end;
      p.x = nearer->x, p.y = nearer->y;
    } else if (entry != splitEdges.end()) {
      // The ratio has been copied into p, so the entry can go. The two pieces get their own
      // entries when the vertex is inserted.
      splitEdges.erase(entry);
    }
  }

  std::vector<float>& low = surfaces[static_cast<size_t>(lowerRow)];
  std::vector<float>& up = surfaces[static_cast<size_t>(upperRow)];
  const int lastRow = static_cast<int>(surfaces.size()) - 1;
  // Makes the surfaces meet at a vertex, normally at the higher value, without ever changing the
  // top row. Lower 12 and upper 10 both become 12, but both become 10 when the upper row is the
  // top.
  auto equalize = [&](const vertexrec* v) {
    const size_t k = static_cast<size_t>(v->id - 1);
    if (low[k] > up[k] && upperRow != lastRow)
      up[k] = low[k];
    else
      low[k] = up[k];
  };
  for (CrossingPoint& p : points) {
    for (vertexrec* v : {va, p.end}) {
      if (p.pending && gmPointsEqual2D(p.x, p.y, v->x, v->y, t)) {
        equalize(v);
        p.pending = false, p.vertex = v;
      }
    }
  }
  CrossingPoint &p1 = points[0], &p2 = points[1];
  // If the points coincide, or one lies on the other's edge, the triangle is too thin to cut, and
  // the surfaces are joined at the lone vertex instead.
  if (p1.pending && p2.pending &&
      (gmPointsEqual2D(p1.x, p1.y, p2.x, p2.y, t) || distanceToLine(va, p2.end, p1.x, p1.y) <= t ||
       distanceToLine(va, p1.end, p2.x, p2.y) <= t)) {
    equalize(va);
    return true;
  }

  for (CrossingPoint& p : points) {
    if (!p.pending) continue;
    // Looked up anew for each point, because inserting the first one changes the triangles.
    tintrianglerec* holder = containingTriangle(*tin, va, p.end, p.x, p.y);
    if (!holder) {
      utMessage(MSG_WARNING, "Could not find triangle. Aborting.");
      throw HorException(HorException::kAbort);
    }
    vertexrec* nearest = holder->corner[0];
    for (vertexrec* corner : holder->corner)
      if (squared(corner->x - p.x, corner->y - p.y) < squared(nearest->x - p.x, nearest->y - p.y)) nearest = corner;
    if (gmPointsEqual2D(p.x, p.y, nearest->x, nearest->y, t)) {
      p.vertex = nearest;
      continue;
    }
    vertexrec* v = nullptr;
    if (!vrAddVertex(tin->vertices, v, true)) throw HorException(HorException::kAbort);
    // The elevation is not kept in the vertex but in the new column added to the rows below.
    v->x = p.x, v->y = p.y, v->z = 0.0;
    if (!trInsertVertex(tin->vertices, tin->triangles, v, holder, false, true))
      throw HorException(HorException::kAbort);
    splitEdges[edgeKey(v, va)] = p.ra * p.ratio;
    splitEdges[edgeKey(v, p.end)] = p.rb * p.ratio;
    const size_t ia = static_cast<size_t>(va->id - 1), ie = static_cast<size_t>(p.end->id - 1);
    // Each row gains a column, not just the two that cross. With the lower surface going from 10
    // to 16 and the upper from 12 to 10, s is 0.25 and both get 11.5, so they meet at the new
    // vertex.
    for (std::vector<float>& row : surfaces) row.push_back(row[ia] + p.s * (row[ie] - row[ia]));
    p.vertex = v, p.inserted = true;
  }
  // An edge is forced only after an insertion and between two different vertices. A point that was
  // moved onto a corner can serve as one end.
  if ((p1.inserted || p2.inserted) && p1.vertex && p2.vertex && p1.vertex != p2.vertex) {
    bkvertexstring edge{p1.vertex, p2.vertex};
    bool failed = false;
    bkProcessBreaklineBySwapping(tin->vertices, edge, failed, false, nullptr);
    if (failed) throw HorException(HorException::kAbort);
  }
  return true;
}
