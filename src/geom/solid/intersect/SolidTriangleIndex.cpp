/*
 * Sorts the triangles of the chosen solids into a plan grid of buckets, so that a point query
 * looks at one bucket instead of every triangle. goiBuildSolidTriangleIndex measures the solids'
 * common box, sizes the grid and files each triangle under every bucket its plan box touches.
 * Vertical triangles go into a second grid of the same layout. All functions that fill or query
 * buckets share the one static index, which must be built before they give results. The remaining
 * functions are plan geometry for the crossing search.
 */
#include "geom/solid/intersect/SolidTriangleIndex.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "core/geometry/TriList.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;

solidtriangleindex theIndex;

// Bucket count and width of one axis. A flat axis (the solids have no width there) gets one bucket
// of unit width centred on it, so no coordinate is ever divided by a zero width.
void layOutAxis(double low, double width, int count, double& origin, double& bucketWidth) {
  // Leaves a margin of five percent on both sides, so points on the box's edge fall inside. A low
  // of 100, width 200 and 11 buckets give an origin of 90 and buckets 20 wide, reaching to 310.
  if (width > 0.0) {
    origin = low - 0.05 * width;
    bucketWidth = 1.1 * width / count;
  } else {
    origin = low - 0.5;
    bucketWidth = 1.0;
  }
}

int axisIndex(double coordinate, double origin, double width, int count) {
  const double at = (coordinate - origin) / width;
  // Tested before the cast, because -0.3 would truncate to bucket 0.
  if (!(at >= 0.0)) return -1;  // also NaN
  const int index = static_cast<int>(at);
  return index > count - 1 ? -1 : index;
}

}  // namespace

const std::vector<solidtriangleentry>* solidtriangleindex::Bucket(bool verticalGrid, int ix, int iy) const {
  // The -1 that goiGetIndexCell gives for a point outside ends here as null.
  if (ix < 0 || iy < 0 || ix >= nx || iy >= ny) return nullptr;
  const auto& grid = verticalGrid ? vertical : nonVertical;
  // With nx of 5, bucket ix 2 in row iy 3 is element 17.
  const std::size_t at = static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(ix);
  return at < grid.size() ? &grid[at] : nullptr;
}

// Hands out the live object, so references to its buckets do not outlast the next build or free.
solidtriangleindex& goiGetSolidTriangleIndex() { return theIndex; }

// The old index is dropped first, so it is empty after a false return. A folder without solids
// still succeeds, with a single empty bucket.
bool goiBuildSolidTriangleIndex(ETreeItem* folder) {
  goiFreeSolidTriangleIndex();
  if (!folder) folder = ptGetModuleRoot(MK_SOLID);
  if (!folder) return false;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(folder, TI_SOLID, items);
  std::vector<solidrec*> solids;
  // Starts inside out so that the first solid's box replaces both corners.
  Point3d lo{kFloatMax, kFloatMax, kFloatMax}, hi{-kFloatMax, -kFloatMax, -kFloatMax};
  long long triangles = 0;
  for (ETreeItem* item : items) {
    solidrec* solid = soGetItemSolid(item);
    // The filing loop below uses the triangle list unchecked and relies on this filter.
    if (!solid || !soGetSolidTriList(solid)) continue;
    solids.push_back(solid);
    const Point3d a = soGetSolidMin(solid), b = soGetSolidMax(solid);
    lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
    hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    triangles += soGetSolidTriangleCount(solid);
  }
  solidtriangleindex& index = theIndex;
  // Otherwise the inside-out box would give huge negative widths.
  if (solids.empty()) lo = hi = Point3d{0.0, 0.0, 0.0};
  const double dx = hi.x - lo.x, dy = hi.y - lo.y;
  index.extents[0] = dx, index.extents[1] = dy, index.extents[2] = hi.z - lo.z;
  // A box of 3000 by 4000 in plan has a diagonal of 5000 and so a tolerance of 0.00005. The
  // crossing search applies it to heights as well.
  index.tolerance = std::hypot(dx, dy) / 1e8;
  if (dy > 0.0) {
    index.ny = static_cast<int>(std::sqrt(0.1 * static_cast<double>(triangles) * dx / dy));
    index.nx = static_cast<int>(index.ny * dx / dy);
  } else {
    // All solids lie in one plane of constant y: one row of buckets along x.
    index.ny = 1;
    index.nx = dx > 0.0 ? static_cast<int>(0.1 * static_cast<double>(triangles)) : 1;
  }
  // The casts truncate, so few triangles can give zero: a square box with 9 triangles yields the
  // root of 0.9, which becomes 0.
  index.nx = std::max(index.nx, 1), index.ny = std::max(index.ny, 1);
  layOutAxis(lo.x, dx, index.nx, index.originX, index.bucketWidthX);
  layOutAxis(lo.y, dy, index.ny, index.originY, index.bucketWidthY);
  const std::size_t buckets = static_cast<std::size_t>(index.nx) * static_cast<std::size_t>(index.ny);
  index.nonVertical.assign(buckets, {});
  index.vertical.assign(buckets, {});
  for (solidrec* solid : solids) {
    const trilistrec* list = soGetSolidTriList(solid);
    for (int t = 0; t < list->numTriangles; ++t) {
      const trianglerec& tri = list->triangles[static_cast<std::size_t>(t)];
      const Point3d& a = list->points[static_cast<std::size_t>(tri.corner[0])];
      const Point3d& b = list->points[static_cast<std::size_t>(tri.corner[1])];
      const Point3d& c = list->points[static_cast<std::size_t>(tri.corner[2])];
      int loX = 0, hiX = 0, loY = 0, hiY = 0;
      // The range covers the triangle's whole plan box, so a bucket may hold triangles that miss a
      // given point; the search has to test each one.
      goiGetTriangleIndexRange(a, b, c, loX, hiX, loY, hiY);
      goiAddTriangleToIndex(solid, t, loX, hiX, loY, hiY, goiIsTriangleVertical(a, b, c));
    }
  }
  return true;
}

void goiFreeSolidTriangleIndex() { theIndex = solidtriangleindex{}; }

void goiGetIndexCell(double x, double y, int& ix, int& iy) {
  const solidtriangleindex& index = theIndex;
  ix = axisIndex(x, index.originX, index.bucketWidthX, index.nx);
  iy = axisIndex(y, index.originY, index.bucketWidthY, index.ny);
}

void goiGetTriangleIndexRange(const Point3d& a, const Point3d& b, const Point3d& c, int& loX, int& hiX, int& loY,
                              int& hiY) {
  // A corner outside the index gives -1. When all three are outside, the high ends stay -1 and
  // goiAddTriangleToIndex files nothing.
  int x[3], y[3];
  goiGetIndexCell(a.x, a.y, x[0], y[0]);
  goiGetIndexCell(b.x, b.y, x[1], y[1]);
  goiGetIndexCell(c.x, c.y, x[2], y[2]);
  loX = std::max(0, std::min({x[0], x[1], x[2]}));
  hiX = std::max({x[0], x[1], x[2]});
  loY = std::max(0, std::min({y[0], y[1], y[2]}));
  hiY = std::max({y[0], y[1], y[2]});
}

void goiAddTriangleToIndex(solidrec* solid, int triangle, int loX, int hiX, int loY, int hiY, bool vertical) {
  solidtriangleindex& index = theIndex;
  auto& grid = vertical ? index.vertical : index.nonVertical;
  for (int iy = loY; iy <= hiY && iy < index.ny; ++iy)
    for (int ix = loX; ix <= hiX && ix < index.nx; ++ix)
      grid[static_cast<std::size_t>(iy) * static_cast<std::size_t>(index.nx) + static_cast<std::size_t>(ix)].push_back(
          {solid, triangle});
}

// Each corner is tried against the other two, so the answer does not hinge on the order of the
// corners.
bool goiIsTriangleVertical(const Point3d& a, const Point3d& b, const Point3d& c) {
  return gmPointOnLine(b, c, a.x, a.y, gmTolerance) || gmPointOnLine(c, a, b.x, b.y, gmTolerance) ||
         gmPointOnLine(a, b, c.x, c.y, gmTolerance);
}

bool goiSameSideOfEdge(const Point3d& p, const Point3d& q, const Point3d& r, double x, double y) {
  const double g = gmTolerance;
  const double length = std::hypot(q.x - p.x, q.y - p.y);
  // An edge of no length has no direction, so only its own position counts as being on it.
  if (length <= g) return std::fabs(x - p.x) <= g && std::fabs(y - p.y) <= g;
  // The unit normal makes s a distance in plan units, comparable with the tolerance. For p (0, 0),
  // q (4, 0) and r (1, 3) the normal is (0, 1): point (2, 1) has s of 1 on r's side, point (2, -1)
  // does not.
  const double nx = -(q.y - p.y) / length, ny = (q.x - p.x) / length;
  const double s = nx * (x - p.x) + ny * (y - p.y);
  // This also accepts points on the line beyond the edge's ends; goiPointInTriangle2D rejects
  // those through the other edges.
  if (std::fabs(s) <= g) return true;
  const double side = nx * (r.x - p.x) + ny * (r.y - p.y);
  return (side > 0.0 && s > 0.0) || (side < 0.0 && s < 0.0);
}

// Each edge is judged against its opposite corner, so clockwise and anticlockwise triangles work
// alike.
bool goiPointInTriangle2D(const Point3d& u, const Point3d& v, const Point3d& w, double x, double y) {
  return goiSameSideOfEdge(u, v, w, x, y) && goiSameSideOfEdge(v, w, u, x, y) && goiSameSideOfEdge(w, u, v, x, y);
}

// The corners (0, 0, 2), (1, 0, 2) and (0, 1, 3) give a 0, b -1, c 1 and d -2, so goiPlaneZ
// returns 2.5 at (0, 0.5). The size of c is twice the plan area, hence zero for a triangle seen
// edge-on.
void goiPlaneFromTriangle(const Point3d& p1, const Point3d& p2, const Point3d& p3, double& a, double& b, double& c,
                          double& d) {
  a = (p1.z - p2.z) * p3.y + (p2.z - p3.z) * p1.y + (p3.z - p1.z) * p2.y;
  b = p3.z * (p1.x - p2.x) + p1.z * (p2.x - p3.x) + p2.z * (p3.x - p1.x);
  c = p3.x * (p1.y - p2.y) + p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y);
  d = -(a * p1.x + b * p1.y + c * p1.z);
}

// Requires a nonzero c, which the caller checks.
double goiPlaneZ(double x, double y, double a, double b, double c, double d) {
  return -(a / c) * x - (b / c) * y - d / c;
}
