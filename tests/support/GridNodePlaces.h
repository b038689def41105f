#pragma once
// The world places of the project's 2D grid nodes, node by node, rounded to a billionth so that two
// builds of one grid compare equal.
#include <cmath>
#include <tuple>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

inline std::vector<std::tuple<double, double, double>> gridNodePlaces2D() {
  std::vector<std::tuple<double, double, double>> places;
  for (int id = 1; id <= static_cast<int>(ge2DGrid().nodes.size()); ++id) {
    Point3d at;
    geGet2DNodeLocation(&at, id);
    places.emplace_back(std::round(at.x * 1e9) / 1e9, std::round(at.y * 1e9) / 1e9, std::round(at.z * 1e9) / 1e9);
  }
  return places;
}
