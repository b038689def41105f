#pragma once
// The walk along a breakline segment a-b across the TIN: from a's triangles to the edge opposite a that
// the segment crosses, then from triangle to triangle over the edges it crosses, until the triangle
// beyond the last crossed edge has b as a corner. The walk visits only the triangles along the segment.
#include <vector>

struct vertexrec;

// One crossed TIN edge, start and end as they run (counter-clockwise) in the triangle the walk left; the
// triangle beyond it holds the edge end to start. The point is where the segment crosses the edge in
// plan, with z interpolated along the segment.
struct bkcrossingrec {
  vertexrec* start = nullptr;
  vertexrec* end = nullptr;
  double x = 0.0, y = 0.0, z = 0.0;
};

// Whether segment a-b and the edge s-e cross in plan: each meets the other's line within its own
// length, with the crossing tolerance |a - s| / 1e9 (at least 1e-9) below which lines count as
// parallel. The crossing point goes to the record when given.
bool bkiSegmentCrossesEdge(const vertexrec* a, const vertexrec* b, vertexrec* s, vertexrec* e, bkcrossingrec* crossing);
// The first edge opposite a, in a's triangle list, that a-b crosses; false (nothing written) when none.
bool bkiFirstCrossing(const vertexrec* a, const vertexrec* b, bkcrossingrec& crossing);
// The next crossed edge of the triangle beyond the previous one, starting with the edge after the
// crossed one (the crossed edge is tried last); false when there is no triangle beyond or no crossing.
bool bkiNextCrossing(const bkcrossingrec& previous, const vertexrec* a, const vertexrec* b, bkcrossingrec& crossing);
// The triangle corner opposite the crossed edge on its far side, or null when the edge is on the hull.
vertexrec* bkiVertexBeyond(const bkcrossingrec& crossing);
// Every crossed edge from a to b in walking order; empty when a-b crosses nothing. The walk stops at the
// triangle whose far corner is b, at the hull, where no further crossing is found, or before an edge that
// ends on a-b (a vertex lying on the segment).
std::vector<bkcrossingrec> bkiGetListOfIntersectingEdges(const vertexrec* a, const vertexrec* b);
