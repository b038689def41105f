/*
 * Checks the summary of all solids by catching the rows that would appear on the property sheet.
 * Boxes of known height are added, the command is run, and the caption, count and elevation range
 * are compared. Without solids the sheet must not open and a single warning takes its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/properties/PropertyItem.h"
#include "geom/solid/items/SolidStatistics.h"
#include "geom/solid/records/SolidFixture.h"

namespace {

class SolidStatisticsTest : public SolidTest {
 protected:
  void TearDown() override {
    seSetPropertySheetRunner({});
    SolidTest::TearDown();
  }

  // The box is 10 by 10 in plan and stands on the given corner. The measures are updated after the
  // list is set, since they are computed from it.
  static void addBox(const Point3d& corner, double height) {
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidTriList(solid, sgTestBox(corner, 10.0, 10.0, height));
    soUpdateSolidMeasures(solid);
  }
};

// The elevations start from the far ends of the number line, so solids wholly below zero keep a
// negative top.
TEST_F(SolidStatisticsTest, TheSummaryCountsTheSolidsAndSpansTheirElevationsBelowZero) {
  // The boxes span -30 to -20 and -12 to -5, so the highest top is -5 and the lowest bottom is
  // -30.
  addBox({0.0, 0.0, -30.0}, 10.0);
  addBox({50.0, 0.0, -12.0}, 7.0);
  std::vector<PropertyItem> shown;
  std::string caption;
  // Rows and title are copied out so that they can be checked after the command has returned.
  seSetPropertySheetRunner([&](std::vector<PropertyItem>& rows, const std::string& title) {
    shown = rows;
    caption = title;
    return true;
  });
  dpShowSolidStatistics();
  EXPECT_EQ(caption, "Properties");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].label, "Number Solids:");
  EXPECT_EQ(shown[0].intValue, 2);
  EXPECT_EQ(shown[1].label, "Maximum elevation:");
  EXPECT_DOUBLE_EQ(shown[1].realValue, -5.0);
  EXPECT_EQ(shown[2].label, "Minimum elevation:");
  EXPECT_DOUBLE_EQ(shown[2].realValue, -30.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SolidStatisticsTest, WithoutSolidsOnlyTheWarningIsShown) {
  bool sheetShown = false;
  // The assignment records the call and also supplies the true that accepts the sheet.
  seSetPropertySheetRunner([&](std::vector<PropertyItem>&, const std::string&) { return sheetShown = true; });
  dpShowSolidStatistics();
  EXPECT_FALSE(sheetShown);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There is no solid data.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
}

}  // namespace
