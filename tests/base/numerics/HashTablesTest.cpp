/*
 * Stores points, normals, colours, edges and segments through hash tables and checks that equal or
 * nearly equal items come back under one index. The items lie in a vector owned by the caller,
 * while the table holds the chains that lead to them, so a table and its vector must be used
 * together. Each store call returns the index and sets found to 1 for an item already there or 0
 * for a new one. Much of the testing sits at cell borders, where near points fall into different
 * cells, and at growth, reset and tolerance changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/numerics/HashTables.h"

namespace {

// The bucket count is the largest prime not above the wanted number, so 100 gives 97 and 4 gives
// 3; anything below 2 gives a single bucket.
TEST(HashTables, PrimeBucketsAndGrowth) {
  struct Case {
    int wanted, buckets;
  } cases[] = {{100, 97}, {4, 3}, {0, 1}, {-5, 1}, {2, 2}};
  for (const Case& c : cases) EXPECT_EQ(utHashTableInit(c.wanted)->bucketCount, c.buckets);
  auto table = utHashTableInit(100);
  std::vector<Point3d> nodes;
  for (int i = 0; i < 98; ++i) ASSERT_EQ(utiStoreNode(nodes, *table, {double(i), 0, 0}, i), 0);
  EXPECT_EQ(table->capacity, 117);
  // The 118th node no longer fits into 117 entries, so the capacity grows by about a fifth, to
  // 141. A reset then empties the table but keeps that capacity.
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
  // The two points lie 4e-8 apart but on different sides of the border, so a search of the point's
  // own cell alone would store the second one again.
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
  // Seven calls leave four nodes: the origin, the border point, the corner point and the centre.
  EXPECT_EQ(nodes.size(), 4u);
}

// A builder that empties its table and fills it again through the same node array gets indices of
// the nodes it stores now, never of those stored before the reset.
TEST(HashTables, AResetTableRefillsItsNodeArrayFromTheStart) {
  auto table = utHashTableInit(11);
  std::vector<Point3d> nodes;
  const Point3d size{10, 10, 10}, min{0, 0, 0};
  int found = -1;
  for (double x : {1.0, 2.0, 3.0}) utHashStoreNode(*table, nodes, {x, 1, 1}, size, min, found);
  utHashTableReset(*table);
  int second = utHashStoreNode(*table, nodes, {5, 5, 5}, size, min, found);
  EXPECT_EQ(found, 0);
  int first = utHashStoreNode(*table, nodes, {1, 1, 1}, size, min, found);
  EXPECT_EQ(found, 0) << "a node stored before the reset is gone";
  // Two, not five: the three nodes from before the reset no longer count. Stopping here on a wrong
  // size also keeps the indexing below within the array.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[second].x, 5);
  EXPECT_EQ(nodes[first].x, 1);
  EXPECT_EQ(utHashStoreNode(*table, nodes, {5, 5, 5}, size, min, found), second);
  EXPECT_EQ(found, 1);
}

// A tolerance set by the caller holds even when it equals the creation value; freeing empties the owner.
TEST(HashTables, StorePointKeepsTheToleranceAsSetAndFreeReleasesTheTable) {
  auto table = utHashTableInit(11);
  std::vector<Point3d> points;
  const Point3d size{10, 10, 10}, min{0, 0, 0};
  int found = -1;
  utHashStorePoint(*table, points, {1, 1, 1}, size, min, found);
  // The points are 0.00009 apart, just inside the 0.0001 that the table was created with. A
  // tolerance scaled down to the box would keep them separate.
  EXPECT_EQ(utHashStorePoint(*table, points, {1.00009, 1, 1}, size, min, found), 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(table->tolerance, 0.0001);
  utHashStoreNode(*table, points, {1, 1, 1}, size, min, found);
  EXPECT_LT(table->tolerance, 0.0001) << "the node store turns the creation value into a box-relative one";

  EXPECT_EQ(utHashTableFree(table), 0);
  EXPECT_EQ(table, nullptr);
  // The first call has already emptied the owner, and freeing an empty one reports 1 instead of 0.
  EXPECT_EQ(utHashTableFree(table), 1);
}

// A tolerance wider than the hash's cells (a box of 1 has cells of 1/1023) still finds a point several
// cells away on either side, whether the cells or the stored points are fewer.
TEST(HashTables, AToleranceWiderThanACellFindsPointsSeveralCellsAway) {
  const Point3d size{1, 1, 1}, min{0, 0, 0};
  // The target is the sole stored point in the first round and one of 5001 in the second.
  for (const int extraPoints : {0, 5000}) {
    auto table = utHashTableInit(64);
    table->tolerance = 0.0025;  // about 2.5 cells
    std::vector<Point3d> points;
    int found = -1;
    // Steps of 0.003 exceed the tolerance of 0.0025, so these points do not merge with each other,
    // and 0.9 in x and y keeps them away from the target.
    for (int i = 0; i < extraPoints; ++i) utHashStorePoint(*table, points, {0.9, 0.9, i * 0.003}, size, min, found);
    const int stored = utHashStorePoint(*table, points, {0.5, 0.5, 0.5}, size, min, found);
    EXPECT_EQ(found, 0);
    // The tolerance holds for each axis on its own. The second point is off by 0.0022, 0.0021 and
    // 0.0021, about 0.0037 in a straight line, and is still found.
    for (const Point3d& near : {Point3d{0.5022, 0.5, 0.5}, Point3d{0.4978, 0.4979, 0.5021}}) {
      EXPECT_EQ(utHashStorePoint(*table, points, near, size, min, found), stored) << extraPoints;
      EXPECT_EQ(found, 1);
    }
    // A found point is not added. Had 0.5022 been stored above, this one would lie only 0.0008
    // from it and be found.
    utHashStorePoint(*table, points, {0.503, 0.5, 0.5}, size, min, found);
    EXPECT_EQ(found, 0) << "0.003 apart is beyond the tolerance";
  }
}

// The first round hands out indices in order, i * 20 + j, and the second must get the same ones
// back. 400 nodes in a table asked for 50 make it grow on the way, which must not lose or renumber
// a node.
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
  // The fourth component, 9 against 0, plays no part in the comparison.
  EXPECT_EQ(utHashStoreColor(*colours, c, {255, 0, 0, 9}, found), red);
  // A plain search returns -1 for a colour that differs by one step, and the size below shows that
  // it stores nothing.
  EXPECT_EQ(utHashFindColor(*colours, c, {254, 0, 0, 0}, found), -1);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(c.size(), 1u);

  auto edges = utHashTableInit(31);
  std::vector<utEdge> e;
  int ab = utHashStoreEdge(*edges, e, 3, 5, found);
  EXPECT_EQ(utHashStoreEdge(*edges, e, 3, 5, found), ab);
  EXPECT_EQ(found, 1);
  // Edges have a direction: 5 to 3 is a new edge beside 3 to 5.
  EXPECT_NE(utHashStoreEdge(*edges, e, 5, 3, found), ab);
  EXPECT_EQ(found, 0);
  // End numbers 32767 apart once shared a key; they are different edges.
  int far = utHashStoreEdge(*edges, e, 3, 5 + 32767, found);
  EXPECT_EQ(found, 0);
  EXPECT_NE(far, ab);
}

TEST(HashTables, EveryEdgeOfALargeGridIsStoredOnceAndFoundAgain) {
  // A grid's cell sides, offered by each cell that has them, and ends at the limits of an int.
  constexpr int kSide = 300;
  // Numbers the nodes row by row, with kSide + 1 of them to a row: for 300 cells, node (0, 1) is
  // 301.
  const auto node = [](int i, int j) { return j * (kSide + 1) + i; };
  auto table = utHashTableInit(6 * kSide * kSide);
  std::vector<utEdge> edges;
  int found = 0, stored = 0;
  for (int round = 0; round < 2; ++round)
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        // Each side runs from its lower to its higher node number. Two cells that share a side
        // thus offer it in the same direction, which is needed because a reversed edge would be
        // stored as another one.
        const int sides[4][2] = {{node(i, j), node(i + 1, j)},
                                 {node(i + 1, j), node(i + 1, j + 1)},
                                 {node(i, j + 1), node(i + 1, j + 1)},
                                 {node(i, j), node(i, j + 1)}};
        for (const auto& side : sides) {
          utHashStoreEdge(*table, edges, side[0], side[1], found);
          // Counts new edges over both rounds; the second round must add none.
          stored += found == 0;
          if (round == 1) { ASSERT_EQ(found, 1); }
        }
      }
  // 300 cells a side give 2 * 300 * 301 = 180600 distinct sides, out of the 360000 offered in each
  // round.
  EXPECT_EQ(stored, 2 * kSide * (kSide + 1));
  const int ends[][2] = {{0, INT_MAX}, {INT_MAX, 0}, {INT_MIN, INT_MAX}, {-1, 5}, {5, -1}};
  for (const auto& end : ends) {
    const int index = utHashStoreEdge(*table, edges, end[0], end[1], found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(utHashStoreEdge(*table, edges, end[0], end[1], found), index);
    EXPECT_EQ(found, 1);
  }
}

// Each case stores a into an empty table and then offers b. A distance equal to the tolerance no
// longer merges, as the third case shows, and with a tolerance of 0 even an identical point
// becomes a second node.
TEST(HashTables, CellNodesAcrossABorderFlatSetsAndNoTolerance) {
  struct Case {
    double tolerance, height;
    Point3d a, b;
    int found;
  } cases[] = {
      {1.0, 100, {3.75, 50, 0}, {4.25, 50, 0}, 1},   // either side of the border at x 4 (cells 4 wide)
      {1.0, 100, {50, 3.75, 0}, {50.5, 4.25, 1}, 1},  // near two borders, z not compared
      {1.0, 100, {3.75, 50, 0}, {4.75, 50, 0}, 0},    // a whole tolerance apart
      {0.0, 100, {3.75, 50, 0}, {3.75, 50, 0}, 0},    // no tolerance: no duplicates
      {0.1, 0, {3.75, 0, 0}, {3.80, 0, 0}, 1},        // a flat set: a height of 1
      {0.1, 0, {3.75, 0, 0}, {3.90, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    auto table = utHashTableInit(53);
    // Has to be set before the first store, so that both calls work with the same tolerance.
    table->tolerance = c.tolerance;
    std::vector<Point3d> nodes;
    int found = -1;
    EXPECT_EQ(utHashFindOrAddCellNode(*table, nodes, c.a, 100, c.height, 0, 0, found), 0);
    EXPECT_EQ(found, 0);
    const int index = utHashFindOrAddCellNode(*table, nodes, c.b, 100, c.height, 0, 0, found);
    EXPECT_EQ(found, c.found) << c.b.x << "," << c.b.y;
    EXPECT_EQ(index, c.found ? 0 : 1);
    EXPECT_EQ(nodes.size(), c.found ? 1u : 2u);
  }
}

TEST(HashTables, MapPointsAndSegments) {
  auto table = utHashTableInit(53);
  std::vector<Point2d> points;
  int found = -1;
  // About 6.1e-6 here. Half of it away the point is found under index 0; twice it away the point
  // is new and gets index 1.
  const double tol = 1000 * 1e-4 / 16383;  // of a 1000 wide set
  EXPECT_EQ(utHashFindOrAddMapPoint(*table, points, {10, 20}, 1000, 1000, 0, 0, found), 0);
  EXPECT_EQ(utHashFindOrAddMapPoint(*table, points, {10 + tol / 2, 20}, 1000, 1000, 0, 0, found), 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(utHashFindOrAddMapPoint(*table, points, {10 + 2 * tol, 20}, 1000, 1000, 0, 0, found), 1);
  EXPECT_EQ(found, 0);

  auto segmentTable = utHashTableInit(53);
  std::vector<utSegment> segments;
  const Point3d extents{10, 10, 10}, minima{0, 0, 0};
  EXPECT_EQ(utHashFindOrAddSegment(*segmentTable, segments, {1, 1, 1}, {2, 2, 2}, extents, minima, found), 0);
  // The first store replaces the creation value with one scaled to the extents, about 9.8e-7 for a
  // box of 10.
  EXPECT_DOUBLE_EQ(segmentTable->tolerance, 10 * 1e-4 / 1023);
  EXPECT_EQ(utHashFindOrAddSegment(*segmentTable, segments, {2, 2, 2}, {1, 1, 1}, extents, minima, found), 0);
  EXPECT_EQ(found, 1) << "the same segment the other way round";
  // Sharing the end (1, 1, 1) is not enough; the other end differs in z, so this is a second
  // segment.
  EXPECT_EQ(utHashFindOrAddSegment(*segmentTable, segments, {1, 1, 1}, {2, 2, 3}, extents, minima, found), 1);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(segments.size(), 2u);
  EXPECT_EQ(segmentTable->entries.size(), 2u) << "the store and the chain grow together";
}

}  // namespace
