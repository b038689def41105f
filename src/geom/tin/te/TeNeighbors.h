#pragma once
// The neighbour table of a triangulation of the solids' set operations (layout as in TeSwaps.h):
// across edge k of triangle t (corner k to corner k + 1) the 1-based index of the other triangle that
// holds the same two points in either direction, positive when the edge is an inner edge of t by its
// type (edge 0 for type 3, edge 1 for type 2 or more, edge 2 for type 1 or more), negative otherwise,
// 0 when no triangle shares the edge. One hash lookup per edge.
#include <vector>

void teBuildNeighbors(const std::vector<int>& triangles, int count, const std::vector<int>& types,
                      std::vector<int>& neighbors);
