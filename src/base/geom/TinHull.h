#pragma once
// The hull of a TIN: its edges are the triangle edges without a neighbour. Used to snap points outside
// the TIN onto it and to walk along the boundary.
#include "base/geom/TinAccess.h"

// The first triangle in list order with an edge on the hull, and that edge (the first such); -1 when
// there is none.
int trFindHullTriangle(const trTinAccess& tin, int& edge);
// Pivots around vertex `edge` of the triangle, crossing the edge that ends at the pivot, until that edge
// is on the hull; triangle and edge then name it. False (both untouched) when the pivot is an inner
// vertex, which no hull edge ends at.
bool trTurnToHullEnd(const trTinAccess& tin, int& triangle, int& edge);
// The same around vertex (edge + 1) mod 3, crossing the edge that starts at the pivot: the result is the
// hull edge that starts at the pivot.
bool trTurnToHullStart(const trTinAccess& tin, int& triangle, int& edge);
// For a point outside the TIN: the hull edge nearest in plan among those whose inner side the point is
// not on (the first of equally near ones). When none qualifies (the point lies inside or on the hull)
// triangle and edge keep the caller's values.
void trNearestHullEdge(const trTinAccess& tin, double x, double y, int& triangle, int& edge);
