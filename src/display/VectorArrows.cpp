/*
 * Builds vectors as small triangle models in a list and draws them from that list as line
 * outlines. ariComputeArrowPoints shapes one arrow, ariCreateArrowTrilist appends the arrows of
 * many vectors, and arDrawArrows reads the list back in blocks of kArrowPoints. The point layout
 * ties these together: 1 is the tip, 2 to 7 the ring at the head's base, and 0, 8, 9, 10 the flat
 * stem. Sizes come from the shared vector options, so automatic sizes must be computed before the
 * arrows are built.
 */
#include "display/VectorArrows.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/geom/Vectors.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "display/ColorRampSettings.h"
#include "display/VectorOptions.h"

namespace {

constexpr float kNoLength = 1e-20f;
constexpr double kMinRoot = 1e-20;
constexpr double kSin60 = 0.8660254038;
constexpr double kAutoLengthShare = 0.05;

// Corners and type word of the eight triangles, arrow-relative.
struct ArrowTriangle {
  int corner[3];
  int type;
};
// Two triangles for the stem, then six from the tip to the ring. Type 1 on the stem pair marks the
// edge between points 9 and 0, the quad's diagonal, which the edge drawing leaves out.
constexpr ArrowTriangle kTriangles[kArrowTriangles] = {
    {{0, 8, 9}, 1}, {{9, 10, 0}, 1}, {{1, 3, 2}, 0}, {{1, 4, 3}, 0},
    {{1, 5, 4}, 0}, {{1, 6, 5}, 0},  {{1, 7, 6}, 0}, {{1, 2, 7}, 0},
};

// The outline: the stem, then the head's edges, a new line at each -1.
constexpr int kOutline[] = {0, 8, 9, 10, 0, -1, 7, 1, 4, 3, 1, 2, 3, -1, 2, 7, 6, 1, 5, -1, 4, 5, 6};

Point3d up{0, 0, 1};

Point3d add(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d sub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d scale(const Point3d& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
// An offset as added to points: its z shrunk by the z magnification, so arrows keep their shape.
Point3d flatten(const Point3d& a, double zMagnification) { return {a.x, a.y, a.z / zMagnification}; }

// A unit vector across the shaft.
Point3d acrossShaft(const Point3d& d) {
  // For a shaft along y the general formula below would have no length, so another perpendicular
  // is taken: d = (0, 1, 0) gives (-1, 0, 0), while d = (1, 0, 0) takes the general way and gives
  // (0, 0, -1).
  const double tol = gmTolerance;
  if (std::fabs(d.x) < tol && std::fabs(d.z) < tol && 1.0 - std::fabs(d.y) < tol)
    return scale({-d.y, d.x, 0}, 1.0 / std::max(std::sqrt(d.x * d.x + d.y * d.y), kMinRoot));
  return scale({d.z, 0, -d.x}, 1.0 / std::max(std::sqrt(d.x * d.x + d.z * d.z), kMinRoot));
}

// d x (1, 1, 1): not normalised, so the stem narrows towards the diagonal; along it, the up vector.
Point3d stemDirection(const Point3d& d) {
  const Point3d q{d.y - d.z, d.z - d.x, d.x - d.y};
  const double tol = gmTolerance;
  if (std::fabs(q.x) < tol && std::fabs(q.y) < tol && std::fabs(q.z) < tol) return {up.y, up.z, up.x};
  return q;
}

double arrowFraction(double value, double low, double high) {
  // Equal bounds would divide by zero, so the value maps to 1. With bounds 2 and 10, a value of 4
  // gives 0.25 and a value of 12 is clamped to 1.
  if (low == high) return 1.0;
  return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

void freeArrays(trilistrec* list) {
  list->points = {};
  list->normals = {};
  list->pointValues = {};
  list->triangles = {};
  list->numPoints = list->numNormals = list->numTriangles = 0;
}

void appendArrow(trilistrec* list, const ariArrow& arrow) {
  // Corner numbers are offset by the points already present, so arrows can be added to a list
  // filled by earlier calls.
  const int base = list->numPoints;
  for (int i = 0; i < kArrowPoints; ++i) {
    list->points.push_back(arrow.points[i]);
    list->normals.push_back(arrow.normals[i]);
    // The magnitude is repeated at each point, so the first point of a block is enough to colour
    // the whole arrow.
    list->pointValues.push_back(arrow.magnitude);
  }
  for (const ArrowTriangle& t : kTriangles) {
    trianglerec tri;
    for (int c = 0; c < 3; ++c) tri.corner[c] = tri.cornerNormal[c] = base + t.corner[c];
    tri.type = t.type;
    list->triangles.push_back(tri);
  }
  list->numTriangles += kArrowTriangles;
  list->numPoints += kArrowPoints;
  list->numNormals = list->numPoints;
}

}  // namespace

void arSetArrowUpVector(const Point3d& vector) { up = vector; }

void ariComputeAutoSizes(const Point3d& extentMin, const Point3d& extentMax, double stepMin, double stepMax) {
  vectoroptionsrec& o = arGetVectorOptions();
  if (o.autoComputeLength) {
    const double dx = extentMax.x - extentMin.x, dy = extentMax.y - extentMin.y;
    // A share of the x-y diagonal: an extent of 300 by 400 has a diagonal of 500 and gives a
    // length of 25.
    o.length = kAutoLengthShare * std::sqrt(dx * dx + dy * dy);
  }
  if (o.autoComputeScalingRatio) {
    const double range = stepMax - stepMin;
    // Uses the length as just updated, so the order of the two blocks matters. A length of 25 over
    // a range of 50 gives 0.5, which draws a magnitude of 50 at length 25. A zero range gives 1 to
    // avoid the division.
    o.scalingRatio = range != 0.0 ? o.length / range : 1.0;
  }
}

std::optional<ariArrow> ariComputeArrowPoints(const Point3d& position, const float vector[3]) {
  const float m = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
  // A vector this short has no usable direction, so there is no arrow and the division by m is not
  // reached.
  if (m < kNoLength) return std::nullopt;
  const vectoroptionsrec& o = arGetVectorOptions();
  const double zMag = maGetZMagnification();
  const Point3d d{vector[0] / static_cast<double>(m), vector[1] / static_cast<double>(m),
                  vector[2] / static_cast<double>(m)};
  const double length = o.varyLengthWithMagnitude ? o.scalingRatio * m : o.length;
  // Head length and width are percentages of the whole length; the factor 0.005 also halves the
  // width. Length 10 with headLength 30 and headWidth 20 gives a stem of 7 and a half width of 1.
  const double stem = (100.0 - o.headLength) * length * 0.01;
  const double halfWidth = o.headWidth * length * 0.005;
  const Point3d headBase = add(position, flatten(scale(d, stem), zMag));

  ariArrow arrow;
  arrow.magnitude = m;
  arrow.points[1] = add(position, flatten(scale(d, length), zMag));
  arrow.normals[1] = d;

  const Point3d w = acrossShaft(d);
  Point3d c;
  gmCrossProduct(w, d, c);
  const Point3d a = scale(w, halfWidth);
  const Point3d e = scale(c, halfWidth * kSin60);
  const Point3d halfA = scale(a, 0.5);
  // A regular hexagon around the shaft in steps of 60 degrees, spanned by w and c. With a half
  // width of 2 the second corner lies 1 along w and about 1.732 along c, again 2 from the centre.
  const Point3d corners[6] = {a, add(halfA, e), sub(e, halfA), scale(a, -1), scale(add(halfA, e), -1), sub(halfA, e)};
  for (int i = 0; i < 6; ++i) {
    const Point3d offset = flatten(corners[i], zMag);
    arrow.points[2 + i] = add(headBase, offset);
    arrow.normals[2 + i] = offset;
  }

  // Added on one side and subtracted on the other, this makes the stem a flat quad centred on the
  // shaft. Its size follows the length of stemDirection: for d = (1, 0, 0) that is about 1.414
  // times the option's half width.
  const Point3d s = flatten(scale(stemDirection(d), o.stemWidth * length * 0.005), zMag);
  arrow.points[0] = add(position, s);
  arrow.points[8] = sub(position, s);
  arrow.points[9] = sub(headBase, s);
  arrow.points[10] = add(headBase, s);
  for (int i : {0, 8, 9, 10}) arrow.normals[i] = up;
  return arrow;
}

bool ariCreateArrowTrilist(int count, trilistrec* list, const float* vectors, const double* positions) {
  const vectoroptionsrec& o = arGetVectorOptions();
  const bool thin = o.displayEveryNth && o.nthValue > 0;
  // An upper bound when thinning, whichever vector is kept first: 10 vectors at every third
  // reserve 3 + 3 = 6 places, and at most 4 are kept.
  const size_t capacity = static_cast<size_t>(thin ? count / o.nthValue + o.nthValue : count);
  try {
    list->points.reserve(list->points.size() + kArrowPoints * capacity);
    list->normals.reserve(list->normals.size() + kArrowPoints * capacity);
    list->pointValues.reserve(list->pointValues.size() + kArrowPoints * capacity);
    list->triangles.reserve(list->triangles.size() + kArrowTriangles * capacity);
    const int arrowsBefore = list->numPoints / kArrowPoints;
    for (int i = 0; i < count; ++i) {
      // Counting goes on from the arrows already in the list: with 4 present and every third
      // wanted, i = 2, 5, 8 are kept, as 6, 9 and 12 divide by 3.
      if (thin && (arrowsBefore + i) % o.nthValue != 0) continue;
      const double* p = positions + 3 * i;
      // Vectors without length add nothing, so an arrow's place in the list need not match its
      // vector's index.
      if (auto arrow = ariComputeArrowPoints({p[0], p[1], p[2]}, vectors + 3 * i)) appendArrow(list, *arrow);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ariCreateArrowTrilist");
    // Empties the whole list, including arrows from earlier calls, so that no half-appended arrow
    // stays and the counts agree with the arrays.
    freeArrays(list);
    return false;
  }
  return true;
}

void arDrawArrows(const trilistrec* list, const drColor& color) {
  if (!list) return;
  dpSetColor(color);
  const vectoroptionsrec& o = arGetVectorOptions();
  const int arrows = list->numPoints / kArrowPoints;
  const bool byMagnitude = o.varyColorWithMagnitude && !list->pointValues.empty();
  double low = o.rangeMin, high = o.rangeMax;
  if (byMagnitude) {
    // Without a specified range the bounds come from this list's own arrows, one value per block,
    // so equal magnitudes in two lists may get different colours.
    if (!o.colorSpecifiedRange && arrows > 0) {
      low = high = list->pointValues[0];
      for (int k = 1; k < arrows; ++k) {
        low = std::min(low, list->pointValues[static_cast<size_t>(k * kArrowPoints)]);
        high = std::max(high, list->pointValues[static_cast<size_t>(k * kArrowPoints)]);
      }
    }
    dpSetColorRamp(0);
  }
  for (int k = 0; k < arrows; ++k) {
    const size_t base = static_cast<size_t>(k * kArrowPoints);
    if (byMagnitude) dpSetColorByFraction(arrowFraction(list->pointValues[base], low, high));
    bool startLine = true;
    for (int corner : kOutline) {
      if (corner < 0) {
        startLine = true;
        continue;
      }
      const Point3d& p = list->points[base + static_cast<size_t>(corner)];
      if (startLine)
        dpMoveTo(p.x, p.y, p.z);
      else
        dpDrawTo(p.x, p.y, p.z);
      startLine = false;
    }
  }
}
