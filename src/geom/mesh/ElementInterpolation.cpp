/*
 * Interpolates nodal values at a point in a mesh element by finding a weight for each corner.
 * Triangles use area ratios and tetrahedra one linear solve, while quads, pyramids, wedges and
 * hexahedra first find the point's natural coordinates by Newton steps. The last three share
 * naturalCoordinates and interpolateIso, with an IsoShape supplying what differs between them. The
 * 3D routines return false for a point outside the element; the 2D ones make no such test and
 * append their weights to the caller's vector. Value arrays are indexed by node id minus one.
 */
#include "geom/mesh/ElementInterpolation.h"

#include <cmath>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "geom/mesh/ElementRecords.h"

namespace {

// The relative slack of the containment and convergence tests: one unit in the last place of a float.
constexpr double kFuzz = 1.1920928955078125e-07;
// Largest change of a natural coordinate at which the Newton steps stop, for the 3D shapes and the
// quad in turn.
constexpr double kStepBound3D = 1e-5;
constexpr double kStepBoundQuad = 1e-8;
constexpr int kQuadSteps = 20;
// A residual below this share of the element's size counts as the point itself.
constexpr double kReachedShare = 1e-13;

// a <= b, allowing a relative difference of kFuzz.
bool fuzzyLessEqual(double a, double b) {
  // Near 1 the slack is about 2.4e-7, so 1.0000002 still passes as <= 1. It scales with the two
  // numbers, so a bound of 0 gets practically none: 0 <= -1e-12 is false.
  const double slack = std::fabs((a + b) * kFuzz);
  return b - a > slack || slack >= std::fabs(b - a);
}

bool fuzzyWithin(double v, double low, double high) { return fuzzyLessEqual(low, v) && fuzzyLessEqual(v, high); }

// Node ids count from 1, the array from 0.
double valueAt(const float* values, const noderec* node) { return values[node->id - 1]; }

// ---------------------------------------------------------------------------------------------
// Isoparametric shapes. Each gives its corner functions, scaled so that the pyramid and hexahedron
// work in whole numbers (eight times the mapped point), and their derivatives by the three natural
// coordinates.

struct IsoShape {
  int corners;
  double scale;     // the functions are scale times the true weights
  double start[3];  // natural coordinates the Newton steps start from
  double damping;   // share of each Newton step taken
  int maxSteps;
  bool (*inside)(const double s[3]);
  // dn[k][a] is the derivative of corner function k by coordinate a. The arrays have room for
  // eight corners, but a shape sets only its first ones.
  void (*functions)(const double s[3], double n[8], double dn[8][3]);
};

// The signs fix the expected node order: corners 0 to 3 go round the face at zeta = -1, and 4 to 7
// repeat them at zeta = 1. The first four entries also serve the pyramid's base and the quad.
constexpr double kSignXi[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
constexpr double kSignEta[8] = {-1, -1, 1, 1, -1, -1, 1, 1};
constexpr double kSignZeta[8] = {-1, -1, -1, -1, 1, 1, 1, 1};

// The base lies at zeta = -1 and the apex, corner 4, at zeta = 1. The five functions sum to 8
// everywhere, 4 (1 - zeta) from the base and 4 (1 + zeta) from the apex, so the scaled weights sum
// to 1.
void pyramidFunctions(const double s[3], double n[8], double dn[8][3]) {
  const double xi = s[0], eta = s[1], zeta = s[2];
  for (int k = 0; k < 4; ++k) {
    const double a = 1 + xi * kSignXi[k], b = 1 + eta * kSignEta[k];
    n[k] = (1 - zeta) * a * b;
    dn[k][0] = (1 - zeta) * kSignXi[k] * b;
    dn[k][1] = (1 - zeta) * a * kSignEta[k];
    dn[k][2] = -a * b;
  }
  n[4] = 4 * (1 + zeta);
  dn[4][0] = dn[4][1] = 0.0;
  dn[4][2] = 4.0;
}

// At a corner its own three factors are each 2, giving 8, while every other corner has a factor of
// 0 there.
void hexahedronFunctions(const double s[3], double n[8], double dn[8][3]) {
  for (int k = 0; k < 8; ++k) {
    const double a = 1 + s[0] * kSignXi[k], b = 1 + s[1] * kSignEta[k], c = 1 + s[2] * kSignZeta[k];
    n[k] = a * b * c;
    dn[k][0] = kSignXi[k] * b * c;
    dn[k][1] = a * kSignEta[k] * c;
    dn[k][2] = a * b * kSignZeta[k];
  }
}

// s = (L1, L2, t) with L3 = 1 - L1 - L2.
void wedgeFunctions(const double s[3], double n[8], double dn[8][3]) {
  // Corners 0 to 2 form the triangle at t = 0 and 3 to 5 the one at t = 1. L3 depends on both free
  // coordinates, hence the -1, -1 row in its derivatives.
  const double l[3] = {s[0], s[1], 1 - s[0] - s[1]}, t = s[2];
  const double dl[3][2] = {{1, 0}, {0, 1}, {-1, -1}};
  for (int k = 0; k < 3; ++k) {
    n[k] = (1 - t) * l[k];
    n[k + 3] = t * l[k];
    dn[k][0] = (1 - t) * dl[k][0], dn[k][1] = (1 - t) * dl[k][1], dn[k][2] = -l[k];
    dn[k + 3][0] = t * dl[k][0], dn[k + 3][1] = t * dl[k][1], dn[k + 3][2] = l[k];
  }
}

bool withinCube(const double s[3]) {
  return fuzzyWithin(s[0], -1, 1) && fuzzyWithin(s[1], -1, 1) && fuzzyWithin(s[2], -1, 1);
}

bool withinWedge(const double s[3]) {
  // The third test keeps the point in the triangle: L1 = 0.7 and L2 = 0.6 pass on their own, but
  // L3 = -0.3 fails.
  return fuzzyWithin(s[0], 0, 1) && fuzzyWithin(s[1], 0, 1) && fuzzyWithin(1 - s[0] - s[1], 0, 1) &&
         fuzzyWithin(s[2], 0, 1);
}

constexpr IsoShape kPyramid{5, 8.0, {0, 0, 0}, 1.0, 200, withinCube, pyramidFunctions};
// The wedge's steps are halved: from its off-centre start a full step can leave the element far behind.
constexpr IsoShape kWedge{6, 1.0, {1.0 / 3.0, 0, 0.5}, 0.5, 199, withinWedge, wedgeFunctions};
constexpr IsoShape kHexahedron{8, 8.0, {0, 0, 0}, 1.0, 200, withinCube, hexahedronFunctions};

// Newton steps on the shape's mapping towards p. A run that does not converge keeps what it reached,
// and the containment test decides. A point already reached takes no further step: at a pyramid's
// apex the Jacobian is singular, and solving it there would lose the apex.
void naturalCoordinates(const IsoShape& shape, const Point3d* corners, const Point3d& p, double s[3]) {
  // Measures the element by the largest sum of coordinate differences from corner 0, so the
  // stopping residual follows the model's units. A unit cube has size 3 and, with scale 8, stops
  // at 2.4e-12. An element with all corners in one place falls back to size 1.
  double size = 0.0;
  for (int k = 1; k < shape.corners; ++k)
    size = std::fmax(size, std::fabs(corners[k].x - corners[0].x) + std::fabs(corners[k].y - corners[0].y) +
                               std::fabs(corners[k].z - corners[0].z));
  const double reached = kReachedShare * shape.scale * (size > 0.0 ? size : 1.0);
  for (int a = 0; a < 3; ++a) s[a] = shape.start[a];
  for (int step = 0; step < shape.maxSteps; ++step) {
    double n[8], dn[8][3];
    shape.functions(s, n, dn);
    // Both the residual and the Jacobian carry the shape's scale, so it cancels in the solve.
    // Jacobian rows are x, y, z and columns the natural coordinates.
    double r[3] = {shape.scale * p.x, shape.scale * p.y, shape.scale * p.z};
    double jacobian[9] = {};
    for (int k = 0; k < shape.corners; ++k) {
      const double xyz[3] = {corners[k].x, corners[k].y, corners[k].z};
      for (int row = 0; row < 3; ++row) {
        r[row] -= n[k] * xyz[row];
        for (int a = 0; a < 3; ++a) jacobian[3 * row + a] += dn[k][a] * xyz[row];
      }
    }
    if (std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]) <= reached) break;
    // Replaces the residual in r with the full Newton step.
    meSolve3x3(jacobian, r);
    bool converged = true;
    for (int a = 0; a < 3; ++a) {
      // Convergence is judged on the undamped step, and the last step is still applied before the
      // loop ends.
      converged = converged && fuzzyLessEqual(std::fabs(r[a]), kStepBound3D);
      s[a] += shape.damping * r[a];
    }
    if (converged) break;
  }
}

bool interpolateIso(const IsoShape& shape, const Point3d* corners, const int* ids, const Point3d& p,
                    const float* values, double* value, std::map<int, double>* weights, bool roundWeights) {
  double s[3];
  naturalCoordinates(shape, corners, p, s);
  // Leaves before anything is written, so the caller's value and weights keep their contents for a
  // point outside.
  if (!shape.inside(s)) return false;
  double n[8], dn[8][3];
  // Evaluated again because naturalCoordinates hands back only the coordinates, not the functions
  // at its final position.
  shape.functions(s, n, dn);
  double sum = 0.0;
  for (int k = 0; k < shape.corners; ++k) {
    const double w = n[k] / shape.scale;
    if (values) sum += w * values[ids[k] - 1];
    // Rounding affects only the stored weight; the sum above uses full precision.
    if (weights) (*weights)[ids[k]] = roundWeights ? static_cast<float>(w) : w;
  }
  if (values && value) *value = sum;
  return true;
}

void gatherCorners(const elementrec* element, int count, Point3d corners[8], int ids[8]) {
  for (int k = 0; k < count; ++k) {
    const noderec* node = element->nodes[static_cast<std::size_t>(k)];
    corners[k] = {node->x, node->y, node->z};
    ids[k] = node->id;
  }
}

bool interpolateInElement(const IsoShape& shape, double x, double y, double z, const elementrec* element,
                          const float* values, double* value, std::map<int, double>* weights) {
  Point3d corners[8];
  int ids[8];
  gatherCorners(element, shape.corners, corners, ids);
  return interpolateIso(shape, corners, ids, {x, y, z}, values, value, weights, false);
}

}  // namespace

// Solves m x = b, with m stored row by row, through the adjugate and overwrites b with x. For the
// diagonal matrix 2, 4, 5 and b = (2, 8, 15) the adjugate's diagonal is 20, 10, 8 and the
// determinant 40, which gives (1, 2, 3).
bool meSolve3x3(const double m[9], double b[3]) {
  const double adjugate[9] = {
      m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
      m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
      m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3],
  };
  const double det = m[0] * adjugate[0] + m[1] * adjugate[3] + m[2] * adjugate[6];
  // Each unknown needs all three old values of b, so the results are collected before b is
  // overwritten.
  double x[3];
  for (int i = 0; i < 3; ++i)
    x[i] = (adjugate[3 * i] * b[0] + adjugate[3 * i + 1] * b[1] + adjugate[3 * i + 2] * b[2]) / det;
  for (int i = 0; i < 3; ++i) b[i] = x[i];
  return true;
}

// Chooses by node count. Any count but 3 or 4 gives a warning, a result of 0 and no weights.
double meInterpolateIn2DElement(double x, double y, double z, const elementrec* element, const float* values,
                                std::vector<double>& weights) {
  if (element->numNodes == 3) return meInterpolateInTriangle(x, y, z, element, values, weights);
  if (element->numNodes == 4) return meInterpolateInQuad(x, y, z, element, values, weights);
  utMessage(MSG_WARNING, "Trying to interpolate to unsupported type of element. Aborting.");
  return 0.0;
}

// Works in the xy plane. A corner's weight is the area of the triangle that p forms with the other
// two corners, divided by the whole area. For corners (0,0), (4,0), (0,4) and p = (1,1) the areas
// 4, 2, 2 over 8 give 0.5, 0.25, 0.25.
double meInterpolateInTriangle(double x, double y, double, const elementrec* element, const float* values,
                               std::vector<double>& weights) {
  Point3d corner[3];
  for (int k = 0; k < 3; ++k) corner[k] = {element->nodes[k]->x, element->nodes[k]->y, 0.0};
  const double area = gmPolygonArea(corner, 3);
  const Point3d p{x, y, 0.0};
  weights.reserve(weights.size() + 3);
  double value = 0.0;
  for (int k = 0; k < 3; ++k) {
    const Point3d part[3] = {p, corner[(k + 1) % 3], corner[(k + 2) % 3]};
    const double w = gmPolygonArea(part, 3) / area;
    weights.push_back(w);
    value += w * valueAt(values, element->nodes[k]);
  }
  return value;
}

// Inverts the bilinear map 4x = a0 + a1 s + a2 t + a3 s t, and the same for y with the b terms; z
// is ignored. For the square from (0,0) to (2,2), a0 = a1 = 4 and a2 = a3 = 0, so x = 1.5 gives s
// = 0.5 in the first step.
bool meQuadNaturalCoordinates(double x, double y, double, double* xi, double* eta, const elementrec* element) {
  double cx[4], cy[4];
  for (int k = 0; k < 4; ++k) cx[k] = element->nodes[k]->x, cy[k] = element->nodes[k]->y;
  const double a0 = cx[0] + cx[1] + cx[2] + cx[3], a1 = (cx[1] + cx[2]) - (cx[0] + cx[3]),
               a2 = (cx[2] + cx[3]) - (cx[0] + cx[1]), a3 = cx[0] - cx[1] + cx[2] - cx[3];
  const double b0 = cy[0] + cy[1] + cy[2] + cy[3], b1 = (cy[1] + cy[2]) - (cy[0] + cy[3]),
               b2 = (cy[2] + cy[3]) - (cy[0] + cy[1]), b3 = cy[0] - cy[1] + cy[2] - cy[3];
  double s = 0.0, t = 0.0;
  for (int step = 0; step < kQuadSteps; ++step) {
    const double j11 = a1 + a3 * t, j12 = a2 + a3 * s, j21 = b1 + b3 * t, j22 = b2 + b3 * s;
    const double det = j11 * j22 - j12 * j21;
    const double rx = 4 * x - a0 - a1 * s - a2 * t - a3 * s * t;
    const double ry = 4 * y - b0 - b1 * s - b2 * t - b3 * s * t;
    // Cramer's rule for the 2 x 2 system of the two residuals.
    const double ds = (j22 * rx - j12 * ry) / det, dt = (j11 * ry - j21 * rx) / det;
    s += ds, t += dt;
    if (fuzzyLessEqual(std::fabs(ds), kStepBoundQuad) && fuzzyLessEqual(std::fabs(dt), kStepBoundQuad)) break;
  }
  *xi = s, *eta = t;
  // A zero determinant leaves infinities or NaN, which this turns into false. True does not mean
  // that the point lies inside the quad; the caller has to compare the coordinates with -1 and 1.
  return std::isfinite(s) && std::isfinite(t);
}

double meInterpolateInQuad(double x, double y, double z, const elementrec* element, const float* values,
                           std::vector<double>& weights) {
  double xi = 0.0, eta = 0.0;
  // Returns with no weights added, so the vector's size tells this 0 from an interpolated one.
  if (!meQuadNaturalCoordinates(x, y, z, &xi, &eta, element)) return 0.0;
  weights.reserve(weights.size() + 4);
  double value = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double w = (1 + xi * kSignXi[k]) * (1 + eta * kSignEta[k]) / 4;
    weights.push_back(w);
    value += w * valueAt(values, element->nodes[k]);
  }
  return value;
}

// Chooses the shape by node count alone; a count not listed is reported like a point outside.
bool meInterpolateIn3DElement(double x, double y, double z, const elementrec* element, const float* values,
                              double* value, std::map<int, double>* weights) {
  switch (element->numNodes) {
    case 4:
      return meInterpolateInTetrahedron(x, y, z, element, values, value, weights);
    case 5:
      return meInterpolateInPyramid(x, y, z, element, values, value, weights);
    case 6:
      return meInterpolateInWedge(x, y, z, element, values, value, weights);
    case 8:
      return meInterpolateInHexahedron(x, y, z, element, values, value, weights);
    default:
      return false;
  }
}

bool meInterpolateInTetrahedron(double x, double y, double z, const elementrec* element, const float* values,
                                double* value, std::map<int, double>* weights) {
  const noderec* const* n = element->nodes.data();
  // The columns are the edges from node 0 to nodes 1, 2 and 3, so the solution holds the weights
  // of those three nodes.
  const double m[9] = {n[1]->x - n[0]->x, n[2]->x - n[0]->x, n[3]->x - n[0]->x, n[1]->y - n[0]->y, n[2]->y - n[0]->y,
                       n[3]->y - n[0]->y, n[1]->z - n[0]->z, n[2]->z - n[0]->z, n[3]->z - n[0]->z};
  double w[4] = {0.0, x - n[0]->x, y - n[0]->y, z - n[0]->z};
  // Solves in place in w[1] to w[3]; w[0] then takes what is left to make the sum 1.
  meSolve3x3(m, w + 1);
  w[0] = 1 - w[1] - w[2] - w[3];
  // The negated form also rejects NaN, which a flat tetrahedron can produce. The limits are exact
  // here, without the slack given to the other 3D shapes.
  for (double v : w)
    if (!(v >= 0.0 && v <= 1.0)) return false;
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (values) sum += w[k] * valueAt(values, n[k]);
    if (weights) (*weights)[n[k]->id] = w[k];
  }
  if (values && value) *value = sum;
  return true;
}

bool meInterpolateInPyramid(double x, double y, double z, const elementrec* element, const float* values, double* value,
                            std::map<int, double>* weights) {
  return interpolateInElement(kPyramid, x, y, z, element, values, value, weights);
}

bool meInterpolateInWedge(double x, double y, double z, const elementrec* element, const float* values, double* value,
                          std::map<int, double>* weights) {
  return interpolateInElement(kWedge, x, y, z, element, values, value, weights);
}

// Goes through the point-based routine, so the hexahedron's stored weights are rounded to float,
// unlike those of the other shapes.
bool meInterpolateInHexahedron(double x, double y, double z, const elementrec* element, const float* values,
                               double* value, std::map<int, double>* weights) {
  Point3d corners[8];
  int ids[8];
  gatherCorners(element, 8, corners, ids);
  return meInterpolateInHexahedronPoints(x, y, z, corners, ids, values, value, weights);
}

// Needs no element record: the caller supplies corners and ids in the same order, and the ids
// index values from 1.
bool meInterpolateInHexahedronPoints(double x, double y, double z, const Point3d corners[8], const int ids[8],
                                     const float* values, double* value, std::map<int, double>* weights) {
  return interpolateIso(kHexahedron, corners, ids, {x, y, z}, values, value, weights, true);
}

// Gives weights in corner order instead of by node id. For a supported count they are written even
// when the result is false, so they may describe a point outside; another count leaves them
// untouched.
bool meCornerWeights3D(int count, const Point3d* corners, const Point3d& p, double weights[8]) {
  if (count == 4) {
    const double m[9] = {corners[1].x - corners[0].x, corners[2].x - corners[0].x, corners[3].x - corners[0].x,
                         corners[1].y - corners[0].y, corners[2].y - corners[0].y, corners[3].y - corners[0].y,
                         corners[1].z - corners[0].z, corners[2].z - corners[0].z, corners[3].z - corners[0].z};
    double w[3] = {p.x - corners[0].x, p.y - corners[0].y, p.z - corners[0].z};
    meSolve3x3(m, w);
    weights[0] = 1 - w[0] - w[1] - w[2];
    weights[1] = w[0], weights[2] = w[1], weights[3] = w[2];
    for (int k = 0; k < 4; ++k)
      if (!(weights[k] >= 0.0 && weights[k] <= 1.0)) return false;
    return true;
  }
  const IsoShape* shape = count == 5 ? &kPyramid : count == 6 ? &kWedge : count == 8 ? &kHexahedron : nullptr;
  if (!shape) return false;
  double s[3], n[8], dn[8][3];
  naturalCoordinates(*shape, corners, p, s);
  shape->functions(s, n, dn);
  for (int k = 0; k < count; ++k) weights[k] = n[k] / shape->scale;
  return shape->inside(s);
}

bool elGetInterpolationWeights3D(const elementrec* element, double x, double y, double z,
                                 std::map<int, double>& weights) {
  // The element routines only set entries for their own nodes, so weights of an earlier element
  // would otherwise remain in the map.
  weights.clear();
  if (meInterpolateIn3DElement(x, y, z, element, nullptr, nullptr, &weights)) return true;
  weights.clear();
  return false;
}
