#pragma once
// The point lists of a polygon's arcs as the polygon meshing options keep them: taken when the
// options open and after every geometric edit, put back on Cancel, redistributed from on request, and
// the extent that frames them. A list holds the arc's start node, its vertices in order and its end node.
#include <map>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct farcrec;
struct fpolyrec;

using SavedArcPoints = std::map<int, std::vector<Point3d>>;  // by arc id

// The arcs of the outside loop, then of every hole, each once.
std::vector<farcrec*> meiPolygonArcs(const fpolyrec* polygon);
// Clears the map and keeps every arc's points; each arc's node count becomes its number of points.
void meiSaveArcPoints(const fpolyrec* polygon, SavedArcPoints& saved);
// Every arc with saved points: distribution 1 redistributes it along the spline through them by its
// node count and bias, distribution 0 gives it its saved points back.
void meiReapplyArcDistributions(coveragerec* coverage, const fpolyrec* polygon, const SavedArcPoints& saved);
// A redistributed arc whose node count differs from its saved points turns each neighbouring
// three-sided "Patch" polygon into "Adaptive Tessellation" (its sides no longer match); the map is
// emptied afterwards.
void meiDemotePatchNeighbours(const fpolyrec* polygon, SavedArcPoints& saved);
// The arc's end nodes and vertices take the points in order (at least two), vertices made or deleted
// to match their number.
void meiSetArcPoints(farcrec* arc, const std::vector<Point3d>& points);
// The plan extent of every saved point padded by 5 % each way; false without any point.
bool meiSavedPointsExtents(const SavedArcPoints& saved, double& xmin, double& ymin, double& xmax, double& ymax);
