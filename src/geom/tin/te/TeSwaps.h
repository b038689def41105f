#pragma once
// Delaunay edge swaps on caller-owned triangulations of planar faces in 3D (the constrained
// triangulation edits of the solids). The module keeps no triangles: all arrays are the caller's.
//
// Triangle t has the point indices tri[3t], tri[3t + 1], tri[3t + 2], counter-clockwise seen from
// the side its normal points to; edge k (0 to 2) runs from corner k to corner (k + 1) mod 3.
// adj[3t + k] refers to the triangle j across edge k: j + 1 across a free edge, -(j + 1) across a
// fixed one, 0 when nothing lies across. freeCounts[t] (0 to 3) counts t's free edges, and its fixed
// edges come first: edges 0 to 2 - freeCounts[t] are fixed. Fixed edges (polygon boundaries, forced
// segments) are never swapped. normals, when given, hold a unit normal per triangle (three doubles);
// otherwise normals come from the corners.
//
// 2D tests work in the face's plane, reached by dropping the coordinate in which the normal is largest.
#include "base/geom/Point3d.h"

// Signed distance of x from the line a -> b in the face plane, positive to the left seen from the side
// n points to.
double teLeftOfLine(const Point3d& x, const Point3d& a, const Point3d& b, const Point3d& n);
// Squared length of b - a in the two coordinates the projection keeps.
double teProjectedLengthSquared(const Point3d& a, const Point3d& b, const Point3d& n);

// Fills adj from the triangles' shared edges (each found in the other triangle the opposite way).
void teBuildAdjacency(const int* tri, int count, const int* freeCounts, int* adj);
// Swap type 1 to 25 of two triangles with free-edge counts lo <= hi sharing their 0-based edges eL and
// eH; -1 (after "BAD SWAP TYPE-CONTACT TORB" on standard output) when the edge is fixed in either.
int teSwapType(int loCount, int hiCount, int eL, int eH);
// Replaces the edge shared by triangles lo and hi by the other diagonal of their quadrilateral;
// nothing for type -1.
void teSwapEdge(int lo, int hi, int* freeCounts, int* tri, int* adj, int type);
// With r referring to a neighbour of t across a free edge: swaps that edge when the neighbour's far
// corner lies inside t's circumcircle (and the two are coplanar within the tolerance), then tries the
// new triangles' outer edges in turn. 1 when it swapped, else 0.
int teSwapIfNeeded(int t, int r, int* tri, int* adj, const double* normals, int* freeCounts, const Point3d* points);
// Builds the adjacency, then swaps free edges toward the Delaunay triangulation, pass after pass over
// all triangles, until a pass swaps nothing; two passes at most. Returns the passes run.
int teImproveTriangulation(int count, int* tri, int* adj, int* freeCounts, const Point3d* points);
