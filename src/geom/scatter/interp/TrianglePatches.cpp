#include "geom/scatter/interp/TrianglePatches.h"

#include <cmath>

#include "base/geom/Planes.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

double planeValue(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y) {
  double pa, pb, pc, pd;
  gmPlaneCoefficients(a, b, c, pa, pb, pc, pd);
  return -(pa * x + pb * y + pd) / pc;
}

// The patch as Bezier ordinates of three cubics, one per sub-triangle (corner i, corner i+1, centroid).
struct Patch {
  double x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
  double area2 = 0.0;
  double value[3] = {0, 0, 0};       // corner values
  double edge[3][2] = {};            // edge[i][0]: next to corner i towards i+1; [1]: next to i+1 towards i
  double inner[3] = {0, 0, 0};       // next to corner i towards the centroid
  double middle[3] = {0, 0, 0};      // the interior ordinate of sub-triangle i
  double nearCentre[3] = {0, 0, 0};  // on the ray from corner i, next to the centroid
  double centre = 0.0;
} patch;

void barycentric(double x, double y, double b[3]) {
  const double* X = patch.x;
  const double* Y = patch.y;
  b[0] = (X[1] * Y[2] - X[2] * Y[1] + x * (Y[1] - Y[2]) + y * (X[2] - X[1])) / patch.area2;
  b[1] = (X[2] * Y[0] - X[0] * Y[2] + x * (Y[2] - Y[0]) + y * (X[0] - X[2])) / patch.area2;
  b[2] = 1.0 - b[0] - b[1];
}

}  // namespace

double inTriangleValuePlane(const tintrianglerec* triangle, double x, double y) {
  const vertexrec* const* c = triangle->corner;
  return planeValue({c[0]->x, c[0]->y, c[0]->scalarValue}, {c[1]->x, c[1]->y, c[1]->scalarValue},
                    {c[2]->x, c[2]->y, c[2]->scalarValue}, x, y);
}

double inTrianglePlaneZ(const tintrianglerec* triangle, double x, double y) {
  const vertexrec* const* c = triangle->corner;
  return planeValue({c[0]->x, c[0]->y, c[0]->z}, {c[1]->x, c[1]->y, c[1]->z}, {c[2]->x, c[2]->y, c[2]->z}, x, y);
}

void iniSetUpCloughTocher(const tintrianglerec* triangle) {
  double gx[3], gy[3];
  for (int i = 0; i < 3; ++i) {
    const vertexrec& v = *triangle->corner[i];
    patch.x[i] = v.x;
    patch.y[i] = v.y;
    patch.value[i] = v.scalarValue;
    const double* u = iniCoefficients(v);
    gx[i] = u[0];
    gy[i] = u[1];
  }
  const double* X = patch.x;
  const double* Y = patch.y;
  patch.area2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  const double cx = (X[0] + X[1] + X[2]) / 3.0, cy = (Y[0] + Y[1] + Y[2]) / 3.0;
  auto slope = [&](int i, double dx, double dy) { return gx[i] * dx + gy[i] * dy; };
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    patch.edge[i][0] = patch.value[i] + slope(i, X[j] - X[i], Y[j] - Y[i]) / 3.0;
    patch.edge[i][1] = patch.value[j] + slope(j, X[i] - X[j], Y[i] - Y[j]) / 3.0;
    patch.inner[i] = patch.value[i] + slope(i, cx - X[i], cy - Y[i]) / 3.0;
  }
  // The interior ordinate of each sub-triangle: at the edge's midpoint the derivative towards the
  // centroid is the mean of the two corners' gradients in that direction. In the sub-triangle's
  // barycentrics (corner i, corner j, centroid) that direction is (-1/2, -1/2, 1).
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const double mx = (X[i] + X[j]) / 2.0, my = (Y[i] + Y[j]) / 2.0;
    const double target = (slope(i, cx - mx, cy - my) + slope(j, cx - mx, cy - my)) / 2.0;
    const double ai = patch.value[i], aj = patch.value[j];
    const double eij = patch.edge[i][0], eji = patch.edge[i][1];
    const double ci = patch.inner[i], cj = patch.inner[j];
    const double known =
        0.25 * (-0.5 * ai - 0.5 * eij + ci) + 0.5 * (-0.5 * eij - 0.5 * eji) + 0.25 * (-0.5 * eji - 0.5 * aj + cj);
    patch.middle[i] = (target / 3.0 - known) / 0.5;
  }
  // C1 across the inner edges: each ordinate next to the centroid averages its neighbours.
  for (int i = 0; i < 3; ++i) {
    const int previous = (i + 2) % 3;
    patch.nearCentre[i] = (patch.inner[i] + patch.middle[i] + patch.middle[previous]) / 3.0;
  }
  patch.centre = (patch.nearCentre[0] + patch.nearCentre[1] + patch.nearCentre[2]) / 3.0;
}

int iniCloughTocherRegion(double u, double v) {
  const double r = std::sqrt(3.0) / 3.0;
  if (u > 0 && v > -u * r) return 1;
  if (u <= 0 && v > u * r) return 2;
  return 0;
}

double iniEvalCloughTocher(double x, double y) {
  double b[3];
  barycentric(x, y, b);
  // The reference frame: corner 0 at the top, 1 bottom left, 2 bottom right.
  const double s = std::sqrt(3.0) / 2.0;
  const double u = b[1] * -s + b[2] * s;
  const double v = b[0] * 1.0 + (b[1] + b[2]) * -0.5;
  const int region = iniCloughTocherRegion(u, v);
  // The sub-triangle opposite corner `region` joins corners i = region + 1 and j = region + 2.
  const int i = (region + 1) % 3, j = (region + 2) % 3;
  // Barycentrics in (corner i, corner j, centroid): the centroid takes three times the opposite one.
  const double w = 3.0 * b[region];
  const double bu = b[i] - b[region], bv = b[j] - b[region];
  const double o[10] = {patch.value[i],  patch.edge[i][0], patch.edge[i][1],    patch.value[j],      patch.inner[i],
                        patch.middle[i], patch.inner[j],   patch.nearCentre[i], patch.nearCentre[j], patch.centre};
  return o[0] * bu * bu * bu + 3 * o[1] * bu * bu * bv + 3 * o[2] * bu * bv * bv + o[3] * bv * bv * bv +
         3 * o[4] * bu * bu * w + 6 * o[5] * bu * bv * w + 3 * o[6] * bv * bv * w + 3 * o[7] * bu * w * w +
         3 * o[8] * bv * w * w + o[9] * w * w * w;
}
