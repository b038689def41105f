#pragma once
// The order in which the tetrahedralizer inserts points: a biased randomised insertion order (Amenta,
// Choi and Rote, 2003). The points are shuffled and cut into rounds, each twice the size of the one
// before, and each round is sorted along a Morton (Z-order) curve. The rounds keep the random order's
// expected cavity sizes; the curve keeps each point near the one before, so the location walk from the
// last point's tetrahedron takes few steps. The shuffle has a fixed seed, so a run is repeatable.
#include <vector>

struct vertexrec;

void ttSortForInsertion(std::vector<vertexrec*>& points);
