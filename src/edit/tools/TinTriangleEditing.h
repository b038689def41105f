#pragma once
// Hand editing of the active TIN's triangles: a triangle from three vertices and the deletion of the
// selected triangles and vertices.
struct tinrec;
struct vertexrec;

// Makes the counter-clockwise triangle of the three vertices in the TIN. Refused with an error when
// its area is below ten times the geometric tolerance ("error: triangle would have zero area") or
// its centroid lies inside another triangle ("error: overlapping triangles"). True when it was made.
bool etAddTriangleFromVertices(tinrec& tin, vertexrec* a, vertexrec* b, vertexrec* c);
// Deletes every selected triangle of the TIN.
void etDeleteSelectedTriangles(tinrec& tin);
// Deletes the selected vertices of the TIN with every triangle that uses them; with renumber the
// remaining vertices are numbered 1..n.
bool etDeleteSelectedVertices(tinrec& tin, bool renumber);
