#pragma once
// Removing points of a scatter set with every dataset of the set kept in step, and the clean-up of
// coincident points that runs before a set is interpolated.
#include <functional>
#include <set>
#include <vector>

#include "base/geom/Point3d.h"

struct scatterrec;
struct vertexrec;

// What a new point takes: its value in every dataset and, in a 3D set, its z (a 2D point's z is its
// value).
struct ScatterPointDefaults {
  double value = 0.0;
  double z = 0.0;
  // When set, asked for the value once the place is known to be free; it may change the value.
  std::function<void(double& value)> confirmValue{};
};

// Appends a point at the clicked world place (x, y; z too for a 3D set) to the set, with the
// defaults, and one value more in every step of every dataset. A point already there (x and y within
// the geometric tolerance, and z for a 3D set) gives the warning "Point already exists at that
// location." and nothing is added; nor is anything when a rebuilt dataset's file cannot be created
// (already reported). The new point, or null.
vertexrec* scCreateScatterPoint(scatterrec& set, const Point3d& click, const ScatterPointDefaults& defaults);
// The points (of the set, numbered 1..n) take the value in the current step of the active dataset,
// as their stored value and, in a 2D set, as their z. Nothing without an active dataset, or when a
// rebuilt dataset's file cannot be created (already reported).
void scSetPointValues(scatterrec& set, const std::vector<vertexrec*>& points, float value);
// Removes the points at the 0-based positions from the set and every step of every dataset, then
// numbers the points 1..n. Nothing for no positions, a set of one point, or kind 12. False, with
// the set left as it was, when a rebuilt dataset's file cannot be created (already reported).
bool scDeletePointsByIndex(scatterrec& set, const std::set<int>& positions, int kind);
// The positions of the points that coincide with an earlier one (z ignored for 2D). On the first one
// the user is asked whether to delete them; false when refused or the list is empty.
bool scFindDuplicatePoints(std::vector<Point3d> points, std::set<int>& duplicates, bool is2D);
// Both of the above on a set; the search's result, false too when the duplicates could not be
// deleted.
bool scRemoveDuplicatePoints(scatterrec& set, bool is2D);
