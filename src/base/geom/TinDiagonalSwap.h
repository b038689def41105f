#pragma once
// Swapping the diagonal of the quadrilateral formed by two TIN triangles that share an edge, as
// triangulation editing and breakline insertion do.
#include "base/geom/TinAccess.h"

// Replaces the shared edge s1 s2 of t1 and t2 by the edge between their far vertices f1 (of t2) and
// f2 (of t1): each triangle's vertex at the shared edge becomes the other's far vertex. Returns the
// index of the new edge in t1. Nothing changes (notSwapped true, -1) when the triangles share no edge,
// triangle f1 f2 s1 or f1 f2 s2 is degenerate in plan, or s1 and s2 do not lie clearly on opposite sides
// of f1 f2 (a non-convex quadrilateral).
int trSwapDiagonal(trTinAccess& tin, int t1, int t2, bool& notSwapped);
