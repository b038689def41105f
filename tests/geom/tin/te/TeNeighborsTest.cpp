// The neighbour table of the set operations' triangulations: shared edges found in either direction,
// signed by whether the edge is an inner edge of the triangle's type.
#include <gtest/gtest.h>

#include <vector>

#include "geom/tin/te/TeNeighbors.h"

namespace {

TEST(TeNeighborsTest, SharedEdgesInEitherDirectionSignedByTheTriangleType) {
  // A fan of three triangles around point 0; the third runs the other way round, so its edge with the
  // second is met in the same direction.
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3, 0, 4, 3};
  struct Case {
    std::vector<int> types;
    std::vector<int> neighbors;
  } cases[] = {
      {{0, 0, 0}, {0, 0, -2, -1, 0, -3, 0, 0, -2}},
      {{1, 2, 3}, {0, 0, 2, -1, 0, 3, 0, 0, 2}},  // edge 2 inner for type 1, edges 1-2 for type 2, all for 3
      {{1, 1, 0}, {0, 0, 2, -1, 0, 3, 0, 0, -2}},
  };
  for (const Case& c : cases) {
    std::vector<int> neighbors;
    teBuildNeighbors(triangles, 3, c.types, neighbors);
    EXPECT_EQ(neighbors, c.neighbors) << "types " << c.types[0] << c.types[1] << c.types[2];
  }
}

}  // namespace
