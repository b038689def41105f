#pragma once
// Drawing and erasing single TIN triangles straight into the graphics window, over the cached scene,
// while a TIN is edited: the triangles an edit will change are erased by drawing them again in the
// window's background colour, and the new ones are drawn the way the TIN's display lists show them
// (contours, edges, boundary, vertices). The next full redraw replaces all of it.
#include <vector>

struct tinrec;
struct tintrianglerec;
struct vertexlistrec;

using tintrianglelist = std::vector<const tintrianglerec*>;

void dpDrawTinTriangle(const tinrec& tin, const tintrianglerec& triangle);
void dpDrawTinTriangles(const tinrec& tin, const tintrianglelist& triangles);
// Edges, boundary edges and vertices (those that are shown) in the background colour, then the
// contours when TIN contours are shown.
void dpEraseTinTriangles(const tinrec& tin, const tintrianglelist& triangles);
// Under colour-filled contours the triangles' areas and edges are painted over; contour lines are
// traced again in the background colour.
void dpEraseTinContours(const tintrianglelist& triangles);
// Every vertex carrying the symbol mark as a point with the vertex attribute.
void dpDrawMarkedVertices(const vertexlistrec& vertices);
void dpDrawTriangleVertices(const tintrianglerec& triangle);
void dpEraseTriangleVertices(const tintrianglerec& triangle);
// The triangle's screen area in the background colour; the edge attribute is set again afterwards.
void dpEraseTriangleFill(const tintrianglerec& triangle);
// Each triangle's screen area and edges in the background colour.
void dpEraseTrianglesFill(const tintrianglelist& triangles);
// dpEraseTrianglesFill, then each triangle's vertices drawn again.
void dpEraseTrianglesAndVertices(const tintrianglelist& triangles);
