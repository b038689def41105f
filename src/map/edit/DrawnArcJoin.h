#pragma once
// The last step of drawing an arc, shared by the map's arc builder and the Cross Section Editor: the
// drawn points become an arc joined to what its ends snapped to. An existing point at an end becomes
// the arc's node there (a vertex or a free point made a node first), an end lying on an arc splits
// that arc with a new node, and a closed figure gets one node.
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct farcrec;
struct fpointrec;

// The arc of the coverage under a point of the drawing, with its segment; null for none.
using ArcAtPoint = std::function<farcrec*(const Point3d& at, int& segment)>;

// Null, with the vertices it inserted removed again, when the ends are refused (feCheckNewArcEnds);
// a point repeated inside the figure is kept once.
farcrec* feJoinDrawnArc(coveragerec* coverage, std::vector<Point3d> points, fpointrec* start, fpointrec* end,
                        bool closed, const ArcAtPoint& arcAt);
