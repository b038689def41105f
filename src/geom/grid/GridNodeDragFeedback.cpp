#include "geom/grid/GridNodeDragFeedback.h"

#include <cstdlib>

#include "base/geom/Point3d.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// A side of a grid: the bound along one axis (0 x, 1 y, 2 z, in the grid's plane) at its minimum or
// maximum.
struct Side {
  int axis = -1;  // -1: none
  bool maximum = false;
};
constexpr Side kNoSide{};
constexpr Side side(int axis, bool maximum) { return {axis, maximum}; }

enum Plane { kPlaneXY, kPlaneXZ, kPlaneYZ };

Plane planeOf(const gridrec& g) {
  const int a = std::abs(g.iAxis), b = std::abs(g.jAxis);
  if (a + b == 3) return kPlaneXY;
  return a == 1 || b == 1 ? kPlaneXZ : kPlaneYZ;
}

// The side each face code names, by plane (x-y grids name theirs bottom, top, left, right).
Side faceSide(Plane plane, int face) {
  static const Side table[6][3] = {
      {side(1, false), side(0, false), kNoSide}, {side(1, true), side(0, true), kNoSide},
      {side(0, false), kNoSide, side(1, false)}, {side(0, true), kNoSide, side(1, true)},
      {kNoSide, side(2, false), side(2, false)}, {kNoSide, side(2, true), side(2, true)},
  };
  return face >= 1 && face <= 6 ? table[face - 1][plane] : kNoSide;
}

// The two sides of the polyline of a node at a corner of the grid, and the plane the code belongs to.
struct CornerSides {
  Plane plane;
  Side first, second;
};
CornerSides edgeSides(int edge) {
  const Plane plane = edge <= 4 ? kPlaneXY : edge <= 8 ? kPlaneXZ : kPlaneYZ;
  const int across = plane == kPlaneXY ? 1 : 2;  // top/bottom, or maximum/minimum z
  const int along = plane == kPlaneYZ ? 1 : 0;   // right/left: x, or y for y-z grids
  const int n = (edge - 1) % 4;                  // 0: max, max; 1: min, max; 2: max, min; 3: min, min
  return {plane, side(across, n % 2 == 0), side(along, n < 2)};
}

double& coordinate(Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The points of the 2D drag: the dragged point and its side points in world coordinates.
class Drag2D {
 public:
  Drag2D(const gridrec& g, const Point3d& point) : g_(g), plane_(planeOf(g)), point_(point) {
    local_ = geWorldToGrid(g, point.x, point.y, point.z);
  }
  Plane plane() const { return plane_; }
  // The dragged point, at z (x-y grids) or with the third axis at the grid's elevation.
  Point3d point(double z) const {
    Point3d p = point_;
    if (plane_ == kPlaneXY) p.z = z;
    else coordinate(p, plane_ == kPlaneXZ ? 1 : 0) = g_.elevation;
    return p;
  }
  Point3d sidePoint(Side s, double z) const {
    if (plane_ == kPlaneXY) {
      double u = local_.x, v = local_.y;
      if (s.axis == 0) u = s.maximum ? g_.lengthX : 0.0;
      else v = s.maximum ? g_.lengthY : 0.0;
      Point3d p = geGridToWorld(g_, u, v, 0.0);
      p.z = z;
      return p;
    }
    Point3d p = point(z);
    const double origins[3] = {g_.originX, g_.originY, g_.originZ};
    const double lengths[3] = {g_.lengthX, g_.lengthY, g_.lengthZ};
    coordinate(p, s.axis) = origins[s.axis] + (s.maximum ? lengths[s.axis] : 0.0);
    return p;
  }

 private:
  const gridrec& g_;
  Plane plane_;
  Point3d point_, local_;
};

void moveTo(const Point3d& p) { dpMoveTo(p.x, p.y, p.z); }
void drawTo(const Point3d& p) { dpDrawTo(p.x, p.y, p.z); }
void segment(const Point3d& a, const Point3d& b) {
  moveTo(a);
  drawTo(b);
}

// The bounds of the 3D drag: the box with the named bounds moved to the point.
struct Bounds {
  double lo[3], hi[3];
};

void moveBound(Bounds& b, const Point3d& p, int axis, bool maximum) {
  (maximum ? b.hi : b.lo)[axis] = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

void moveNamedBounds(Bounds& b, const Point3d& p, int corner, int edge, int face) {
  if (corner >= 1 && corner <= 8) {
    const int n = corner - 1;
    moveBound(b, p, 0, n >= 4);
    moveBound(b, p, 1, (n % 4) >= 2);
    moveBound(b, p, 2, n % 2 == 1);
  } else if (edge >= 1 && edge <= 12) {
    // Edges 1..8 pair an x or y bound with a z bound; 9..12 an x bound with a y bound.
    const int n = edge - 1;
    const bool vertical = edge >= 9;
    moveBound(b, p, vertical ? 0 : n < 4 ? 0 : 1, vertical ? n >= 10 : (n % 4) >= 2);
    moveBound(b, p, vertical ? 1 : 2, n % 2 == 1);
  } else if (face >= 1 && face <= 6) {
    moveBound(b, p, (face - 1) / 2, face % 2 == 0);
  }
}

// The line along an axis through the point, between the bounds, in the frame the map takes to the world.
template <class ToWorld>
void lineAlong(int axis, const Point3d& p, const Bounds& b, ToWorld toWorld) {
  Point3d from = p, to = p;
  coordinate(from, axis) = b.lo[axis];
  coordinate(to, axis) = b.hi[axis];
  segment(toWorld(from), toWorld(to));
}

// The outline of the section of the bounds at the point's coordinate across the given axis.
void sectionOutline(int acrossAxis, const Point3d& p, const Bounds& b) {
  const int u = acrossAxis == 0 ? 1 : 0, v = acrossAxis == 2 ? 1 : 2;
  auto corner = [&](bool uMax, bool vMax) {
    Point3d c = p;
    coordinate(c, u) = uMax ? b.hi[u] : b.lo[u];
    coordinate(c, v) = vMax ? b.hi[v] : b.lo[v];
    return c;
  };
  moveTo(corner(false, false));
  drawTo(corner(true, false));
  drawTo(corner(true, true));
  drawTo(corner(false, true));
  drawTo(corner(false, false));
}

// The lines through the point that follow the dragged part in the oblique view: bit n for axis n.
int obliqueLineAxes(int corner, int edge, int face) {
  constexpr int kAll = 0x7;
  if (corner >= 1 && corner <= 8) return kAll;
  if (edge >= 1 && edge <= 12) {
    if (edge <= 4) return 1 << 1;
    if (edge <= 8) return 1 << 0;
    return edge == 9 || edge == 11 ? 1 << 2 : 0;
  }
  if (face >= 1 && face <= 6) return 1 << ((face - 1) / 2);
  return kAll;
}

}  // namespace

void gdDrag2DGridNodeFeedback(double x, double y, double z, int edgeCode, int faceCode) {
  gridrec& g = ge2DGrid();
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
  const Drag2D drag(g, {x, y, z});
  if (edgeCode == 0) {
    const Side skipped = faceSide(drag.plane(), faceCode);
    const Point3d from = drag.point(z);
    for (int axis = 0; axis < 3; ++axis) {
      if (drag.plane() == kPlaneXY ? axis == 2 : axis == (drag.plane() == kPlaneXZ ? 1 : 0)) continue;
      for (bool maximum : {false, true})
        if (axis != skipped.axis || maximum != skipped.maximum) segment(from, drag.sidePoint(side(axis, maximum), z));
    }
  } else if (edgeCode >= 1 && edgeCode <= 12) {
    const CornerSides sides = edgeSides(edgeCode);
    if (sides.plane == drag.plane()) {
      moveTo(drag.sidePoint(sides.first, g.elevation));
      drawTo(drag.point(g.elevation));
      drawTo(drag.sidePoint(sides.second, g.elevation));
    }
  }
  drFlush();
}

void gdDrag3DGridNodeFeedback(double x, double y, double z, int cornerCode, int edgeCode, int faceCode) {
  gridrec& g = ge3DGrid();
  geSetGridRotationMatrix(g);
  geSetGridInverseRotationMatrix(g);
  const double lengths[3] = {g.lengthX, g.lengthY, g.lengthZ};
  if (maGetViewMode() != kViewOblique) {
    // The grid's own frame: the box from 0 to the lengths.
    const Point3d p = geWorldToGrid(g, x, y, z);
    Bounds b{{0.0, 0.0, 0.0}, {lengths[0], lengths[1], lengths[2]}};
    moveNamedBounds(b, p, cornerCode, edgeCode, faceCode);
    const auto toWorld = [&g](const Point3d& local) { return geGridToWorld(g, local.x, local.y, local.z); };
    for (int axis = 0; axis < 3; ++axis) lineAlong(axis, p, b, toWorld);
  } else {
    // Along the world axes from the origin, the rotation left out.
    const Point3d p{x, y, z};
    Bounds b{{g.originX, g.originY, g.originZ},
             {g.originX + lengths[0], g.originY + lengths[1], g.originZ + lengths[2]}};
    moveNamedBounds(b, p, cornerCode, edgeCode, faceCode);
    for (int across : {2, 1, 0}) sectionOutline(across, p, b);
    const auto same = [](const Point3d& q) { return q; };
    const int axes = obliqueLineAxes(cornerCode, edgeCode, faceCode);
    for (int axis = 0; axis < 3; ++axis)
      if (axes & (1 << axis)) lineAlong(axis, p, b, same);
  }
  drFlush();
}
