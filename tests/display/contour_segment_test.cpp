/*
 * Checks how a triangle with a value at each corner is cut by one contour value, and how the first
 * contour value inside a range is looked up in a list. Both tests walk a table of cases, calling
 * the double version first and then the float version with the same inputs. The points, index and
 * entry are compared only where a case expects something to be found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/contour/ContourList.h"
#include "display/contour/TriangleContourSegment.h"

namespace {

// The corners also differ in z (0, 1 and 2), so ends interpolated in x and y alone would fail.
const Point3d kP1{0, 0, 0}, kP2{10, 0, 1}, kP3{0, 10, 2};

Point3d mid(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

void expectPoint(const Point3d& expected, const Point3d& actual) {
  EXPECT_DOUBLE_EQ(expected.x, actual.x);
  EXPECT_DOUBLE_EQ(expected.y, actual.y);
  EXPECT_DOUBLE_EQ(expected.z, actual.z);
}

struct SegmentCase {
  const char* name;
  double f1, f2, f3, c;
  bool found;
  Point3d start, end;
};

TEST(TriangleContourSegment, CornersOnTheContourAndEdgeCrossings) {
  // With corner values 0, 10, 10 and contour 5, the crossing lies at (5 - 0) / (10 - 0) = 0.5 of
  // edges 1-2 and 1-3, hence the midpoints. Edges cut in their interior all run between 0 and 10
  // here. The last case is off by 1e-7, inside the 1e-6 tolerance, so it must snap to the corner.
  const SegmentCase cases[] = {
      {"crosses edges 1-2 and 1-3", 0, 10, 10, 5, true, mid(kP1, kP2), mid(kP1, kP3)},
      {"from corner 1 to edge 2-3", 5, 10, 0, 5, true, kP1, mid(kP2, kP3)},
      {"along edge 1-2", 5, 5, 9, 5, true, kP1, kP2},
      {"along edge 2-3", 9, 5, 5, 5, true, kP2, kP3},
      {"only touches corner 1", 5, 7, 9, 5, false, {}, {}},
      {"crosses edges 1-2 and 2-3", 0, 10, 0, 5, true, mid(kP1, kP2), mid(kP2, kP3)},
      {"crosses edges 1-3 and 2-3", 0, 0, 10, 5, true, mid(kP1, kP3), mid(kP2, kP3)},
      {"from corner 3 to edge 1-2", 0, 10, 5, 5, true, kP3, mid(kP1, kP2)},
      {"from corner 2 to edge 1-3", 0, 5, 10, 5, true, kP2, mid(kP1, kP3)},
      {"within the tolerance of corner 1", 5.0000001, 10, 0, 5, true, kP1, mid(kP2, kP3)},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Point3d start, end;
    ASSERT_EQ(c.found, cnGetTriangleContourSegment(kP1, kP2, kP3, c.f1, c.f2, c.f3, c.c, start, end, 1e-6));
    if (!c.found) continue;
    // The order of the two ends is part of the result: swapped ends would fail.
    expectPoint(c.start, start);
    expectPoint(c.end, end);
    Point3d fs, fe;
    ASSERT_TRUE(cnGetTriangleContourSegmentFloat(kP1, kP2, kP3, float(c.f1), float(c.f2), float(c.f3), float(c.c), fs,
                                                 fe, 1e-6f));
    EXPECT_NEAR(c.start.x, fs.x, 1e-5);
    EXPECT_NEAR(c.end.y, fe.y, 1e-5);
  }
}

contourlistrec listOf(const std::vector<double>& values) {
  contourlistrec list;
  for (double v : values) list.values.push_back({v, {}});
  return list;
}

TEST(TriangleContourSegment, FirstContourValueOfARange) {
  struct Case {
    double lo, hi;
    bool found;
    int index;
  } cases[] = {{2.5, 3.5, true, 2}, {4.5, 5, false, 0}, {0, 0.5, false, 0},  {0, 1.5, true, 0},
               {1, 1.5, true, 0},   {3, 3.2, true, 2},  {3.9999999999, 9, true, 3}, {1.2, 1.8, false, 0}};
  // The index counts from 0, so 2.5..3.5 finds the value 3 at index 2. A bound equal to a value
  // counts as inside: 1..1.5 finds index 0.
  contourlistrec list = listOf({1, 2, 3, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    contourvalueentry* entry = nullptr;
    int index = -1;
    ASSERT_EQ(c.found, cnFindFirstContourValue(c.lo, c.hi, &list, &entry, 1e-6, &index));
    if (c.found) {
      EXPECT_EQ(c.index, index);
      // The entry must point into the list itself, not at a copy.
      EXPECT_EQ(&list.values[c.index], entry);
    }
    // A null index pointer is allowed when the caller needs only the entry.
    EXPECT_EQ(c.found, cnFindFirstContourValueFloat(float(c.lo), float(c.hi), &list, &entry, 1e-6f, nullptr));
  }
  contourvalueentry* entry = nullptr;
  contourlistrec empty;
  // An empty list and a null list both give a plain "not found".
  EXPECT_FALSE(cnFindFirstContourValue(0, 10, &empty, &entry, 1e-6, nullptr));
  EXPECT_FALSE(cnFindFirstContourValue(0, 10, nullptr, &entry, 1e-6, nullptr));
}

}  // namespace
