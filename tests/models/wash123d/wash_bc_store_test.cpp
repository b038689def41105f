// The WASH123D boundary-condition store: kinds by number, a kind beyond the array refused, and a total
// rate's series spread over n nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "models/wash123d/WashBcStore.h"
#include "plots/series/XYSeries.h"

namespace {

// A store has no kinds until Reset gives it their number, so even a valid kind throws before that.
// Afterwards the number itself, kWs2DKinds, is already out of range.
TEST(WashBcStoreTest, KindsKeepTheirEntriesInOrderAndAKindBeyondTheArrayIsRefused) {
  EWsBcKinds<EWs2DBcEntry> kinds;
  EXPECT_EQ(kinds.KindCount(), 0u) << "a pass that did not run leaves no kinds at all";
  EXPECT_THROW(kinds.Entries(WS2D_RAINFALL), std::out_of_range);
  kinds.Reset(kWs2DKinds);
  EWs2DBcEntry entry;
  // The ids go in descending, so a store that sorted them would fail. One entry object is changed
  // and appended twice, which works because the store keeps copies.
  for (int id : {3, 1}) {
    entry.id = id;
    kinds.Append(WS2D_STAGE, entry);
  }
  ASSERT_EQ(kinds.Entries(WS2D_STAGE).size(), 2u);
  EXPECT_EQ(kinds.Entries(WS2D_STAGE)[0].id, 3);
  EXPECT_EQ(kinds.Entries(WS2D_STAGE)[1].curveId, -1) << "a constant until a series is named";
  EXPECT_THROW(kinds.Append(kWs2DKinds, entry), std::out_of_range);
}

TEST(WashBcStoreTest, SplittingACurveScalesItsValuesByOneOverTheCount) {
  xyDeleteAllSeries();
  const int rate = xyNewSeries("other", {1.0, 2.0, 4.0}, {8.0, -4.0, 2.0}, "rate");
  // Only y is divided: a count of 4 turns 8, -4, 2 into 2, -1, 0.5, while the x values stay.
  const struct {
    double count;
    std::vector<double> y;
  } cases[] = {{1.0, {8.0, -4.0, 2.0}}, {4.0, {2.0, -1.0, 0.5}}};
  for (const auto& c : cases) {
    // Even a count of 1 makes a new series, and it goes to the curve list although its source is
    // in "other".
    const int split = fmWashSplitCurve(rate, c.count);
    ASSERT_NE(split, rate) << c.count;
    std::vector<double> x, y;
    xyGetXValues(split, x);
    xyGetYValues(split, y);
    EXPECT_EQ(x, (std::vector<double>{1.0, 2.0, 4.0})) << c.count;
    ASSERT_EQ(y.size(), c.y.size()) << c.count;
    for (std::size_t i = 0; i < y.size(); ++i) EXPECT_DOUBLE_EQ(y[i], c.y[i]) << c.count;
    std::vector<int> inList;
    xyGetSeriesInList(kWsBcCurveList, inList);
    EXPECT_NE(std::find(inList.begin(), inList.end(), split), inList.end()) << "in \"WASH123D BC Curve\"";
  }
  // An unknown series gives -1.
  EXPECT_EQ(fmWashSplitCurve(9999, 2.0), -1);
  xyDeleteAllSeries();
}

}  // namespace
