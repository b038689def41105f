#pragma once
// Mouse helpers of the interpolation tools: the triangle of a triangulation under a window point,
// and a rubber-band line dragged from a window point.
#include "base/geom/Point3d.h"

struct vertexlistrec;
struct trianglelistrec;
struct tintrianglerec;
class drTrackWindow;

// Takes the window point to world coordinates on the view plane (x, y), finds the vertex nearest
// it by walking from the list's first triangle, then the first triangle of that vertex
// that holds (x, y) within the geometric tolerance. notFound when none does (or there is no
// triangle or no world point); triangle is null then.
void inFindTriangleAtPoint(vertexlistrec& vertices, trianglelistrec& triangles, const IntPoint2d& cursor,
                           tintrianglerec*& triangle, double& x, double& y, bool& notFound);
// Tracks a rubber-band line from start while the button stays down (Escape cancels); end receives
// the last cursor position. 1 when the button was released, else 0.
int inTrackRubberLine(IntPoint2d start, drTrackWindow& window, IntPoint2d& end);
