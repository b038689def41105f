#pragma once
// Polylines as a one-dimensional dataset of variable-length sequences of the compound
// {"x": double at byte 0, "y": double at byte 8}, one sequence per polyline.
#include <hdf5.h>

#include <vector>

#include "base/geom/Point3d.h"

// True written; false on any failure (nothing is left open).
bool zqWritePolylines(hid_t loc, const char* name, const std::vector<std::vector<Point2d>>& polylines);
// Replaces the list with the stored polylines. True, or false on any failure.
bool zqReadPolylines(hid_t loc, const char* name, std::vector<std::vector<Point2d>>* polylines);
