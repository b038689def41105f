#pragma once
// Sutherland-Hodgman clipping of polygons to the unit square 0 <= u <= 1, 0 <= v <= 1 of their first
// two coordinates, for texture coordinates and shaded triangles drawn over a unit cell. The other
// values of a vertex made on a boundary are interpolated linearly along the clipped edge. The vectors
// grow as needed, so no polygon is too long to clip.
#include <array>
#include <vector>

// u, v, w and a fourth value.
using gmUnitSquareVertex = std::array<double, 4>;

// Clips the ring in place, keeping u >= 0, v >= 0, u <= 1 and v <= 1 in this order.
void gmClipPolygonToUnitSquare(std::vector<gmUnitSquareVertex>& vertices);

struct gmShadedVertex {
  double position[4] = {0, 0, 0, 0};
  unsigned char colour[3] = {0, 0, 0};
  int tags[2] = {0, 0};  // carried over from the end of the clipped edge that is kept
  double boundary[6] = {0, 0, 0, 0, 0, 0};  // x, 1 - x, y, 1 - y, z, 1 - z, from gmUnitSquareOutcode
};

// Outcode bits of gmUnitSquareOutcode: the square's side each bit lies beyond.
enum gmUnitSquareBit { GM_SQUARE_X_LOW = 1, GM_SQUARE_X_HIGH = 2, GM_SQUARE_Y_LOW = 4, GM_SQUARE_Y_HIGH = 8 };

// Fills the six boundary values of position p and returns its outcode (1 x < 0, 2 1 - x < 0, 4 y < 0,
// 8 1 - y < 0).
int gmUnitSquareOutcode(const double p[4], double boundary[6]);

// Clips the triangle in vertices[0..2] to the unit square of x and y and writes the polygon back into
// vertices; returns its vertex count: 3 (untouched) when the triangle lies inside, 0 when all three
// vertices lie beyond one side. Boundary values are recomputed from the positions first; new vertices
// interpolate position and boundary values linearly and each colour byte by truncation. Fewer than three
// vertices give 0.
int gmClipShadedTriangle(std::vector<gmShadedVertex>& vertices);
