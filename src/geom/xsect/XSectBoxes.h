#pragma once
// View-space boxes of the objects a map polyline may cut: six doubles, minimum and maximum x, then
// y, then z.
#include <array>

#include "base/geom/Point3d.h"

struct trilistrec;
struct meshrec;

using XSectBox = std::array<double, 6>;

// The boxes overlap on every axis within gmTolerance.
bool xsBoxesOverlap(const XSectBox& box1, const XSectBox& box2);
XSectBox xsUnionBoxes(const XSectBox& box1, const XSectBox& box2);
// With the first-point flag set the box collapses onto the point and the flag is cleared; otherwise
// the box grows to hold the point.
void xsGrowBox(unsigned char& firstPoint, double x, double y, double z, XSectBox& box);
// The extents in view coordinates of the list's points, the mesh's nodes and the 3D grid's nodes;
// all zeros without points.
XSectBox xsGetSolidViewBox(const trilistrec& list);
XSectBox xsGetMeshViewBox(const meshrec& mesh);
XSectBox xsGetGridViewBox();
