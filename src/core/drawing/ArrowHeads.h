#pragma once
// Arrowheads of lines, shared by the drawing objects, the vector arrows and the map's arc arrows.
// A head is seven world points: the tip, then six base points at 60 degree steps round the axis.
// Its length and radius are in thousandths of the graphics window's diagonal, so a head keeps its
// size on the screen whatever the zoom.
#include <functional>

#include "base/geom/Point3d.h"

constexpr int kArrowHeadPoints = 7;
// Bits of what mwComputeArrowheads built.
enum : int { kBuiltEndHead = 1, kBuiltStartHead = 2 };

// The heads the arrow type asks for (1 end, 2 start, 4 both) into the heads given (either may be
// null): the start head points from the second vertex to the first, the end head from the
// last-but-one vertex to the last. An end whose axis has no length gets no head.
int mwComputeArrowheads(const Point3d* vertices, int count, Point3d* startHead, Point3d* endHead, int arrowType,
                        double width, double length);
// Six filled triangles from the tip to consecutive base points, each outlined, in the current colour,
// through the drawing callbacks.
void mwDrawArrowhead(const Point3d* head);

// mwComputeArrowheads as the display calls it for its 3D arrows: false when no head was built.
bool mwBuildArrowHead(const Point3d* nodes, int count, Point3d* startHead, Point3d* endHead, int arrowType,
                      double width, double length);
inline void mwDrawArrowHead(const Point3d* head) { mwDrawArrowhead(head); }

// The drawing objects' arrow size (the arrow length of their new lines), from the source the drawing
// objects install; 0 until then.
void mwSetArrowSizeSource(std::function<double()> source);
double mwArrowSize();
