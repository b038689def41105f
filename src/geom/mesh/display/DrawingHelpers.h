#pragma once
// Small drawing and geometry routines shared by the display lists, the overlay pass and the object
// markers.
#include <array>

#include "base/geom/Point3d.h"

struct elementlisttype;

// The corners of the regular pentagon of circumradius 15 pixels around the screen point (x, y), one
// corner straight up (screen y grows downwards), then clockwise on the screen.
std::array<Point2d, 5> dpPentagonCorners(double x, double y);
// The closed pentagon outline around the world point's screen position, straight to the window.
void dpDrawPentagonMarker(const Point3d& centre);

// The half band width of a mesh: the largest difference of node ids within one element, plus 1;
// 0 for a mesh without elements.
int dpComputeMaxHalfBandWidth(const elementlisttype& elements);
