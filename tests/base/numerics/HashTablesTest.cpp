#include <gtest/gtest.h>

#include <vector>

#include "base/numerics/HashTables.h"

namespace {

TEST(HashTables, PrimeBucketsAndGrowth) {
  struct Case {
    int wanted, buckets;
  } cases[] = {{100, 97}, {4, 3}, {0, 1}, {-5, 1}, {2, 2}};
  for (const Case& c : cases) EXPECT_EQ(utHashTableInit(c.wanted)->bucketCount, c.buckets);
  auto table = utHashTableInit(100);
  std::vector<Point3d> nodes;
  for (int i = 0; i < 98; ++i) ASSERT_EQ(utiStoreNode(nodes, *table, {double(i), 0, 0}, i), 0);
  EXPECT_EQ(table->capacity, 117);
  for (int i = 98; i < 118; ++i) utiStoreNode(nodes, *table, {double(i), 0, 0}, i);
  EXPECT_EQ(table->capacity, 141);
  utHashTableReset(*table);
  EXPECT_EQ(table->count, 0);
  EXPECT_EQ(table->capacity, 141);
}

TEST(HashTables, NodesMergeWithinTolerance) {
  auto table = utHashTableInit(101);
  std::vector<Point3d> nodes;
  const Point3d size{1, 1, 1}, min{0, 0, 0};
  int found = -1;
  EXPECT_EQ(utHashStoreNode(*table, nodes, {0, 0, 0}, size, min, found), 0);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(utHashStoreNode(*table, nodes, {1e-9, 0, 0}, size, min, found), 0);
  EXPECT_EQ(found, 1);
  // Either side of a cell border (cells are 1/1023 wide), closer than the tolerance (~9.8e-8).
  double border = 5.0 / 1023;
  int a = utHashStoreNode(*table, nodes, {border - 2e-8, 0.5, 0.5}, size, min, found);
  EXPECT_EQ(found, 0);
  int b = utHashStoreNode(*table, nodes, {border + 2e-8, 0.5, 0.5}, size, min, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(a, b);
  // A corner: neighbours along two axes at once.
  double by = 7.0 / 1023;
  int c = utHashStoreNode(*table, nodes, {border + 2e-8, by + 2e-8, 0.25}, size, min, found);
  int d = utHashStoreNode(*table, nodes, {border - 2e-8, by - 2e-8, 0.25}, size, min, found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(c, d);
  utHashStoreNode(*table, nodes, {0.5, 0.5, 0.5}, size, min, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(nodes.size(), 4u);
}

// A tolerance set by the caller holds even when it equals the creation value; freeing empties the owner.
TEST(HashTables, StorePointKeepsTheToleranceAsSetAndFreeReleasesTheTable) {
  auto table = utHashTableInit(11);
  std::vector<Point3d> points;
  const Point3d size{10, 10, 10}, min{0, 0, 0};
  int found = -1;
  utHashStorePoint(*table, points, {1, 1, 1}, size, min, found);
  EXPECT_EQ(utHashStorePoint(*table, points, {1.00009, 1, 1}, size, min, found), 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(table->tolerance, 0.0001);
  utHashStoreNode(*table, points, {1, 1, 1}, size, min, found);
  EXPECT_LT(table->tolerance, 0.0001) << "the node store turns the creation value into a box-relative one";

  EXPECT_EQ(utHashTableFree(table), 0);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(utHashTableFree(table), 1);
}

// A tolerance wider than the hash's cells (a box of 1 has cells of 1/1023) still finds a point several
// cells away on either side, whether the cells or the stored points are fewer.
TEST(HashTables, AToleranceWiderThanACellFindsPointsSeveralCellsAway) {
  const Point3d size{1, 1, 1}, min{0, 0, 0};
  for (const int extraPoints : {0, 5000}) {
    auto table = utHashTableInit(64);
    table->tolerance = 0.0025;  // about 2.5 cells
    std::vector<Point3d> points;
    int found = -1;
    for (int i = 0; i < extraPoints; ++i) utHashStorePoint(*table, points, {0.9, 0.9, i * 0.003}, size, min, found);
    const int stored = utHashStorePoint(*table, points, {0.5, 0.5, 0.5}, size, min, found);
    EXPECT_EQ(found, 0);
    for (const Point3d& near : {Point3d{0.5022, 0.5, 0.5}, Point3d{0.4978, 0.4979, 0.5021}}) {
      EXPECT_EQ(utHashStorePoint(*table, points, near, size, min, found), stored) << extraPoints;
      EXPECT_EQ(found, 1);
    }
    utHashStorePoint(*table, points, {0.503, 0.5, 0.5}, size, min, found);
    EXPECT_EQ(found, 0) << "0.003 apart is beyond the tolerance";
  }
}

TEST(HashTables, ManyNodesKeepTheirIdentity) {
  auto table = utHashTableInit(50);
  std::vector<Point3d> nodes;
  int found;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
        EXPECT_EQ(utHashStoreNode(*table, nodes, {i * 0.05, j * 0.05, 0}, {1, 1, 1}, {0, 0, 0}, found), i * 20 + j);
  EXPECT_EQ(nodes.size(), 400u);
}

TEST(HashTables, NormalsColoursEdges) {
  auto normals = utHashTableInit(31);
  std::vector<Point3d> n;
  int found;
  int first = utHashStoreNormal(*normals, n, {0, 0, 1}, found);
  EXPECT_EQ(utHashStoreNormal(*normals, n, {1e-8, 0, 1}, found), first);
  EXPECT_EQ(found, 1);
  utHashStoreNormal(*normals, n, {0, 1, 0}, found);
  EXPECT_EQ(found, 0);

  auto colours = utHashTableInit(31);
  std::vector<utColor> c;
  int red = utHashStoreColor(*colours, c, {255, 0, 0, 0}, found);
  EXPECT_EQ(utHashStoreColor(*colours, c, {255, 0, 0, 9}, found), red);
  EXPECT_EQ(utHashFindColor(*colours, c, {254, 0, 0, 0}, found), -1);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(c.size(), 1u);

  auto edges = utHashTableInit(31);
  std::vector<utEdge> e;
  int ab = utHashStoreEdge(*edges, e, 3, 5, found);
  EXPECT_EQ(utHashStoreEdge(*edges, e, 3, 5, found), ab);
  EXPECT_EQ(found, 1);
  EXPECT_NE(utHashStoreEdge(*edges, e, 5, 3, found), ab);
  EXPECT_EQ(found, 0);
  // End numbers 32767 apart share a key but are different edges.
  int far = utHashStoreEdge(*edges, e, 3, 5 + 32767, found);
  EXPECT_EQ(found, 0);
  EXPECT_NE(far, ab);
}

}  // namespace
