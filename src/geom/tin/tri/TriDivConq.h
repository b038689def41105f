#pragma once
// Divide-and-conquer Delaunay triangulation of the vertex pool (Guibas and Stolfi, 1985, with Dwyer's
// alternating cuts, 1987; the triangle-based form of Shewchuk's Triangle). The vertices are sorted, exact
// duplicates dropped (the first read of each group stays), the rest arranged so that the cuts alternate
// between vertical and horizontal, and the halves merged bottom-up. Expected O(n log n), O(n log log n)
// for uniform points; exact for every input, collinear and cocircular sets included.
#include "geom/tin/tri/TriMesh.h"

// Triangulates the vertex pool into the triangle pool; every vertex has a pool slot and the triangle pool
// and dummy triangle are initialised, and the vertices numbered (the pool is rewritten in the
// order of the recursion, numbers travelling with their vertices; slots past the distinct vertices are left
// stale). False, after an out-of-memory report, when the sort arrays or a
// triangle could not be had: the triangle pool then holds no valid triangulation.
bool triDivConqDelaunay();
// The recursion over array[0..count): on return farLeft's origin is the range's first vertex and
// farRight's destination its last, both on bounding triangles.
void triTriangulateRange(trivertexrec** array, int count, int axis, trihandlerec& farLeft, trihandlerec& farRight);
// Removes the bounding triangles around the whole triangulation, linking its hull edges to the dummy.
void triDeleteBoundingTriangles(trihandlerec farLeft);
