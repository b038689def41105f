/*
 * Sends a vertical line through solids at a point in plan and checks the records where it crosses
 * them, from the top down, with the solid above and below each. The triangle index must be built
 * after the solids and before a list is asked for. A result of 0 means a resolved list, -1 no
 * solid at the point, and 1 a failure or, in raw mode, a list left unresolved. The lists are freed
 * by the test, while the modes and the index are reset by the fixture.
 */
#include "SolidColumnFixture.h"

namespace {

using SolidIntersectListTest = SolidColumnTest;

// The line passes through both apexes, where four triangles each report a hit. Eight hits must
// shrink to two records, or the intervals between them would have no thickness.
TEST_F(SolidIntersectListTest, AVertexSharedByFourTrianglesGivesOneCrossingPerElevation) {
  solidrec* solid = octahedron();
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  solidintersectlist list;
  EXPECT_EQ(goiBuildSolidIntersectList(list, 0.0, 0.0), 0);
  EXPECT_EQ(elevations(list), (std::vector<double>{10.0, 0.0}));
  EXPECT_EQ(list.head->solidBelow, solid);
  EXPECT_EQ(list.tail->solidAbove, solid);
  // The candidate solids of a record are cleared once the intervals have been assigned.
  EXPECT_TRUE(list.head->solids.empty());
  goiFreeIntersectList(list);
}

// The lower top and the upper bottom coincide at z = 10, so four crossings give three records.
TEST_F(SolidIntersectListTest, SolidsSharingAFaceMeetAtOneCrossingUpperAboveLowerBelow) {
  solidrec* lower = box(0, 0, 0, 10, 10, 10);
  solidrec* upper = box(0, 0, 10, 10, 10, 10);
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  solidintersectlist list;
  ASSERT_EQ(goiBuildSolidIntersectList(list, 3.0, 7.0), 0);
  EXPECT_EQ(elevations(list), (std::vector<double>{20.0, 10.0, 0.0}));
  const solidintersectrec* face = list.head->next;
  EXPECT_EQ(face->solidAbove, upper);
  EXPECT_EQ(face->solidBelow, lower);
  goiFreeIntersectList(list);
}

TEST_F(SolidIntersectListTest, CrossingsCloserThanTheToleranceBecomeOneRecordWithBothSolids) {
  solidrec* lower = box(0, 0, 0, 10, 10, 10);
  solidrec* upper = box(0, 0, 10.0 + 1e-9, 10, 10, 10);
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  // Raw mode stops before the solids are assigned to intervals. The merged record still lists both
  // candidates, and the result is 1 although the three records are there.
  goiSetRawMode(true);
  solidintersectlist raw;
  EXPECT_EQ(goiBuildSolidIntersectList(raw, 4.0, 4.0), 1);
  ASSERT_EQ(raw.count, 3);
  EXPECT_EQ(raw.head->next->solids.size(), 2u);
  goiFreeIntersectList(raw);
  // The mode is global, so it must be off again before the second build can resolve the intervals.
  goiSetRawMode(false);
  solidintersectlist list;
  ASSERT_EQ(goiBuildSolidIntersectList(list, 4.0, 4.0), 0);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.head->next->solidAbove, upper);
  EXPECT_EQ(list.head->next->solidBelow, lower);
  goiFreeIntersectList(list);
}

// The line meets the octahedron at its corner (5, 0, 5) alone. One crossing cannot bound an
// interval, so no solid can be placed above or below it.
TEST_F(SolidIntersectListTest, ALineGrazingASolidFailsWithTheWarningShownOnce) {
  octahedron();
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  solidintersectlist list;
  EXPECT_EQ(goiBuildSolidIntersectList(list, 5.0, 0.0), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "There was an error creating the solids intersection list. Check for errors in the solids.The error "
            "occured at X = 5.0, Y= 0.0.");
  goiFreeIntersectList(list);
}

// The same miss is reported in two ways: -1 normally, and 1 in mesh mode. Neither shows a message
// or leaves a record behind.
TEST_F(SolidIntersectListTest, APointOutsideEverySolidGivesNoListAndInMeshModeFailsSilently) {
  box(0, 0, 0, 10, 10, 10);
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  solidintersectlist list;
  EXPECT_EQ(goiBuildSolidIntersectList(list, 50.0, 50.0), -1);
  EXPECT_EQ(list.head, nullptr);
  goiSetMeshMode(true);
  EXPECT_EQ(goiBuildSolidIntersectList(list, 50.0, 50.0), 1);
  EXPECT_EQ(list.count, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SolidIntersectListTest, SolidsWithoutWidthInYGetOneRowOfBuckets) {
  trilistrec* flat = soInitTriList();
  flat->points = {{0, 3, 0}, {10, 3, 0}, {0, 3, 10}};
  flat->triangles.resize(1);
  flat->triangles[0].corner[1] = 1, flat->triangles[0].corner[2] = 2;
  flat->numPoints = 3, flat->numTriangles = 1;
  solidFrom(flat, 1, 1, 1);
  ASSERT_TRUE(goiBuildSolidTriangleIndex(nullptr));
  const solidtriangleindex& index = goiGetSolidTriangleIndex();
  // An extent of zero in y must still give one row and a positive width, since a point is turned
  // into a bucket by dividing by that width.
  EXPECT_EQ(index.ny, 1);
  EXPECT_GT(index.bucketWidthY, 0.0);
  int ix = -1, iy = -1;
  goiGetIndexCell(5.0, 3.0, ix, iy);
  EXPECT_EQ(iy, 0);
  EXPECT_GE(ix, 0);
  // The triangle stands upright and is filed with the vertical ones. Row 0 lets ix serve as the
  // whole bucket index.
  EXPECT_EQ(index.vertical[static_cast<std::size_t>(ix)].size(), 1u);
}

TEST_F(SolidIntersectListTest, IntervalsBackUpWhenTheFirstChoiceLeadsNowhere) {
  solidrec* a = box(0, 0, 0, 1, 1, 1);
  solidrec* b = box(0, 0, 0, 1, 1, 1);
  solidintersectlist list;
  chain(list, {3, 2, 1}, {});
  // b, the top record's first choice, leaves the middle record nothing but a, which ends above the
  // bottom record; the top must take a instead so that b can go on down.
  list.head->solids = {b, a};
  list.head->next->solids = {b, a};
  list.tail->solids = {b};
  EXPECT_TRUE(goiAssignSolidsToIntervals(list.head));
  EXPECT_EQ(list.head->solidBelow, a);
  EXPECT_EQ(list.head->next->solidBelow, b);
  EXPECT_TRUE(list.head->solids.empty());
  // A lone record has no partner below to close an interval with, so the assignment has to fail
  // even though it has a candidate.
  solidintersectlist single;
  chain(single, {3}, {});
  goiAddSolidPtrToInt(single.head, a);
  EXPECT_FALSE(goiAssignSolidsToIntervals(single.head));
  goiFreeIntersectList(list);
  goiFreeIntersectList(single);
}

}  // namespace
