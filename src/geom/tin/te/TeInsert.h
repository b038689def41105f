#pragma once
// Locating points in, and inserting points into, caller-owned triangulations of planar faces in 3D
// (arrays as in TeSwaps.h). The caller keeps room for two more triangles per inserted point.
#include "base/geom/Point3d.h"

// Walks from triangle t toward point p across edges the point lies beyond (edge 2 before 1 before 0),
// keeping to neighbours whose normals agree within 0.99. Returns -1 to -3 when p is corner 0 to 2 of
// the triangle reached, 0 when p lies inside it, 1, 2 or 4 when p lies on edge 0, 1 or 2 of it, 7 when
// p lies outside (beyond edges and on none, or beyond a lone blocking edge; or t < 0), and else the
// mask of edges that block it (fixed edges p lies on, edges p lies beyond).
int teWalkToPoint(int p, int& t, const Point3d* points, const int* tri, const int* adj, const double* normals,
                  const int* freeCounts);
// Makes point p a vertex: splits the triangle or the edge(s) it lies on (halves keep their kind, new
// edges are free) and restores the Delaunay property around it. Returns a triangle with p as a corner;
// -1 after "FAILURE INSERTING A PT IN THE TIN" on standard output when p lies in no triangle (nothing
// changed).
int teInsertPoint(int& count, int* tri, int* adj, int* freeCounts, double* normals, const Point3d* points, int start,
                  int p);
// The triangle holding point p as a corner, searched by walks from t, then its neighbours, then all
// triangles; position 1 to 3 of p in it (t updated), or 0 when none has it.
int teFindVertexTriangle(const int* adj, int& t, int p, int count, const int* tri, const Point3d* points,
                         const double* normals, const int* freeCounts);
// The triangle with the edge between points a and b. 0 when found, with t and the edge code: +k when
// edge k (1 to 3) runs from a to b, -k when it runs from b to a; 1 when not found.
int teFindEdgeTriangle(int a, int b, int& t, int& edgeCode, const Point3d* points, const int* tri, const int* adj,
                       const double* normals, int count, const int* freeCounts);
