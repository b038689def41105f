#pragma once
#include <unordered_map>

#include "base/geom/Point3d.h"
// Drawing a TIN's triangles, boundary, circumcircles, Voronoi edges, vertices and vertex numbers
// through the display's drawing callbacks, so that the same calls reach OpenGL and the CAD recorder.
struct tintrianglerec;
struct vertexrec;
struct trianglelistrec;
struct vertexlistrec;
struct tinrec;
class dpEdgeSet;
class EDispAttPoint;

// Every triangle edge once (an edge shared by two triangles is drawn by the first). Polls Escape after
// each triangle; sets stopped and returns when it is down. Nothing is drawn after an out-of-memory
// report naming "dpDisplayAllTriangles".
void dpDisplayAllTriangles(const trianglelistrec& list, bool* stopped);
// The triangle's three edges; with a set, only those not drawn yet.
void dpiDrawTriangleEdges(const tintrianglerec& triangle, dpEdgeSet* edges);
// The shading normal of every vertex of the list: the mean of its triangles' unit normals, z magnified
// as the view shows it. TIN vertices keep no normal of their own, so the drawing makes them once a pass.
using TinVertexNormals = std::unordered_map<const vertexrec*, Point3d>;
TinVertexNormals dpTinVertexNormals(const trianglelistrec& list);
// One triangle as a value polygon (x, y, z and the vertex's value per corner, the colour ramp colours
// it) with its three vertex normals and its face normal.
void dpiDrawValueTriangle(const tintrianglerec& triangle, const TinVertexNormals& normals);
// Every triangle as a value polygon; polls Escape after each and sets stopped when it is down.
void dpDisplayValueTriangles(const trianglelistrec& list, bool* stopped);
// The triangle as a filled polygon in screen pixels, straight to the window.
void dpiDrawScreenTriangle(const tintrianglerec& triangle);
// The edges without a neighbouring triangle.
void dpiDrawTinBoundaryEdges(const trianglelistrec& list);
void dpiDrawTriangleBoundaryEdges(const tintrianglerec& triangle);
// In plan view only: each triangle's circumcircle.
void dpiDrawCircumcircles(const trianglelistrec& list);
// In plan view only: the Voronoi edges, hull edges as rays leaving the window.
void dpiDrawVoronoiEdges(const trianglelistrec& list);
// Each vertex as a point of the attribute's size.
void dpDisplayVertices(const vertexlistrec& list, const EDispAttPoint& att);
// Each vertex's id as text at the vertex, a pixel to the right, on a box of the background colour.
void dpDrawVertexNumbers(const tinrec& tin);
