/*
 * Turns a sphere, cylinder or parallelepiped into one triangle list with normals and extents. Each
 * shape is described as faces, and each face as a function from grid row and column to a point,
 * which a shared grid builder samples and cuts into triangles. The faces are chained, given
 * recomputed normals and the shape's extents, then combined into a single list. The cylinder and
 * parallelepiped builders read values that prSetupPrimitive derives, so it has to run on the
 * primitive first; the conversion does not call it.
 */
#include "geom/solid/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include "base/Messages.h"
#include "core/geometry/CombineTriLists.h"
#include "core/geometry/TriList.h"

namespace {

constexpr int kQuadType = 1;  // the quad's diagonal (edge 2) is not an outline edge
constexpr int kSphereType = 0;

Point3d add(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d sub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d scale(const Point3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector comes back as zero instead of being divided by its length, so a face without area
// gets a zero normal.
Point3d unit(const Point3d& a) {
  const double length = std::sqrt(dot(a, a));
  return length > 0.0 ? scale(a, 1.0 / length) : Point3d{};
}

// A grid point and its normal.
struct FacePoint {
  Point3d point;
  Point3d normal;
};
using FaceMap = std::function<FacePoint(int row, int column)>;
// Whether the cell whose far corner is (row, column) is split the other way (towards the face centre).
using CellSplit = std::function<bool(int row, int column)>;

// One face: rows x columns cells, point P(i, j) at i (columns + 1) + j. Null when out of memory.
trilistrec* makeGridFace(int rows, int columns, const FaceMap& map, int type, const CellSplit& flipped = {}) {
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  try {
    const int stride = columns + 1;
    list->points.reserve(static_cast<size_t>((rows + 1) * stride));
    for (int i = 0; i <= rows; ++i)
      for (int j = 0; j <= columns; ++j) {
        const FacePoint p = map(i, j);
        list->points.push_back(p.point);
        list->normals.push_back(p.normal);
      }
    auto at = [stride](int i, int j) { return i * stride + j; };
    // Points and normals are pushed in pairs, so one index serves both. Corners run so that the
    // row direction crossed with the column direction gives the side the triangle faces; every
    // face map relies on this to face outwards.
    auto emit = [&](int a, int b, int c) {
      trianglerec t;
      t.corner[0] = t.cornerNormal[0] = a;
      t.corner[1] = t.cornerNormal[1] = b;
      t.corner[2] = t.cornerNormal[2] = c;
      t.type = type;
      list->triangles.push_back(t);
    };
    list->triangles.reserve(static_cast<size_t>(2 * rows * columns));
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) {
        // Both splits keep the same facing and put the diagonal on edge 2, from the third corner
        // back to the first, which kQuadType relies on. For a single cell with points 0 to 3, the
        // plain split gives (0, 2, 3) and (3, 1, 0), the flipped one (1, 0, 2) and (2, 3, 1).
        if (flipped && flipped(i, j)) {
          emit(at(i - 1, j), at(i - 1, j - 1), at(i, j - 1));
          emit(at(i, j - 1), at(i, j), at(i - 1, j));
        } else {
          emit(at(i - 1, j - 1), at(i, j - 1), at(i, j));
          emit(at(i, j), at(i - 1, j), at(i - 1, j - 1));
        }
      }
  } catch (const std::bad_alloc&) {
    // A half-filled face is dropped here, so the caller sees either a full face or null;
    // chainFaces does the reporting.
    soFreeTriList(list);
    return nullptr;
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numNormals = static_cast<int>(list->normals.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  return list;
}

// Chains the faces in order; frees them all and reports when one is missing.
trilistrec* chainFaces(trilistrec** faces, int count, const char* routine) {
  // All faces are checked before any is linked, so on failure each can be freed singly and the
  // caller gets one report, however many are missing.
  bool complete = true;
  for (int f = 0; f < count; ++f) complete = complete && faces[f];
  if (!complete) {
    for (int f = 0; f < count; ++f) soFreeTriList(faces[f]);
    utOutOfMemory(routine);
    return nullptr;
  }
  for (int f = 0; f + 1 < count; ++f) faces[f]->next = faces[f + 1];
  return faces[0];
}

}  // namespace

// Fills in the values derived from the user's geometry. Returns 0 on success and 1 for an unknown
// type, the reverse of prPrimitiveToTriList, which returns 1 on success.
int prSetupPrimitive(primitiverec& primitive, int type) {
  switch (type) {
    case PR_SPHERE:
      return 0;
    case PR_CYLINDER: {
      auto& c = primitive.cylinder;
      const Point3d axis = sub(c.top, c.base);
      c.length = std::sqrt(dot(axis, axis));
      const Point3d n = unit(axis);
      for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) c.transform[r][k] = r == k ? 1.0 : 0.0;
      double rows[3][3];
      // Builds a rotation whose middle column is the axis n, so local y runs from base to top and
      // local x and z span the cross-section. The branch keeps the divisor b away from zero: for a
      // unit n it is above 0.5 here and at least about 0.87 in the other case. An axis of (0, 0,
      // 1) gives b = 1 and sends local x to x, y to z and z to -y.
      if (std::fabs(n.z) > 0.5) {
        const double b = std::sqrt(n.z * n.z + n.y * n.y);
        const double r0[3] = {b, n.x, 0.0}, r1[3] = {-n.x * n.y / b, n.y, -n.z / b},
                     r2[3] = {-n.x * n.z / b, n.z, n.y / b};
        std::copy(r0, r0 + 3, rows[0]), std::copy(r1, r1 + 3, rows[1]), std::copy(r2, r2 + 3, rows[2]);
      } else {
        const double b = std::sqrt(n.y * n.y + n.x * n.x);
        const double r0[3] = {n.y / b, n.x, -n.x * n.z / b}, r1[3] = {-n.x / b, n.y, -n.y * n.z / b},
                     r2[3] = {0.0, n.z, b};
        std::copy(r0, r0 + 3, rows[0]), std::copy(r1, r1 + 3, rows[1]), std::copy(r2, r2 + 3, rows[2]);
      }
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) c.transform[r][k] = rows[r][k];
      return 0;
    }
    case PR_PPIPED: {
      auto& p = primitive.ppiped;
      // The sign of the triple product tells the handedness of the edges: 1 for a left-handed set,
      // -1 for a right-handed or flat one.
      p.orientation = dot(p.e1, cross(p.e2, p.e3)) < 0.0 ? 1 : -1;
      return 0;
    }
    default:
      return 1;
  }
}

trilistrec* priPpipedTesselate(const primitiverec& primitive, int d1, int d2, int d3) {
  const auto& p = primitive.ppiped;
  const int r = d1 + 1, s = d2 + 1, q = d3 + 1;
  const bool flip = p.orientation == -1;
  auto face = [&](int rows, int columns, auto parameters) {
    // The plane normal of the face: the derivative along rows crossed with that along columns,
    // turned to match the triangles' corner order.
    const auto [a0, b0, c0] = parameters(0, 0);
    // One grid step along rows and one along columns are enough, since the face is flat and unit()
    // removes the step length.
    const auto [a1, b1, c1] = parameters(1, 0);
    const auto [a2, b2, c2] = parameters(0, 1);
    auto at = [&](double a, double b, double c) {
      // The face maps below are laid out for left-handed edges. Mirroring c for the other case
      // swaps the two c faces and reverses c on the rest, so the same maps still face outwards.
      if (flip) c = 1.0 - c;
      return add(p.origin, add(scale(p.e1, a), add(scale(p.e2, b), scale(p.e3, c))));
    };
    const Point3d normal = unit(cross(sub(at(a1, b1, c1), at(a0, b0, c0)), sub(at(a2, b2, c2), at(a0, b0, c0))));
    return makeGridFace(rows, columns,
                        [&](int i, int j) {
                          const auto [a, b, c] = parameters(i, j);
                          return FacePoint{at(a, b, c), normal};
                        },
                        kQuadType);
  };
  struct Abc {
    double a, b, c;
  };
  trilistrec* faces[6] = {
      face(r, s, [&](int i, int j) { return Abc{double(i) / r, double(j) / s, 0.0}; }),
      face(r, s, [&](int i, int j) { return Abc{1.0 - double(i) / r, double(j) / s, 1.0}; }),
      face(s, q, [&](int i, int j) { return Abc{0.0, double(i) / s, double(j) / q}; }),
      face(s, q, [&](int i, int j) { return Abc{1.0, 1.0 - double(i) / s, double(j) / q}; }),
      face(r, q, [&](int i, int j) { return Abc{double(i) / r, 0.0, 1.0 - double(j) / q}; }),
      face(r, q, [&](int i, int j) { return Abc{double(i) / r, 1.0, double(j) / q}; }),
  };
  return chainFaces(faces, 6, "priPpipedTesselate");
}

// Projects the six faces of a cube onto the sphere. Each face has its own points, so those on the
// cube's edges are repeated in neighbouring lists.
trilistrec* priSphereTesselate(const primitiverec& primitive, int divisions) {
  const auto& s = primitive.sphere;
  const int m = divisions + 1;
  // Spreads grid index k over -1 to 1: with divisions = 1, m is 2 and the values are -1, 0 and 1.
  auto uv = [m](int k) { return 2.0 * k / m - 1.0; };
  auto face = [&](auto cubePoint) {
    return makeGridFace(
        m, m,
        [&](int i, int j) {
          const Point3d d = unit(cubePoint(uv(i), uv(j)));
          return FacePoint{add(s.centre, scale(d, s.radius)), d};
        },
        kSphereType,
        [&](int i, int j) {
          // Cells in the quadrants where u and v share a sign keep the plain diagonal, the others
          // flip, so diagonals point to the face centre. With m = 2, far corners (0, 0) and (1, 1)
          // are plain, (0, 1) and (1, 0) flipped.
          const double u = uv(i), v = uv(j);
          return !((u <= 0.0 && v <= 0.0) || (u > 0.0 && v > 0.0));
        });
  };
  trilistrec* faces[6] = {
      face([](double u, double v) { return Point3d{u, v, 1.0}; }),
      face([](double u, double v) { return Point3d{-u, v, -1.0}; }),
      face([](double u, double v) { return Point3d{-1.0, -u, v}; }),
      face([](double u, double v) { return Point3d{1.0, u, v}; }),
      face([](double u, double v) { return Point3d{u, -1.0, v}; }),
      face([](double u, double v) { return Point3d{-u, 1.0, v}; }),
  };
  return chainFaces(faces, 6, "priSphereTesselate");
}

// The side is four faces, each a quarter turn, so there are 4q cells around. The discs use q by q
// cells, which makes their rim points meet those of the side.
trilistrec* priCylinderTesselate(const primitiverec& primitive, int divisionsAround, int divisionsAlong) {
  const auto& c = primitive.cylinder;
  const int q = divisionsAround + 1, a = divisionsAlong + 1;
  // Local y is zero for a radial offset, so the transform's middle column is left out.
  auto rotate = [&c](double x, double z) {
    return Point3d{c.transform[0][0] * x + c.transform[0][2] * z, c.transform[1][0] * x + c.transform[1][2] * z,
                   c.transform[2][0] * x + c.transform[2][2] * z};
  };
  struct Square {
    double d, f, t;
  };
  // disc: 0 side, +1 top, -1 base.
  auto face = [&](int rows, int columns, int disc, auto square) {
    return makeGridFace(
        rows, columns,
        [&](int i, int j) {
          const double u = 2.0 * i / rows - 1.0, v = 2.0 * j / columns - 1.0;
          const Square sq = square(u, v);
          const double length = std::sqrt(sq.d * sq.d + sq.f * sq.f);
          double x = 0.0, z = 0.0;
          if (disc == 0) {
            // Pushes a point of the square's outline out to the unit circle.
            x = sq.d / length, z = sq.f / length;
          } else if (!(std::fabs(sq.d) < 1e-6 && std::fabs(sq.f) < 1e-6)) {
            // Turns each concentric square into a circle of radius max(|d|, |f|): (0.5, 0.5) goes
            // to about (0.354, 0.354), at radius 0.5. The centre keeps x = z = 0, as its length
            // would divide by zero.
            const double ring = std::max(std::fabs(sq.d), std::fabs(sq.f)) / length;
            x = ring * sq.d, z = ring * sq.f;
          }
          const Point3d radial = rotate(x, z);
          // t runs from 0 at the top to 1 at the base.
          const Point3d point = add(add(scale(c.top, 1.0 - sq.t), scale(c.base, sq.t)), scale(radial, c.radius));
          const Point3d normal =
              disc == 0 ? unit(radial) : unit(disc > 0 ? sub(c.top, c.base) : sub(c.base, c.top));
          return FacePoint{point, normal};
        },
        kQuadType);
  };
  auto along = [](double u) { return (u + 1.0) / 2.0; };
  trilistrec* faces[6] = {
      face(a, q, 0, [&](double u, double v) { return Square{v, 1.0, along(u)}; }),
      face(a, q, 0, [&](double u, double v) { return Square{-v, -1.0, along(u)}; }),
      face(a, q, 0, [&](double u, double v) { return Square{1.0, -v, along(u)}; }),
      face(a, q, 0, [&](double u, double v) { return Square{-1.0, v, along(u)}; }),
      c.capped ? face(q, q, 1, [](double u, double v) { return Square{u, -v, 0.0}; }) : nullptr,
      c.capped ? face(q, q, -1, [](double u, double v) { return Square{u, v, 1.0}; }) : nullptr,
  };
  // Without caps the last two entries are null by choice, so only four are counted; counting six
  // would be taken for lack of memory.
  return chainFaces(faces, c.capped ? 6 : 4, "priCylinderTesselate");
}

void prSetPrimitiveExtents(trilistrec* chain, const primitiverec& primitive, int type) {
  Point3d min, max;
  if (type == PR_SPHERE) {
    const auto& s = primitive.sphere;
    min = sub(s.centre, {s.radius, s.radius, s.radius});
    max = add(s.centre, {s.radius, s.radius, s.radius});
  } else if (type == PR_CYLINDER) {
    const auto& c = primitive.cylinder;
    // Padding every axis by the radius encloses the cylinder at any tilt, but not tightly: an
    // upright one from z = 0 to 10 with radius 2 gets -2 to 12.
    min = {std::min(c.base.x, c.top.x) - c.radius, std::min(c.base.y, c.top.y) - c.radius,
           std::min(c.base.z, c.top.z) - c.radius};
    max = {std::max(c.base.x, c.top.x) + c.radius, std::max(c.base.y, c.top.y) + c.radius,
           std::max(c.base.z, c.top.z) + c.radius};
  } else if (type == PR_PPIPED) {
    const auto& p = primitive.ppiped;
    min = max = p.origin;
    // Negative components lower min and positive ones raise max, which reaches the extreme corners
    // without visiting all eight: from x = 0, edges of 3, -1 and 2 give -1 to 5.
    for (const Point3d& e : {p.e1, p.e2, p.e3}) {
      (e.x < 0 ? min.x : max.x) += e.x;
      (e.y < 0 ? min.y : max.y) += e.y;
      (e.z < 0 ? min.z : max.z) += e.z;
    }
  } else {
    return;
  }
  for (trilistrec* list = chain; list; list = list->next) list->min = min, list->max = max;
}

int prPrimitiveToTriList(int type, const primitiverec& primitive, trilistrec*& chain, int subdivisionMode, double d1,
                         double d2, double d3) {
  (void)subdivisionMode;  // always 2: the given counts are used
  // The old chain is released first, so it is gone even when the conversion then fails and returns
  // 0.
  soFreeTriListChain(chain);
  // Fractions are cut off, and the builders add one to each count, so 0 still gives one cell and
  // 3.9 gives four.
  const int n1 = static_cast<int>(d1), n2 = static_cast<int>(d2), n3 = static_cast<int>(d3);
  switch (type) {
    case PR_SPHERE: chain = priSphereTesselate(primitive, n1); break;
    case PR_CYLINDER: chain = priCylinderTesselate(primitive, n1, n2); break;
    case PR_PPIPED: chain = priPpipedTesselate(primitive, n1, n2, n3); break;
    default: chain = nullptr;
  }
  if (!chain) return 0;
  for (trilistrec* list = chain; list; list = list->next) {
    // Replaces the normals the face maps supplied.
    list->normals = soComputeTriListNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                            list->numNormals, false);
    if (list->numNormals == 0) list->normals.clear();
  }
  prSetPrimitiveExtents(chain, primitive, type);
  if (chain->next) chain = prCombineTriangleLists(chain);
  if (!chain) return 0;
  chain->pointVectors.clear();
  chain->pointFlags.clear();
  chain->pointValues.clear();
  return 1;
}
