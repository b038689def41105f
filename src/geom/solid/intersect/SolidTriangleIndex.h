#pragma once
// The plan-view bucket grid over every triangle of the solids that take part in one command. Built
// once per command and freed at its end; triangles whose plan projection is a line sit in a grid of
// their own, so the crossing search meets them only where it asks for them.
#include <vector>

#include "base/geom/Point3d.h"

class ETreeItem;
struct solidrec;

struct solidtriangleentry {
  solidrec* solid = nullptr;
  int triangle = 0;  // index into the solid's triangle list
};

struct solidtriangleindex {
  double extents[3] = {0.0, 0.0, 0.0};  // width of the solids' box in x, y, z
  double tolerance = 0.0;               // plan diagonal of the box / 1e8
  double originX = 0.0, originY = 0.0;
  double bucketWidthX = 0.0, bucketWidthY = 0.0;
  int nx = 0, ny = 0;
  // nx * ny buckets, the x bucket varying fastest.
  std::vector<std::vector<solidtriangleentry>> nonVertical;
  std::vector<std::vector<solidtriangleentry>> vertical;

  const std::vector<solidtriangleentry>* Bucket(bool verticalGrid, int ix, int iy) const;
};

// The process-wide index of the running command.
solidtriangleindex& goiGetSolidTriangleIndex();

// Indexes every solid below the folder (null: the Solids root). False without folder and root.
bool goiBuildSolidTriangleIndex(ETreeItem* folder);
void goiFreeSolidTriangleIndex();

// Bucket indices of a plan point; each -1 when outside the index.
void goiGetIndexCell(double x, double y, int& ix, int& iy);
// Lowest and highest bucket of the three plan points on each axis; a negative low end becomes 0.
void goiGetTriangleIndexRange(const Point3d& a, const Point3d& b, const Point3d& c, int& loX, int& hiX, int& loY,
                              int& hiY);
void goiAddTriangleToIndex(solidrec* solid, int triangle, int loX, int hiX, int loY, int hiY, bool vertical);

// --- Triangle geometry in plan
// A vertex on the plan line through the other two (gmTolerance): the triangle projects to a line.
bool goiIsTriangleVertical(const Point3d& a, const Point3d& b, const Point3d& c);
// On the inner side of every edge, or on an edge.
bool goiPointInTriangle2D(const Point3d& u, const Point3d& v, const Point3d& w, double x, double y);
// (x, y) on the edge p-q, or strictly on the side of r.
bool goiSameSideOfEdge(const Point3d& p, const Point3d& q, const Point3d& r, double x, double y);
// The plane a x + b y + c z + d = 0 through the three points.
void goiPlaneFromTriangle(const Point3d& p1, const Point3d& p2, const Point3d& p3, double& a, double& b, double& c,
                          double& d);
double goiPlaneZ(double x, double y, double a, double b, double c, double d);
