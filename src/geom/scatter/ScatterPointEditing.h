#pragma once
// Removing points of a scatter set with every dataset of the set kept in step, and the clean-up of
// coincident points that runs before a set is interpolated.
#include <set>
#include <vector>

#include "base/geom/Point3d.h"

struct scatterrec;

// Removes the points at the 0-based positions from the set and every step of every dataset, then
// numbers the points 1..n. Nothing for no positions, a set of one point, or kind 12.
void scDeletePointsByIndex(scatterrec& set, const std::set<int>& positions, int kind);
// The positions of the points that coincide with an earlier one (z ignored for 2D). On the first one
// the user is asked whether to delete them; false when refused or the list is empty.
bool scFindDuplicatePoints(std::vector<Point3d> points, std::set<int>& duplicates, bool is2D);
// Both of the above on a set; the search's result.
bool scRemoveDuplicatePoints(scatterrec& set, bool is2D);
