/*
 * Checks the global series store through its free functions and, for some calls, through the
 * database and curve objects behind them. Curves are passed around by integer id, and the store
 * outlives a single test, so the fixture empties it before and after each one. Emptying also
 * restarts the ids at 1, which lets tests expect literal ids. The tests make curves, run one
 * operation on them and read names, values or counts back by id. A missing curve shows up as a
 * special return value, not as an exception.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override {
    // IdsStartAtOneAndAreNeverReusedUntilCleared leaves indexed mode on after its loop, and SetUp
    // does not reset it, so it is switched off here for the tests that follow.
    xySetIndexed(false);
    xyDeleteAllSeries();
  }
  static int make(const std::vector<double>& x, const std::vector<double>& y, const std::string& name = "c",
                  const std::string& list = XY_NO_LIST) {
    return xyNewSeries(list, x, y, name);
  }
};

TEST_F(DatabaseTest, IdsStartAtOneAndAreNeverReusedUntilCleared) {
  int first = make({0}, {1});
  EXPECT_EQ(first, 1);
  int second = make({0}, {1});
  // The call takes its argument by reference and overwrites it with -1. Id 2 stays used up
  // although it was the highest, so the next curve gets 3.
  xyDeleteSeries(second);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(make({0}, {1}), 3);
  // Both lookup modes must give the same answers over the same curves. Switching does not restart
  // the count: the empty curve made in the first pass gets 4, the one in the second pass 5.
  for (bool indexed : {false, true}) {
    xySetIndexed(indexed);
    EXPECT_TRUE(xySeriesExists(first));
    EXPECT_FALSE(xySeriesExists(2));
    EXPECT_EQ(make({}, {}), indexed ? 5 : 4);
    EXPECT_TRUE(xySeriesExists(xyGetLastSeriesId()));
  }
  xyDeleteAllSeries();
  EXPECT_EQ(make({0}, {1}), 1);
}

TEST_F(DatabaseTest, InterpolationMergesBothXAndClampsTheFraction) {
  const int spring = make({0, 10, 20}, {0, 10, 20}, "Spring");
  const int summer = make({5, 10}, {100, 200}, "Summer");
  const int mid = xyInterpolateSeries(spring, summer, "L", 0.25);
  EXPECT_EQ(xyGetSeriesName(mid), "Interp--Spring(75.00%),Summer(25.00%)");
  std::vector<double> x, y;
  xyGetXValues(mid, x);
  xyGetYValues(mid, y);
  // The union of both x sequences in rising order; the shared x of 10 appears once.
  EXPECT_EQ(x, (std::vector<double>{0, 5, 10, 20}));
  // Beyond its own range each curve gives its end value.
  EXPECT_DOUBLE_EQ(y[0], 0.75 * 0 + 0.25 * 100);
  EXPECT_DOUBLE_EQ(y[3], 0.75 * 20 + 0.25 * 200);
  // Seen at x = 0, where spring gives 0 and summer's held end value is 100. A fraction below 0 or
  // a NaN counts as 0 and gives 0; a fraction of 3 counts as 1 and gives 100.
  const struct {
    double fraction;
    double y0;
  } clamps[] = {{-0.5, 0.0}, {std::nan(""), 0.0}, {3.0, 100.0}, {1.0, 100.0}};
  for (const auto& c : clamps) {
    std::vector<double> ys;
    xyGetYValues(xyInterpolateSeries(spring, summer, "L", c.fraction), ys);
    EXPECT_DOUBLE_EQ(ys[0], c.y0) << c.fraction;
  }
  // Neither the shortcut for two equal ids nor the failure on a missing curve may use up an id.
  const int before = xyGetLastSeriesId();
  EXPECT_EQ(xyInterpolateSeries(spring, spring, "L", 0.5), spring);
  EXPECT_EQ(xyInterpolateSeries(spring, 99, "L", 0.5), -1);
  EXPECT_EQ(xyGetLastSeriesId(), before);
}

TEST_F(DatabaseTest, InterpolatedNamesOfShortCurvesAndTowardsAConstant) {
  const int a = make({0}, {1}, "A name of 25 characters.");
  const int b = make({0}, {3}, "B");
  // The long name is cut to its first 17 characters plus three dots, 20 in all.
  EXPECT_EQ(xyGetSeriesName(xyInterpolateSeries(a, b, "L", 0.25)), "Interp--A name of 25 char...(75.00%),B(25.00%)");
  const int s = make({0, 1}, {0, 10}, "S");
  const int toConstant = xyInterpolateToConstant(s, 100, "L", 0.5);
  // The constant has no name, so nothing stands between the comma and its percentage. Point 1
  // mixes 10 and 100 evenly, which gives 55.
  EXPECT_EQ(xyGetSeriesName(toConstant), "Interp--S(50.00%),(50.00%)");
  EXPECT_DOUBLE_EQ(xyGetYValue(toConstant, 1), 55.0);
  EXPECT_EQ(xyInterpolateToConstant(99, 1, "L", 0.5), -1);
}

TEST_F(DatabaseTest, ZeroWidthSegmentsGiveTheLaterY) {
  const int jump = make({0, 10, 10, 20}, {0, 1, 5, 5});
  bool outside = true;
  std::vector<double> values;
  // An x that occurs twice returns the y of both points, in their order. The flag starts as true,
  // so the check after it proves that the call writes it.
  EXPECT_EQ(xyGetYValuesAtX(values, jump, 10, outside), (std::vector<double>{1, 5}));
  EXPECT_FALSE(outside);
  const int other = make({10}, {0});
  const int mid = xyInterpolateSeries(jump, other, "L", 0.0);
  // The merged x takes in the jump at 10, where a plain slope would divide by a width of 0.
  for (int i = 0; i < xyGetNumPoints(mid); ++i) EXPECT_TRUE(std::isfinite(xyGetYValue(mid, i)));
  const int flat = make({5, 5}, {1, 2});
  // From 0 to 5 the first y of 1 is held and from 5 to 10 the last y of 2, so the area is 5 + 10
  // and the average over 10 is 1.5. The first term adds nothing.
  EXPECT_EQ(xyGetAverage(flat, 0, 10, outside), 1.5 * 0 + (5 * 1 + 5 * 2) / 10.0);
  std::vector<double> at;
  xyGlobalDatabase().FindCurve(flat)->GetYAtXs({5.0}, at);
  EXPECT_EQ(at, (std::vector<double>{2.0}));
}

TEST_F(DatabaseTest, InsertGoesAfterEqualXAndPointEditsRespectTheirRange) {
  const int id = make({0, 5, 10}, {0, 1, 2});
  // The new point goes behind the existing one at x = 5, so the y values become 0, 1, 9, 2 and
  // index 1 keeps its old value.
  xyInsertPoint(id, 5, 9);
  EXPECT_EQ(xyGetYValue(id, 2), 9.0);
  EXPECT_EQ(xyGetYValue(id, 1), 1.0);
  const double value = 4;
  // With four points the last index is 3, so 4 is refused. The accepted edit then sets y[0] to 4,
  // which the scaling doubles to 8.
  EXPECT_FALSE(xySetYValue(id, 4, &value));
  EXPECT_TRUE(xySetYValue(id, 0, &value));
  xyScaleYValues(id, 2);
  EXPECT_EQ(xyGetYValue(id, 0), 8.0);
  CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(id);
  curve->DeleteSinglePoint(7);
  EXPECT_EQ(curve->NumPoints(), 4);
  double x = 1, y = 1;
  // Index -1 succeeds and yields zeros, not the first point, whose x and y now add up to 8. Index
  // 4, one past the end, fails.
  EXPECT_TRUE(xyGetPoint(id, -1, &x, &y));
  EXPECT_EQ(x + y, 0.0);
  EXPECT_FALSE(xyGetPoint(id, 4, &x, &y));
  EXPECT_FALSE(xyGetPoint(99, 0, &x, &y));
}

TEST_F(DatabaseTest, AverageOverIntervals) {
  const int line = make({0, 10}, {0, 10});
  // The end values count for the part of an interval beyond the curve: -10..10 has area 0 + 50
  // over 20, which is 2.5, and 0..20 has 50 + 100 over 20, which is 7.5. An interval of no width
  // gives the value at that x. The flag is set as soon as a part lies outside.
  const struct {
    double t1, t2, average;
    bool outside;
  } cases[] = {
      {2, 4, 3, false}, {-10, 0, 0, true}, {20, 30, 10, true}, {5, 5, 5, false}, {-10, 10, 2.5, true}, {0, 20, 7.5, true},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of what is expected, so a call that leaves the flag alone fails the
    // test.
    bool outside = !c.outside;
    EXPECT_DOUBLE_EQ(xyGetAverage(line, c.t1, c.t2, outside), c.average) << c.t1 << ".." << c.t2;
    EXPECT_EQ(outside, c.outside) << c.t1 << ".." << c.t2;
  }
  bool outside = false;
  EXPECT_EQ(xyGetAverage(99, 0, 1, outside), -1.0);
  EXPECT_TRUE(outside);
}

TEST_F(DatabaseTest, UniqueAdditionFindsAnEqualCurveOfTheList) {
  const int existing = make({0, 1}, {100, 200}, "K", "L");
  const double x[] = {0, 1};
  // A difference of 0.005 at 100 still counts as equal, one of 1 does not. The name must match
  // too.
  const double close[] = {100.005, 200};
  const double far[] = {101, 200};
  bool added = true;
  EXPECT_EQ(xyAddUniqueSeries("L", x, close, 2, "K", 3, &added), existing);
  EXPECT_FALSE(added);
  // One curve is left while the last id is 2: the rejected candidate used up an id before it was
  // dropped.
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), xyGetLastSeriesId() - 1);
  EXPECT_NE(xyAddUniqueSeries("L", x, close, 2, "other", 3, &added), existing);
  EXPECT_TRUE(added);
  EXPECT_NE(xyAddUniqueSeries("L", x, far, 2, "K", 3, &added), existing);
  EXPECT_EQ(xyAddUniqueSeries("L", x, close, 0, "K", 3, &added), -1);
  // Near zero a single point compares absolutely.
  const int single = make({0.00005}, {3}, "s", "P");
  // Both x and y are 0.00005 away from the stored point, which is close enough; the y of 3.1 below
  // is not.
  const double px[] = {0.0}, py[] = {3.00005};
  EXPECT_EQ(xyAddUniqueSeries("P", px, py, 1, "s", 0, &added), single);
  const double qy[] = {3.1};
  EXPECT_NE(xyAddUniqueSeries("P", px, qy, 1, "s", 0, &added), single);
  EXPECT_TRUE(added);
  EXPECT_EQ(xyCopySeriesToList("L", existing, true), existing);
}

TEST_F(DatabaseTest, CombinationWeighsTheCurvesOnTheUnionOfTheirX) {
  const int a = make({0, 10}, {0, 10});
  const int b = make({5}, {1});
  // The weights are applied as given, without dividing by their sum. The second curve is 1
  // everywhere, so at x = 5 the result is 2 * 5 + 1 = 11.
  const int sum = xyCombineSeries({a, b}, {2, 1}, "L");
  EXPECT_EQ(xyGetSeriesName(sum), "Interp.");
  std::vector<double> y;
  xyGetYValues(sum, y);
  EXPECT_EQ(y, (std::vector<double>{1, 11, 21}));
  // A list that names a single curve throughout returns that curve, whatever the weights.
  EXPECT_EQ(xyCombineSeries({a, a}, {1, 2}, "L"), a);
  EXPECT_EQ(xyCombineSeries({a, b}, {1}, "L"), -1);
  EXPECT_EQ(xyCombineSeries({a, 99}, {1, 1}, "L"), -1);
  EXPECT_EQ(xyCombineSeries({}, {}, "L"), -1);
}

TEST_F(DatabaseTest, DeletionByListMarkAndFileId) {
  const int kept = make({0}, {0}, "a", "L");
  make({0}, {0}, "b", "M");
  xyDeleteSeriesInList("M");
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  const int marked = make({0}, {0});
  xySetSeriesFlags(marked, XY_WRITE_WITH_FILE, 1);
  // With 0 the curves without the mark go, here the one kept in list L; with 8 the marked ones go.
  xyDeleteMarkedSeries(0);
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  EXPECT_TRUE(xySeriesExists(marked));
  xyDeleteMarkedSeries(8);
  EXPECT_FALSE(xySeriesExists(marked));
  EXPECT_FALSE(xySeriesExists(kept));
  const int claimed = make({0}, {0});
  xySetFileId(make({0}, {0}), 7);
  // The curve given file id 7 is removed, while the one whose file id was never set stays.
  xyPurgeSeries(0);
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  EXPECT_TRUE(xySeriesExists(claimed));
}

TEST_F(DatabaseTest, AssignCopiesDeeplyAndSortingKeepsIds) {
  const int b = make({1}, {2}, "beta", "L");
  const int a = make({3}, {4}, "Alpha", "L");
  xySetFileId(a, 12);
  CTimeSeriesDatabase copy;
  copy.Assign(xyGlobalDatabase());
  // Renaming the source after the assignment shows that the copy holds its own curves.
  xySetSeriesName(a, "changed");
  EXPECT_EQ(copy.FindCurve(a)->name, "Alpha");
  EXPECT_EQ(copy.FindCurve(a)->fileId, 12);
  EXPECT_EQ(copy.LastId(), xyGetLastSeriesId());
  copy.SortByName();
  std::vector<int> ids;
  copy.GetCrvsInList("L", ids);
  EXPECT_EQ(ids, (std::vector<int>{a, b}));
  // List names are matched by case. The call still returns true, and it empties the vector instead
  // of leaving the two earlier ids in it.
  EXPECT_TRUE(copy.GetCrvsInList("l", ids));
  EXPECT_TRUE(ids.empty());
}

}  // namespace
