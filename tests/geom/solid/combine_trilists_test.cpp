/*
 * Merges chains of triangle lists with prCombineTriangleLists and checks the counts, the
 * renumbered corner indices and the per-point values of the result. The call takes over the chain
 * it is given, so a test frees just the list that comes back. Chains are tied together by hand
 * through next, in the order the merged triangles are expected in.
 */
#include <gtest/gtest.h>

#include "core/geometry/CombineTriLists.h"
#include "core/geometry/TriList.h"

namespace {

// One quad of two triangles in the plane z = 0 from (x, 0) to (x + 1, 1), with a normal per point
// and values equal to x.
trilistrec* quad(double x, bool extents = true) {
  trilistrec* list = soInitTriList();
  list->points = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
  list->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  list->pointValues = {x, x + 1, x + 1, x};
  trianglerec a, b;
  a.corner[0] = 0, a.corner[1] = 1, a.corner[2] = 2;
  b.corner[0] = 2, b.corner[1] = 3, b.corner[2] = 0;
  // Points and normals are stored in parallel here, so a corner can use one index for both.
  // Merging breaks that tie, as the normals collapse further than the points.
  for (int c = 0; c < 3; ++c) a.cornerNormal[c] = a.corner[c], b.cornerNormal[c] = b.corner[c];
  a.type = b.type = 1;
  list->triangles = {a, b};
  list->numTriangles = 2;
  list->numPoints = list->numNormals = 4;
  if (extents) soComputeTriListExtents(list);
  return list;
}

// Three quads cover x = 0 to 3. Their 12 points lose the 2 shared at x = 1 and the 2 at x = 2,
// which leaves 8, and the 12 equal normals become 1.
TEST(CombineTriLists, SharedPointsAndNormalsAreMergedOnce) {
  trilistrec* chain = quad(0);
  chain->next = quad(1, false);  // extents never computed
  chain->next->next = quad(2);
  trilistrec* merged = prCombineTriangleLists(chain);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->numTriangles, 6);
  EXPECT_EQ(merged->numPoints, 8);
  EXPECT_EQ(merged->numNormals, 1);
  EXPECT_EQ(merged->next, nullptr);
  EXPECT_EQ(merged->max.x, 3.0);
  EXPECT_EQ(merged->min.y, 0.0);
  ASSERT_EQ(merged->pointValues.size(), 8u);
  for (int i = 0; i < merged->numPoints; ++i) EXPECT_EQ(merged->pointValues[i], merged->points[i].x);
  // The second quad's first triangle starts at the first quad's second point.
  EXPECT_EQ(merged->triangles[2].corner[0], merged->triangles[0].corner[1]);
  EXPECT_EQ(merged->triangles[5].type, 1);
  soFreeTriList(merged);
}

TEST(CombineTriLists, SegmentsUseTwoCornersAndListsWithoutNormalsGetIndexZero) {
  trilistrec* chain = soInitTriList();
  chain->points = {{0, 0, 0}, {1, 0, 0}};
  trianglerec segment;
  // The index 99 lies outside the two points, so a merge that looked up a third corner for type 4
  // would read past the array.
  segment.corner[0] = 0, segment.corner[1] = 1, segment.corner[2] = 99;  // corner 2 unused
  segment.type = 4;
  chain->triangles = {segment};
  chain->numTriangles = 1;
  chain->numPoints = 2;
  soComputeTriListExtents(chain);
  chain->next = soInitTriList();
  chain->next->points = {{1, 0, 0}, {2, 0, 0}};
  chain->next->triangles = {segment};
  chain->next->numTriangles = 1;
  chain->next->numPoints = 2;
  soComputeTriListExtents(chain->next);
  trilistrec* merged = prCombineTriangleLists(chain);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->numPoints, 3);
  EXPECT_EQ(merged->numNormals, 0);
  // The second segment's own indices 0 and 1 become 1 and 2, because its first point was already
  // in the merged list.
  EXPECT_EQ(merged->triangles[1].corner[0], 1);
  EXPECT_EQ(merged->triangles[1].corner[1], 2);
  EXPECT_EQ(merged->triangles[1].type, 4);
  soFreeTriList(merged);
}

// With one list nothing is copied: the same pointer comes back and is freed once.
TEST(CombineTriLists, SingleListIsReturnedAndEmptyChainsGiveNull) {
  trilistrec* single = quad(0);
  EXPECT_EQ(prCombineTriangleLists(single), single);
  soFreeTriList(single);
  trilistrec* empty = soInitTriList();
  empty->next = soInitTriList();
  EXPECT_EQ(prCombineTriangleLists(empty), nullptr);  // consumed, so the leak check passes
  EXPECT_EQ(prCombineTriangleLists(nullptr), nullptr);
}

}  // namespace
