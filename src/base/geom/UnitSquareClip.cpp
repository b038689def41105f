/*
 * Clips rings of vertices against the unit square one side at a time, each pass taking the ring
 * that the one before it left. Both entry points share one pass template that knows nothing of the
 * vertex layout: the lambdas handed to it decide what counts as inside and how a crossing vertex
 * is made. Plain vertices are tested on their coordinates, shaded ones on boundary values that
 * must be filled before the first pass and are interpolated from then on.
 */
#include "base/geom/UnitSquareClip.h"

#include <cmath>

namespace {

double lerp(double a, double b, double t) { return a + t * (b - a); }

// One Sutherland-Hodgman pass: keeps the vertices for which inside() holds and puts cross(from, to) where
// an edge enters or leaves.
template <class Vertex, class Inside, class Cross>
std::vector<Vertex> clipPass(const std::vector<Vertex>& ring, Inside inside, Cross cross) {
  std::vector<Vertex> kept;
  if (ring.empty()) return kept;
  const Vertex* prev = &ring.back();
  for (const Vertex& cur : ring) {
    bool prevIn = inside(*prev), curIn = inside(cur);
    // The crossing goes in before cur to keep the ring's order. An entering edge adds the crossing
    // and cur, a leaving edge the crossing alone, so a triangle that loses one corner becomes a
    // quadrilateral.
    if (prevIn != curIn) kept.push_back(cross(*prev, cur));
    if (curIn) kept.push_back(cur);
    prev = &cur;
  }
  return kept;
}

void clipToSide(std::vector<gmUnitSquareVertex>& ring, int axis, double bound, bool keepAbove) {
  int other = 1 - axis;
  auto inside = [&](const gmUnitSquareVertex& p) { return keepAbove ? p[axis] >= bound : p[axis] <= bound; };
  auto cross = [&](const gmUnitSquareVertex& a, const gmUnitSquareVertex& b) {
    double t = (bound - a[axis]) / (b[axis] - a[axis]);  // the ends lie on opposite sides: no zero divisor
    gmUnitSquareVertex r;
    // Stores the bound itself, so rounding in the interpolation cannot move the new vertex off the
    // side.
    r[axis] = bound;
    r[other] = a[other] == b[other] ? a[other] : lerp(a[other], b[other], t);
    r[2] = lerp(a[2], b[2], t);
    r[3] = lerp(a[3], b[3], t);
    return r;
  };
  ring = clipPass(ring, inside, cross);
}

gmShadedVertex shadedCrossing(const gmShadedVertex& a, const gmShadedVertex& b, int side) {
  // Exactly one end is negative here, so the divisor is not zero: 0.25 at a and -0.75 at b give t
  // = 0.25.
  double t = a.boundary[side] / (a.boundary[side] - b.boundary[side]);
  // Starts from the inside end so that its tags survive; the loops overwrite everything else.
  gmShadedVertex r = a.boundary[side] >= 0.0 ? a : b;
  for (int i = 0; i < 4; ++i) r.position[i] = lerp(a.position[i], b.position[i], t);
  for (int i = 0; i < 6; ++i) r.boundary[i] = lerp(a.boundary[i], b.boundary[i], t);
  for (int i = 0; i < 3; ++i) r.colour[i] = static_cast<unsigned char>(std::trunc(lerp(a.colour[i], b.colour[i], t)));
  return r;
}

}  // namespace

void gmClipPolygonToUnitSquare(std::vector<gmUnitSquareVertex>& vertices) {
  clipToSide(vertices, 0, 0.0, true);
  clipToSide(vertices, 1, 0.0, true);
  clipToSide(vertices, 0, 1.0, false);
  clipToSide(vertices, 1, 1.0, false);
}

int gmUnitSquareOutcode(const double p[4], double boundary[6]) {
  for (int axis = 0; axis < 3; ++axis) {
    boundary[2 * axis] = p[axis];
    boundary[2 * axis + 1] = 1.0 - p[axis];
  }
  int code = 0;
  for (int side = 0; side < 4; ++side)
    if (boundary[side] < 0.0) code |= 1 << side;
  return code;
}

int gmClipShadedTriangle(std::vector<gmShadedVertex>& vertices) {
  if (vertices.size() < 3) {
    vertices.clear();
    return 0;
  }
  vertices.resize(3);
  int codes[3];
  for (int i = 0; i < 3; ++i) codes[i] = gmUnitSquareOutcode(vertices[i].position, vertices[i].boundary);
  if ((codes[0] | codes[1] | codes[2]) == 0) return 3;
  // A common bit puts the whole triangle beyond one side. Codes 1, 2 and 4 share none, so such a
  // triangle goes through the passes and may still come out empty.
  if ((codes[0] & codes[1] & codes[2]) != 0) {
    vertices.clear();
    return 0;
  }
  for (int side = 0; side < 4; ++side) {
    auto inside = [side](const gmShadedVertex& p) { return p.boundary[side] >= 0.0; };
    auto cross = [side](const gmShadedVertex& a, const gmShadedVertex& b) { return shadedCrossing(a, b, side); };
    vertices = clipPass(vertices, inside, cross);
  }
  return static_cast<int>(vertices.size());
}
