#pragma once
// The merge step of the divide-and-conquer Delaunay triangulation (Guibas and Stolfi, 1985, carried out on
// triangles as in Shewchuk's Triangle): finds the lower common tangent of the two hulls, then zips the
// seam upwards, one cross edge per step, deleting edges of either side that stop being Delaunay.
// Cost O(n) in the size of the two halves. Every tie (cocircular or collinear points) keeps the
// existing edge and prefers the left candidate, so the result does not depend on the order of the points.
#include "geom/tin/tri/TriMesh.h"

// Merges two adjacent triangulations, each wrapped in bounding triangles, into the Delaunay triangulation
// of both. farLeft's origin is the first vertex of the left (or lower) half and innerLeft's destination its
// last; innerRight's origin is the first vertex of the right (or upper) half and farRight's destination its
// last. axis is 0 when the halves were cut by a vertical line, 1 by a horizontal one. On return farLeft and
// farRight name the merged triangulation's first and last vertex (its leftmost and rightmost).
// Allocates two triangles (throws TriOutOfMemory when it cannot).
void triMergeHalves(trihandlerec& farLeft, trihandlerec innerLeft, trihandlerec innerRight, trihandlerec& farRight,
                    int axis);
