#pragma once
// Node strings inserted into the 2D mesh as breaklines: consecutive string nodes end up joined by an
// element edge. A segment that runs through another node is split there; the triangle edges a
// segment crosses are swapped until it is an edge (Sloan's method), so no node is added and the
// swapped pairs keep their material. Quadrilaterals are never split: a segment that crosses one stays
// without an edge.
#include <vector>

#include "geom/mesh/edit/MeshNodeStrings.h"

struct elementlisttype;
struct meshrec;
struct noderec;

// The segment's inner nodes: the mesh nodes other than its ends that lie on it, from a to b.
std::vector<noderec*> meiNodesOnSegment(const meshrec& mesh, const noderec* a, const noderec* b);
// Swaps the triangle diagonals that a-b crosses until a-b is an edge. False when it is not an edge at
// the end: a crossed edge belongs to a quadrilateral or lies on the boundary, or a full round of the
// crossed edges found none whose two triangles form a convex quadrilateral.
bool meiForceEdgeBySwapping(noderec* a, noderec* b, const elementlisttype& elements, bool activeIsElevation);
// With a wait cursor and the progress "Inserting Selected Breaklines...", makes every segment of every
// string an edge and recomputes every element centroid. False when some segment could not be made one.
bool meiInsertBreaklines(const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh);
