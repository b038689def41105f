// Material zone label points: the mean centroid of the zone's elements; zones left without elements go.
#include <gtest/gtest.h>

#include "data/materials/MaterialZones.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"

namespace {

TEST(MaterialZoneCentroids, AZoneWithoutElementsGoesAndTheOthersSitAtTheirMeanCentroid) {
  MeshFixture mesh;
  std::vector<noderec*> n = mesh.nodesAt({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {6, 0, 3}, {6, 3, 3}});
  elementrec* first = mesh.elementOf({n[0], n[1], n[2]});
  elementrec* second = mesh.elementOf({n[1], n[3], n[4]});
  first->material = 3, second->material = 5;
  std::unique_ptr<materialzone> zones;
  int count = 0;
  mlNewMaterialzone(zones, count, 3);
  mlNewMaterialzone(zones, count, 5);  // the head
  mlNewMaterialzone(zones, count, 7);  // no elements: the head goes first

  first->material = 5;  // every element of material 3 becomes 5
  mlComputeMaterialzoneCentroids(mesh.elements, zones, count);
  ASSERT_NE(zones, nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(zones->id, 5);
  EXPECT_EQ(zones->next, nullptr) << "zones 7 and 3 are gone";
  EXPECT_DOUBLE_EQ(zones->centreX, (first->centroid.x + second->centroid.x) / 2);
  EXPECT_DOUBLE_EQ(zones->centreZ, (first->centroid.z + second->centroid.z) / 2);

  mlComputeMaterialzoneCentroids(elementlisttype{}, zones, count);
  EXPECT_EQ(zones, nullptr) << "no elements: no zones";
  EXPECT_EQ(count, 0);
}

}  // namespace
