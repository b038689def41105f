/*
 * Draws arcs from a TIN into a coverage, either its boundary edges or its Thiessen network, and
 * builds polygons from them. The Thiessen path first requires a Delaunay TIN, joins the
 * circumcentres of neighbouring triangles and sends rays outward from boundary edges to an outer
 * box. It then adds a smaller box as a frame, cleans the coverage and removes what lies beyond the
 * frame. The order matters, because trimming deletes whole arcs and never shortens them.
 */
#include "map/commands/TinToCoverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "data/tree/TreeLookups.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/CoverageClean.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/PolygonBuilding.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kSameNode = 1e-6;
constexpr double kSplitTolerance = 1e-6;
// Fractions of the TIN's diagonal. The outer box must be the larger, so that the rays run past the
// frame they are later trimmed to.
constexpr double kInnerMargin = 0.1, kOuterMargin = 0.2;
// The TIN record keeps no elevation value of its own: every TIN has the value of a new one.
constexpr double kTinElevation = 0.0;

struct Circle {
  double x = 0.0, y = 0.0, r2 = 0.0;
  bool valid = false;
};

// Works in plan view: the elevations are dropped. Callers that draw must test valid before using
// the centre.
Circle circumcircle(const tintrianglerec& t) {
  Circle c;
  const Point3d a{t.corner[0]->x, t.corner[0]->y, 0}, b{t.corner[1]->x, t.corner[1]->y, 0},
      d{t.corner[2]->x, t.corner[2]->y, 0};
  c.valid = gmCircumcircle2D(a, b, d, c.x, c.y, c.r2, gmTolerance);
  return c;
}

// The corner of the neighbour across edge i that is not on that edge.
const vertexrec* farCorner(const tintrianglerec& t, int i, const tintrianglerec& neighbour) {
  // Corners are compared by address, which works because neighbouring triangles share vertex
  // records.
  for (const vertexrec* v : neighbour.corner)
    if (v != t.corner[i] && v != t.corner[(i + 1) % 3]) return v;
  return nullptr;
}

fpointrec* nodeAtVertex(coveragerec* coverage, const vertexrec* v) {
  fpointrec* nearest = nullptr;
  const double distance = feFindNearestPoint2D(v->x, v->y, &nearest, coverage);
  // Reusing a node within the distance lets successive boundary edges share their end nodes. A
  // nearest point of type 'v' is not reused; a node is made there instead.
  if (nearest && nearest->type != 'v' && distance < kSameNode) return nearest;
  fpointrec* node = nullptr;
  const Point3d at{v->x, v->y, v->z};
  feNewFeaturePoint(coverage, &node, 'n', &at);
  return node;
}

// Where a ray from the start in the direction (dx, dy) leaves the box.
Point3d rayEnd(double sx, double sy, double dx, double dy, const Point3d& lo, const Point3d& hi, double z) {
  const double cx = dx > 0 && dy > 0 ? hi.x : dx < 0 && dy < 0 ? lo.x : dy > 0 ? lo.x : hi.x;
  const double cy = dx > 0 && dy > 0 ? hi.y : dx < 0 && dy < 0 ? lo.y : dy > 0 ? hi.y : lo.y;
  // These are the rates at which the ray closes in on each wall, and the larger rate meets its
  // wall first. From (2, 5) in direction (1, 2) in a box from 0 to 10 the rates are 1/8 and 2/5,
  // so the ray leaves through the top at (4.5, 10).
  const double towardsX = cx != sx ? std::fabs(dx / (cx - sx)) : HUGE_VAL;
  const double towardsY = cy != sy ? std::fabs(dy / (cy - sy)) : HUGE_VAL;
  if (towardsX >= towardsY) return {cx, sy + dy * (cx - sx) / dx, z};
  return {sx + dx * (cy - sy) / dy, cy, z};
}

bool inside(double x, double y, const Point3d& lo, const Point3d& hi) {
  return x > lo.x && x < hi.x && y > lo.y && y < hi.y;
}

void giveThiessenDefaults(farcrec* arc) {
  arc->props.beginLayer = arc->props.endLayer = 1;
  arc->props.values[0] = 1, arc->props.values[1] = 0;
  arc->props.factor = 1.0;
}

void cleanAll(coveragerec* coverage) {
  feCleanCoverage(true, gmTolerance, true, true, gmTolerance, true, true, coverage, kSplitTolerance);
}

void tinBox(const tinrec& tin, double margin, Point3d& lo, Point3d& hi) {
  // The inverted start values make the first vertex set every bound. Without vertices the box
  // would stay infinite, so feTinThiessenToCoverage returns early for such a TIN.
  lo = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    lo = {std::min(lo.x, v->x), std::min(lo.y, v->y), std::min(lo.z, v->z)};
    hi = {std::max(hi.x, v->x), std::max(hi.y, v->y), std::max(hi.z, v->z)};
  }
  // A TIN of 30 by 40 has a diagonal of 50, so a margin of 0.1 moves each side out by 5. The z
  // range is widened by the same horizontal measure.
  const double widen = margin * std::hypot(hi.x - lo.x, hi.y - lo.y);
  lo = {lo.x - widen, lo.y - widen, lo.z - widen};
  hi = {hi.x + widen, hi.y + widen, hi.z + widen};
}

// Nodes at the box's corners joined by four arcs.
void addBox(coveragerec* coverage, const Point3d& lo, const Point3d& hi) {
  std::vector<fpointrec*> corners;
  for (const auto& [x, y] : {std::pair{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}) {
    fpointrec* node = nullptr;
    const Point3d at{x, y, kTinElevation};
    feNewFeaturePoint(coverage, &node, 'n', &at);
    corners.push_back(node);
  }
  // The corners are listed in order around the box, so each joins the next, and the remainder
  // joins the last to the first.
  for (size_t k = 0; k < corners.size(); ++k) feCreateArcBetweenNodes(coverage, corners[k], corners[(k + 1) % 4]);
}

// Every node gets the elevation; nodes beyond the box go with their arcs.
void trimToBox(coveragerec* coverage, const Point3d& lo, const Point3d& hi) {
  // Arcs are collected first and deleted afterwards, so that the list is not changed while it is
  // being walked. One end beyond the box is enough to doom an arc.
  std::vector<farcrec*> doomed;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const fpointrec* n : {arc->startNode, arc->endNode})
      if (n->x < lo.x - gmTolerance || n->x > hi.x + gmTolerance || n->y < lo.y - gmTolerance ||
          n->y > hi.y + gmTolerance) {
        doomed.push_back(arc);
        break;
      }
  for (farcrec* arc : doomed) feDeleteFeatureArc(coverage, arc, true);
  for (fpointrec* n = coverage->nodes.head; n; n = n->next)
    if (n->type == 'n') n->z = kTinElevation;
}

}  // namespace

bool feTinIsDelaunay(const tinrec& tin) {
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    const Circle c = circumcircle(*t);
    for (int i = 0; i < 3; ++i) {
      const tintrianglerec* neighbour = trAdjacentTriangle(t, i);
      const vertexrec* v = neighbour ? farCorner(*t, i, *neighbour) : nullptr;
      if (!v) continue;
      const double d2 = (v->x - c.x) * (v->x - c.x) + (v->y - c.y) * (v->y - c.y);
      // Compares squared lengths: with a squared radius of 25 and a squared distance of 24, the
      // far corner lies inside the circle by 1, and the TIN fails if that exceeds the tolerance. A
      // corner on the circle passes, as with the four corners of a square.
      if (c.r2 - d2 > gmTolerance) return false;
    }
  }
  return true;
}

bool feTinBoundaryToCoverage(tinrec* tin, coveragerec* coverage) {
  if (!coverage) {
    feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
    feSetActiveCoverage(coverage, true);
    coverage->SetName(tin->GetName() + " TIN Boundary");
  }
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
    for (int i = 0; i < 3; ++i) {
      // An edge without a neighbouring triangle is a boundary edge, so the rims of holes are drawn
      // as well as the outer outline.
      if (trAdjacentTriangle(t, i)) continue;
      fpointrec* a = nodeAtVertex(coverage, t->corner[i]);
      fpointrec* b = nodeAtVertex(coverage, t->corner[(i + 1) % 3]);
      if (farcrec* arc = feCreateArcBetweenNodes(coverage, a, b)) {
        // The arc's begin layer carries the TIN's material id here.
        arc->props.beginLayer = tin->materialId;
        arc->SetSelected(1);
      }
    }
  feSetMapDisplayDirty();
  if (feBuildPolygonsFromArcs(true, coverage) >= 0) drRequestRedraw(0);
  return true;
}

coveragerec* feBuildThiessenArcs(const trianglelistrec& triangles, const Point3d& lo, const Point3d& hi,
                                 double elevation, fcoveragelist* list, coveragerec* coverage) {
  if (!coverage) feNewFeatureCoverage(&coverage, list, true, ptGetMapRoot());
  if (!coverage) return nullptr;
  for (const tintrianglerec* t = triangles.head; t; t = t->next) {
    const Circle c = circumcircle(*t);
    if (!c.valid) continue;
    for (int i = 0; i < 3; ++i) {
      const Point3d start{c.x, c.y, elevation};
      Point3d end;
      // An interior edge is met from both of its triangles, so its arc is requested twice, once in
      // each direction, before the cleaning after the loop.
      if (const tintrianglerec* neighbour = trAdjacentTriangle(t, i)) {
        const Circle other = circumcircle(*neighbour);
        if (!other.valid) continue;
        end = {other.x, other.y, elevation};
      } else {
        // A ray is only drawn from a centre strictly within the box, which rayEnd relies on to
        // find the wall ahead.
        if (!inside(c.x, c.y, lo, hi)) continue;
        // Turning the edge vector (ex, ey) into (ey, -ex) gives its perpendicular on the
        // right-hand side, which is outward for corners in counterclockwise order. The edge from
        // (0, 0) to (4, 0) of a triangle lying above it gives (0, -4), straight down.
        const double ex = t->corner[(i + 1) % 3]->x - t->corner[i]->x, ey = t->corner[(i + 1) % 3]->y - t->corner[i]->y;
        end = rayEnd(c.x, c.y, ey, -ex, lo, hi, elevation);
      }
      const Point3d points[2] = {start, end};
      if (farcrec* arc = feCreateArcFromPoints(coverage, points, 2)) giveThiessenDefaults(arc);
    }
  }
  cleanAll(coverage);
  return coverage;
}

void feTinThiessenToCoverage(tinrec* tin) {
  if (!tin || !tin->vertices.head) return;
  if (!feTinIsDelaunay(*tin)) {
    utMessage(MSG_WARNING, std::string("The TIN contains triangles that do not satisfy the ") +
                               "delaunay criterion. The theissen network is not valid. " +
                               "Aborting.\n Use the Triangulate command to retriangulate the TIN.");
    return;
  }
  // Read before the new coverage is made, so that an already active coverage can be told apart
  // from the new one; the new one is activated at the end only if there was none.
  const bool hadActive = feGetActiveCoverage() != nullptr;
  Point3d innerLo, innerHi, outerLo, outerHi;
  tinBox(*tin, kInnerMargin, innerLo, innerHi);
  tinBox(*tin, kOuterMargin, outerLo, outerHi);
  coveragerec* coverage = feBuildThiessenArcs(tin->triangles, outerLo, outerHi, kTinElevation, &feCoverageList, nullptr);
  if (!coverage) return;
  addBox(coverage, innerLo, innerHi);
  // This second cleaning sees the frame together with the network. It has to come before the
  // trimming, since an arc still crossing the frame would be deleted whole and leave its cell
  // open.
  cleanAll(coverage);
  trimToBox(coverage, innerLo, innerHi);
  feBuildPolygonsFromArcs(true, coverage);
  if (!hadActive) feSetActiveCoverage(coverage, true);
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}
