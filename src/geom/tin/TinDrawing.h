#pragma once
// Drawing a TIN's triangles, boundary, circumcircles, Voronoi edges, vertices and vertex numbers
// through the display's drawing callbacks, so that the same calls reach OpenGL and the CAD recorder.
struct tintrianglerec;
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
// The edges without a neighbouring triangle.
void dpiDrawTinBoundaryEdges(const trianglelistrec& list);
// In plan view only: each triangle's circumcircle.
void dpiDrawCircumcircles(const trianglelistrec& list);
// In plan view only: the Voronoi edges, hull edges as rays leaving the window.
void dpiDrawVoronoiEdges(const trianglelistrec& list);
// Each vertex as a point of the attribute's size.
void dpDisplayVertices(const vertexlistrec& list, const EDispAttPoint& att);
// Each vertex's id as text at the vertex, a pixel to the right.
void dpDrawVertexNumbers(const tinrec& tin);
