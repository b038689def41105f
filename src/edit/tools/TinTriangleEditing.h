#pragma once
// Hand editing of the active TIN's triangles: a triangle from three vertices and the deletion of the
// selected triangles and vertices.
#include <vector>

struct tinrec;
struct tintrianglerec;
struct vertexrec;

// Makes the counter-clockwise triangle of the three vertices in the TIN. Refused with an error when
// its area is below ten times the geometric tolerance ("error: triangle would have zero area") or
// its centroid lies inside another triangle ("error: overlapping triangles"). True when it was made.
bool etAddTriangleFromVertices(tinrec& tin, vertexrec* a, vertexrec* b, vertexrec* c);
// True when the triangle's centroid lies in another triangle of the TIN (only the centroid is tested).
bool etiTriangleOverlaps(const tinrec& tin, const tintrianglerec& triangle);
// Deletes every selected triangle of the TIN.
void etDeleteSelectedTriangles(tinrec& tin);
// Deletes every listed triangle of the TIN, unlinked from its vertices, and empties the list.
void etiDeleteTriangleList(tinrec& tin, std::vector<tintrianglerec*>& triangles);
// Deletes the selected vertices of the TIN; with "Retriangulate after deleting" each hole is filled,
// else every triangle that used them goes too. With renumber the remaining vertices are numbered
// 1..n. False when a hole could not be filled.
bool etDeleteSelectedVertices(tinrec& tin, bool renumber);
// The vertices around the vertex, counter-clockwise, one list per connected fan of its triangles;
// closed when the fans close around it (an interior vertex).
bool etiMakeVertexListsFromTriangles(const vertexrec& vertex, std::vector<std::vector<vertexrec*>>& rings,
                                     bool& closed);
// Deletes the vertex and its triangles and fills the hole: corners of each ring that turn inwards and
// hold no other ring vertex are cut into triangles, which then swap edges among themselves until
// Delaunay. A vertex on the hull leaves a filled, possibly non-convex, boundary.
bool etiDeleteVertexAndFill(tinrec& tin, vertexrec* vertex);
// After vertices were deleted: the neighbourhood of the changed vertices (the TIN's contours and
// display lists) is rebuilt at the redraw it asks for.
void etiRedrawModifiedVertices(tinrec& tin);
// Deletes the vertices with every triangle that uses them, the last vertex first.
void etiDeleteVerticesWithTriangles(tinrec& tin, const std::vector<vertexrec*>& vertices);
