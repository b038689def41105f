/*
 * Checks how loose contour segments are joined into open and closed lines. Most tests pass their
 * segments through a helper that fills a list with one contour value, sorts it and hands back the
 * resulting lines. A second helper then confirms that each piece of a line is one of the segments
 * given, while the tests themselves check the number of lines and points. The remaining tests call
 * the sorting routines directly to cover the z tolerance, repeated sorting and plain point arrays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/contour/ContourChaining.h"
#include "display/contour/ContourList.h"

namespace {

class ContourChainingTest : public ::testing::Test {
 protected:
  void SetUp() override { cnResetChaining(); }
  void TearDown() override { cnResetChaining(); }
};

using Segments = std::vector<contoursegmentrec>;

// The sort must report the number of segments handed in, duplicates included: three segments with
// one repeated still count as 3, though they leave only two pieces. The lines are returned by
// value because the list ends with this call.
std::vector<contourlooprec> chain(const Segments& segments, double tolerance = 1e-6) {
  contourlistrec list;
  list.values.push_back({5.0, {}});
  for (const contoursegmentrec& s : segments)
    cnAddContourSegment(s.start.x, s.start.y, s.start.z, s.end.x, s.end.y, s.end.z, list.values[0]);
  EXPECT_EQ(static_cast<int>(segments.size()), cnSortContourListRecord(list, tolerance, nullptr));
  EXPECT_TRUE(list.sorted);
  return list.values[0].loops;
}

bool samePoint(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Consecutive points of a line are the ends of one of the given segments.
void expectFollowsSegments(const contourlooprec& line, const Segments& segments, double tol = 0.0) {
  // Each axis is compared on its own. With the default tolerance of 0 a chained point must equal a
  // given end exactly, so averaging joined ends would fail here.
  auto near = [tol](const Point3d& a, const Point3d& b) {
    return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol;
  };
  // A line of fewer than two points passes without a check, so callers have to test the point
  // counts themselves.
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const Point3d& a = line.points[i - 1];
    const Point3d& b = line.points[i];
    const bool found = std::any_of(segments.begin(), segments.end(), [&](const contoursegmentrec& s) {
      // Both directions are accepted, since chaining may reverse a segment to continue a line.
      return (near(s.start, a) && near(s.end, b)) || (near(s.start, b) && near(s.end, a));
    });
    EXPECT_TRUE(found) << "piece " << i;
  }
}

const Point3d kA{0, 0, 5}, kB{1, 0, 5}, kC{1, 1, 5}, kD{0, 1, 5};

TEST_F(ContourChainingTest, ASquareInAnyOrderAndDirectionIsOneClosedLineOfFivePoints) {
  // The same four edges come in path order, shuffled, partly reversed, and both at once. Four
  // corners plus the repeated first one make five points.
  const Segments orders[] = {
      {{kA, kB}, {kB, kC}, {kC, kD}, {kD, kA}},
      {{kC, kD}, {kA, kB}, {kD, kA}, {kB, kC}},
      {{kB, kA}, {kC, kD}, {kC, kB}, {kA, kD}},
      {{kD, kA}, {kB, kC}, {kA, kB}, {kD, kC}},
  };
  for (const Segments& square : orders) {
    const std::vector<contourlooprec> lines = chain(square);
    ASSERT_EQ(1u, lines.size());
    const contourlooprec& line = lines[0];
    ASSERT_EQ(5u, line.points.size());
    EXPECT_TRUE(samePoint(line.points.front(), line.points.back()));
    EXPECT_TRUE(line.closed);
    // Once chained, the line holds points only; its raw segments are used up.
    EXPECT_TRUE(line.segments.empty());
    expectFollowsSegments(line, square);
  }
}

TEST_F(ContourChainingTest, OpenLinesDuplicatesAndJunctions) {
  // Point m is shared by three segments in the T. Two of them join into a line of 3 points and the
  // third stays a line of 2, so m occurs in both lines.
  const Point3d m{1, 0, 5}, r{2, 0, 5}, stem{1, -1, 5};
  struct Case {
    const char* name;
    Segments segments;
    std::vector<std::size_t> pointCounts;  // sorted
  } cases[] = {
      {"one segment", {{kA, kB}}, {2}},
      {"a segment given twice, once reversed", {{kA, kB}, {kB, kC}, {kC, kB}}, {3}},
      {"a T: one line through the junction, one ending at it", {{kA, m}, {m, r}, {m, stem}}, {2, 3}},
      {"an open path given backwards", {{kD, kC}, {kB, kA}, {kC, kB}}, {4}},
      {"two separate lines", {{kA, kB}, {{5, 5, 5}, {6, 5, 5}}}, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<contourlooprec> lines = chain(c.segments);
    std::vector<std::size_t> counts;
    for (const contourlooprec& line : lines) {
      counts.push_back(line.points.size());
      EXPECT_FALSE(line.closed);
      expectFollowsSegments(line, c.segments);
    }
    // Sorting the counts keeps the cases independent of the order in which the lines come out.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(c.pointCounts, counts);
  }
}

TEST_F(ContourChainingTest, EndsWithinTheToleranceChain) {
  // The second segment starts 5e-7 away from kB in x and y. A tolerance of 1e-6 bridges that and
  // gives one line, while 1e-7 leaves two.
  const Point3d nearB{1 + 5e-7, 5e-7, 5};
  const Segments segments{{kA, kB}, {nearB, kC}};
  EXPECT_EQ(1u, chain(segments, 1e-6).size());
  EXPECT_EQ(2u, chain(segments, 1e-7).size());
  // The z tolerance applies to z alone.
  const Point3d higherB{1, 0, 5.001};
  // The ends differ by 0.001 in z, which is within 0.01 but far beyond the general 1e-6, so they
  // join only if the separate z tolerance is used.
  const double zTolerance = 0.01;
  contourlistrec list;
  list.values.push_back({5.0, {}});
  cnAddContourSegment(kA.x, kA.y, kA.z, kB.x, kB.y, kB.z, list.values[0]);
  cnAddContourSegment(higherB.x, higherB.y, higherB.z, kC.x, kC.y, kC.z, list.values[0]);
  cnSortContourListRecord(list, 1e-6, &zTolerance);
  EXPECT_EQ(1u, list.values[0].loops.size());
}

TEST_F(ContourChainingTest, ASortedRecordIsLeftAlone) {
  contourlistrec list;
  list.values.push_back({1.0, {}});
  list.values.push_back({2.0, {}});  // a value without segments
  cnAddContourSegment(0, 0, 0, 1, 0, 0, list.values[0]);
  EXPECT_EQ(1, cnSortContourListRecord(list, 1e-6, nullptr));
  const std::vector<contourlooprec> before = list.values[0].loops;
  // The second call finds the record already sorted and reports 0 segments handled, leaving the
  // points built by the first call in place.
  EXPECT_EQ(0, cnSortContourListRecord(list, 1e-6, nullptr));
  ASSERT_EQ(before.size(), list.values[0].loops.size());
  EXPECT_EQ(2u, list.values[0].loops[0].points.size());
  EXPECT_TRUE(list.values[1].loops.empty());
}

TEST_F(ContourChainingTest, SegmentArrayBecomesPolylines) {
  // Each two consecutive points are one segment: 0 to 1, then 2 to 1, so the second has to be
  // turned round. The polyline already in the output must be replaced, not added to.
  std::vector<Point3d> ends{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}};
  std::vector<std::vector<Point3d>> polylines{{{9, 9, 9}}};
  ASSERT_TRUE(cnSortSegmentArray(ends, polylines, 1e-6, nullptr));
  EXPECT_TRUE(ends.empty());
  ASSERT_EQ(1u, polylines.size());
  ASSERT_EQ(3u, polylines[0].size());
  // The middle point is x = 1 whichever end the line starts from, so the direction is left open.
  EXPECT_EQ(1.0, polylines[0][1].x);
}

// A grid of closed diamonds around every cell centre: many loops whose corners are shared ends.
TEST_F(ContourChainingTest, ManyLoopsEachComeBackClosed) {
  Segments segments;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      // Centres are 3 apart and corners reach out by 1, which leaves a gap of 1 between
      // neighbours. No diamonds touch, so 20 x 20 cells give exactly 400 loops.
      const double x = 3.0 * i, y = 3.0 * j;
      const Point3d e{x + 1, y, 0}, n{x, y + 1, 0}, w{x - 1, y, 0}, s{x, y - 1, 0};
      // Two edges start at s and two end at n, so no loop closes unless some edges are reversed.
      segments.insert(segments.end(), {{s, e}, {w, n}, {e, n}, {s, w}});
    }
  const std::vector<contourlooprec> lines = chain(segments);
  ASSERT_EQ(400u, lines.size());
  for (const contourlooprec& line : lines) {
    EXPECT_TRUE(line.closed);
    EXPECT_EQ(5u, line.points.size());
    expectFollowsSegments(line, segments);
  }
}

}  // namespace
