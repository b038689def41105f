#pragma once
// A new named 2D scatter set from points with one value each, for the borehole conversions.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct scatterrec;

// The set (made active) of the points in their order, ids 1..n, with the values as its active dataset
// of the given name; null when the set cannot be made.
scatterrec* bhNewValuedScatterSet(const std::string& name, const std::vector<Point3d>& points,
                                  const std::vector<float>& values, const std::string& dataSetName);
