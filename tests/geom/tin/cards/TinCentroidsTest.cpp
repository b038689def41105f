// TIN centroids, where the "Select TINs" markers stand: the mean of every vertex (not of the triangles'
// corners only), the origin for a TIN without vertices, stored in each TIN of the list.
#include <string>
#include <vector>

#include "geom/tin/cards/TinCentroids.h"
#include "geom/tin/records/TinFixture.h"

namespace {

using TinCentroidsTest = TinTest;

TEST_F(TinCentroidsTest, EveryTinGetsTheMeanOfItsVertices) {
  struct Case {
    std::string name;
    std::vector<Point3d> vertices;
    Point3d centroid;
  } cases[] = {
      {"empty", {}, {0, 0, 0}},
      {"one", {{4, -2, 7}}, {4, -2, 7}},
      {"triangle", {{0, 0, 0}, {3, 0, 3}, {0, 6, 6}}, {1, 2, 3}},
      {"skewed", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 4}}, {2.5, 2.5, 1}},
  };
  std::vector<tinrec*> tins;
  for (const Case& c : cases) {
    tinrec* tin = tnNewTin(false, nullptr, c.name);
    for (const Point3d& p : c.vertices) addVertices(*tin, {p});
    tin->centroid = {-99, -99, -99};  // stale
    tins.push_back(tin);
  }
  dpComputeTinCentroids();
  for (std::size_t i = 0; i < tins.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_DOUBLE_EQ(tins[i]->centroid.x, cases[i].centroid.x);
    EXPECT_DOUBLE_EQ(tins[i]->centroid.y, cases[i].centroid.y);
    EXPECT_DOUBLE_EQ(tins[i]->centroid.z, cases[i].centroid.z);
  }
}

}  // namespace
