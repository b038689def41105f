// The IFACE rows of selected cells: the kinds in their order (a well before a river of the same
// cell), cells outside the selection left out, and the values written back where they were read.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modpath/data/IfaceRows.h"

namespace {

constexpr int kRiver = 0, kIfaceRowsWell = 3;

class IfaceRowsTest : public ModflowFixture {};

TEST_F(IfaceRowsTest, RowsFollowTheKindsAndWriteBack) {
  newSimulation(3, 1, 1);
  const BcCellSeries rates = {{-1.0}, {-2.0}};
  const BcCellSeries river = {{5.0}, {1.0}, {0.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kRiver, {2}, {""}, {"r"}, {1.0}, {3}, &river));
  ASSERT_TRUE(mfModelData()->AddBcCells(kIfaceRowsWell, {2, 3}, {"", ""}, {"w", "v"}, {1.0, 1.0}, {0, -1}, &rates));
  std::vector<mpIfaceRow> rows = mpGetIfaceRows({2});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].type, "Well");
  EXPECT_EQ(rows[0].option, "B");
  EXPECT_EQ(rows[1].type, "River");
  EXPECT_EQ(rows[1].option, "C");
  EXPECT_EQ(rows[1].iface, 3);

  rows[0].option = "C", rows[0].iface = 6;
  rows[1].option = "A";
  mpSetIfaceRows({2}, rows);
  std::vector<int> wells, rivers;
  ASSERT_TRUE(mfModelData()->GetBcIfaces(kIfaceRowsWell, &wells));
  ASSERT_TRUE(mfModelData()->GetBcIfaces(kRiver, &rivers));
  EXPECT_EQ(wells, (std::vector<int>{6, -1}));
  EXPECT_EQ(rivers, (std::vector<int>{-1}));
  EXPECT_TRUE(mpGetIfaceRows({}).empty());
}

}  // namespace
