#pragma once
// The 2D mesh nodes (and 1D mesh elements) under a coverage's points, arcs and polygons, in plan
// view, and the node-pair edges that flux boundaries are made of. Outputs are appended to; nodes
// come in the 2D mesh's node-list order unless the routine says otherwise.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;
struct fpointrec;
struct fpolyrec;
struct noderec;
struct elementrec;

using FmMeshEdge = std::array<noderec*, 2>;

// The plan diagonal of the 2D mesh nodes' extents divided by 1e8.
double fmCompute2DNodeTolerance();
// The nodes on the arc with each one's fraction of the arc's plan length from its start node
// (fractions is replaced, one per node found); with elevations, the arc's z at each node too.
void fmGet2DNodesAlongArc(const farcrec* arc, double tolerance, std::vector<noderec*>& nodes,
                          std::vector<double>& fractions, std::vector<double>* elevations = nullptr);
// The node closest to the point in plan when it coincides with it in x and y within the relative
// tolerance gmTolerance.
void fmGet2DNodeAtPoint(const fpointrec* point, std::vector<noderec*>& nodes);
// The nodes inside the polygon or on its outer loop, and neither inside nor on a hole.
void fmGet2DNodesInPolygon(const fpolyrec* polygon, std::vector<noderec*>& nodes);
// The 2D elements whose stored centroid the polygon holds as it holds nodes and whose flags meet the
// mask (0: every element), in mesh order.
void fmGet2DElementsInPolygon(const fpolyrec* polygon, std::vector<elementrec*>& elements, unsigned char mask);
// The 1-based numbers of the 1D mesh elements whose midpoint the polygon holds as it holds nodes.
void fmGet1DElementsInPolygon(const fpolyrec* polygon, std::vector<int>& elements);
// The mean of the element's two node positions; the origin without a 1D mesh or such an element.
Point3d fmGet1DElementMidpoint(int index);
// Every node on the arc is a mesh boundary node (also when there is none).
bool fmArcOnMeshBoundary(double tolerance, const farcrec* arc);
// (node, the boundary node after it) for every boundary node on the arc whose follower is on it too:
// the edges follow the boundary's direction.
void fmGetBoundaryEdgesAlongArc(const farcrec* arc, double tolerance, std::vector<FmMeshEdge>& edges);
// The edges between neighbours of the arc's nodes ordered by fraction (of nodes with one fraction
// the later in the node list stays).
void fmGetNodeChainAlongArc(const farcrec* arc, std::vector<FmMeshEdge>& edges, double tolerance);
