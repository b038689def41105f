#pragma once
// One position of a flow-trace trail on a triangle list: where on which triangle, how bright, and the
// velocity and time of the step that led there. The trails hang on the list they were traced on.
#include <cstdint>

#include "base/geom/Point3d.h"

struct flowparticlerec {
  std::int32_t triangle = 0;  // 1-based; negative marks the oldest position of a trail; 0 no position
  std::uint8_t weight0 = 0;   // barycentric weight of corner 0, times 255
  std::uint8_t weight1 = 0;   // of corner 1; corner 2 takes the rest
  std::uint8_t intensity = 0;
  Point3d velocity;
  double stepTime = 0.0;  // time covered by the step that produced this position
};
