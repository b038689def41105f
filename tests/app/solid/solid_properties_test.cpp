/*
 * Edits a solid's material and layers through property rows, with a runner function standing in
 * for the property sheet on screen. The runner receives the rows, may change them, and returns
 * true to accept or false to cancel. Accepted rows are checked and written back to the solid, and
 * a refused layer pair brings the sheet up again. The last test reaches the same sheet through the
 * edit command of the current tool.
 */
#include <gtest/gtest.h>

#include "app/solid/SolidCommands.h"
#include "app/solid/SolidPrimitives.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/tools/EditCommands.h"
#include "geom/solid/records/SolidSelection.h"
#include "core/properties/PropertyItem.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/items/SolidProperties.h"
#include "geom/solid/records/SolidFixture.h"

namespace {

// Positions in the row list from soGetSolidPropertyRows. They must follow its order, since the
// tests change rows by index.
enum { ROW_MATERIAL = 1, ROW_BEGIN = 2, ROW_END = 3 };

class SolidPropertiesTest : public SolidTest {
 protected:
  // The runners capture local variables of a test by reference, so the runner is removed before
  // the next test can call it.
  void TearDown() override {
    seSetPropertySheetRunner({});
    SolidTest::TearDown();
  }
};

TEST_F(SolidPropertiesTest, AnEndLayerAboveTheBeginWarnsAndShowsTheEnteredValuesAgain) {
  solidrec* solid = spAddPrimitiveSolid("box", spBuildCubeList({}));
  std::vector<std::vector<PropertyItem>> shown;
  // The first sheet accepts begin 3 and end 2, which is refused. The second must open with 3 and 2
  // still in place, and changing the end to 4 makes the pair valid.
  seSetPropertySheetRunner([&shown](std::vector<PropertyItem>& rows, const std::string&) {
    shown.push_back(rows);
    if (shown.size() == 1) {
      rows[ROW_BEGIN].intValue = 3;
      rows[ROW_END].intValue = 2;
      return true;
    }
    if (shown.size() == 2) {
      rows[ROW_END].intValue = 4;
      return true;
    }
    // A third sheet would be cancelled, so a wrong repeat ends the edit and shows up in the count
    // below instead of looping.
    return false;
  });
  soEditSolidProperties(solid);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1][ROW_BEGIN].intValue, 3);
  EXPECT_EQ(shown[1][ROW_END].intValue, 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The \"End layer\" can not be less than the \"Begin layer\". Please adjust the layer assignments.");
  EXPECT_EQ(solid->beginLayer, 3);
  EXPECT_EQ(solid->endLayer, 4);
  EXPECT_EQ(shown[0].back().label, "Volume:");
  EXPECT_NEAR(shown[0].back().realValue, 1e6, 1e-6);
}

TEST_F(SolidPropertiesTest, AMaterialOutsideTheListIsKept) {
  solidrec* solid = spAddPrimitiveSolid("box", spBuildCubeList({}));
  mlEnsureMaterial(2);
  solid->material = 987;
  std::vector<PropertyItem> rows = soGetSolidPropertyRows(*solid);
  // The row holds a position in the material list, not an id. Id 987 has no position, so even a
  // changed row leaves it alone, whereas a solid with the first listed material moves to the id at
  // position 1.
  rows[ROW_MATERIAL].intValue = 1;
  soApplySolidPropertyRows(*solid, rows);
  EXPECT_EQ(solid->material, 987);
  solid->material = mlGetMaterialId(0);
  rows = soGetSolidPropertyRows(*solid);
  rows[ROW_MATERIAL].intValue = 1;
  soApplySolidPropertyRows(*solid, rows);
  EXPECT_EQ(solid->material, mlGetMaterialId(1));
}

}  // namespace

namespace {

// Properties... under Select Solids: nothing with none selected, the sheet of one, a warning for two.
TEST_F(SolidPropertiesTest, SelectSolidsOpensTheOneSelectedSolid) {
  soInstallSolidCommands({});
  tnSetCurrentTool(kToolSelectSolids);
  int sheets = 0;
  // Counts the call, then cancels. The command still returns true below, because it reports that
  // it handled the request and not that something changed.
  seSetPropertySheetRunner([&sheets](std::vector<PropertyItem>&, const std::string&) { return ++sheets, false; });
  EXPECT_FALSE(gnEditSelectionAttributes(false));
  EXPECT_TRUE(ui.messages.empty());
  solidrec* first = spAddPrimitiveSolid("a", spBuildCubeList({}));
  solidrec* second = spAddPrimitiveSolid("b", spBuildCubeList({}));
  seInsertSolidIntoSelectedSolids(first, false);
  EXPECT_TRUE(gnEditSelectionAttributes(false));
  EXPECT_EQ(sheets, 1);
  seInsertSolidIntoSelectedSolids(second, false);
  gnEditSelectionAttributes(false);
  EXPECT_EQ(sheets, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must select only one solid to change the properties");
  // The selection and the current tool are shared state, so both are cleared for the tests that
  // follow.
  seClearSelectedSolids(false);
  tnSetCurrentTool(0);
}

}  // namespace
