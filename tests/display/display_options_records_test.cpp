// The records behind the display options dialog: the drawing grid and GIS symbology in the display
// settings, the image settings, and the general display record handed to the view.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/settings/SettingsStore.h"
#include "core/view/BackgroundGrid.h"
#include "core/view/ViewRecord.h"
#include "display/GeneralDisplay.h"
#include "display/GisDisplayOptions.h"
#include "display/ImageSettings.h"
#include "wingui/draw/AxisTriad.h"

namespace {

// The exchange functions tested here take a mode: 0 reads from the settings table, 1 writes and 2
// restores the defaults. The general record, the view and the background grid each hold their own
// state, and the tests check which of them a given mode changes.
class DisplayOptionsRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stClearSettings();
    maResetViewRecord();
    dpResetGeneralDisplay();
    dpExchangeGisDisplayOptions(2);
    dpSetImageLink({});
  }
  void TearDown() override {
    stClearSettings();
    // An image link holds functions that refer to locals of a test body, so one left by a test
    // that ended early must not survive it.
    dpSetImageLink({});
    maResetViewRecord();
    drResetAxisTriad();
    ResetBackgroundGrid();
  }
  // Writes with the exchange in mode 1 to a text export, then reads the file into the table.
  std::string saveAndRead(void (*exchange)(int)) {
    // One file per test: ctest runs the tests of this program side by side.
    const std::string path = ::testing::TempDir() + "/display-options-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // Non-fatal checks, since a function that returns a string cannot use the fatal ones.
    EXPECT_TRUE(stOpenTextExport(path));
    exchange(1);
    // Closing comes before reading, so the whole export is on disk.
    stCloseSettings();
    EXPECT_TRUE(stReadSettingsFile(path));
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::string value(const std::string& section, const std::string& key) {
    std::string text;
    stReadValue(section, key, text, 0);
    return text;
  }
};

TEST_F(DisplayOptionsRecordsTest, DrawingGridResetLeavesTheViewsSnapUntilTheNextRead) {
  // Snap is held twice, in the view and in the general record. The values 1 and 2.5 differ from
  // the defaults 0 and 0.1, so it shows which of the two a reset has changed.
  maSetSnap(1, 2.5);
  dpGetGeneralDisplay().gridLine.SetOn(1);
  dpExchangeDrawingGridOptions(2);
  EXPECT_EQ(dpGetGeneralDisplay().snap, 0);
  EXPECT_DOUBLE_EQ(dpGetGeneralDisplay().gridSpacing, 0.1);
  EXPECT_EQ(dpGetGeneralDisplay().gridLine.IsOn(), 0);
  unsigned char on = 0;
  double spacing = 0;
  maGetSnapSettings(&on, &spacing);
  EXPECT_EQ(on, 1);
  EXPECT_DOUBLE_EQ(spacing, 2.5);

  // A read without the section keeps the defaults and hands them to the view.
  dpExchangeDrawingGridOptions(0);
  maGetSnapSettings(&on, &spacing);
  EXPECT_EQ(on, 0);
  EXPECT_DOUBLE_EQ(spacing, 0.1);
  EXPECT_EQ(dpGetGeneralDisplay().lineSpacingIncrement, 5);
  EXPECT_EQ(dpGetGeneralDisplay().pointSpacingIncrement, 1);
  EXPECT_EQ(dpGetGeneralDisplay().gridLine.style, 1);
}

// A new project resets the options: the grid they had switched on leaves the screen with them,
// while the view keeps snapping until the next read.
TEST_F(DisplayOptionsRecordsTest, DrawingGridResetTakesTheShownGridAway) {
  // A reference to the shared record, so the reset below acts on the very values that were
  // applied.
  generaldisplayrec& rec = dpGetGeneralDisplay();
  rec.snap = 1;
  rec.gridSpacing = 2.5;
  rec.gridLine.SetOn(1);
  rec.gridPoint.SetOn(1);
  rec.lineSpacingIncrement = 3;
  // Passes the record on to the view and the background grid; changing the record's fields alone
  // shows nothing on screen.
  dpApplyGeneralDisplay(rec);
  ASSERT_TRUE(IsBackgroundGridShown());

  dpExchangeDrawingGridOptions(2);
  EXPECT_FALSE(IsBackgroundGridShown());
  EXPECT_FALSE(GetBackgroundGridOptions().linesOn || GetBackgroundGridOptions().pointsOn);
  // Back from the 3 applied above to the default 5, so the grid's own options are reset and not
  // just hidden.
  EXPECT_EQ(GetBackgroundGridOptions().lineMultiple, 5);
  unsigned char on = 0;
  double spacing = 0;
  maGetSnapSettings(&on, &spacing);
  EXPECT_EQ(on, 1);
  EXPECT_DOUBLE_EQ(spacing, 2.5);
}

TEST_F(DisplayOptionsRecordsTest, DrawingGridWritesTheViewsSnapAndReadsItBack) {
  // Only the view gets the spacing 4.0, not the record. Finding 4.0 in the file therefore proves
  // that writing takes the snap from the view.
  maSetSnap(1, 4.0);
  generaldisplayrec& rec = dpGetGeneralDisplay();
  rec.gridPoint.SetAll(1, 0x00112233, 3);
  rec.lineSpacingIncrement = 7;
  saveAndRead(dpExchangeDrawingGridOptions);
  // Compared as a number, so the count of decimals written does not matter.
  EXPECT_DOUBLE_EQ(std::stod(value("Drawing Grid Options", "Grid Spacing")), 4.0);
  EXPECT_EQ(value("Drawing Grid Options", "Snap To Grid"), "1");
  EXPECT_EQ(value("Drawing Grid Options", "Display Grid Point"), "1");

  // Changes both the view and the record, so the values checked below can only have come from the
  // table.
  maSetSnap(0, 1.0);
  dpResetGeneralDisplay();
  dpExchangeDrawingGridOptions(0);
  EXPECT_EQ(rec.gridPoint.radius, 3);
  // The mask drops the top byte, which is no part of the saved colour.
  EXPECT_EQ(rec.gridPoint.GetColorRef() & 0xFFFFFF, 0x112233u);
  EXPECT_EQ(rec.lineSpacingIncrement, 7);
  unsigned char on = 0;
  double spacing = 0;
  maGetSnapSettings(&on, &spacing);
  EXPECT_EQ(on, 1);
  EXPECT_DOUBLE_EQ(spacing, 4.0);
  // A read also hands the options on to the background grid, with no separate apply.
  EXPECT_TRUE(GetBackgroundGridOptions().pointsOn);
}

TEST_F(DisplayOptionsRecordsTest, GisSymbologyDefaultsAndRoundTrip) {
  const gisdisplayrec defaults;
  EXPECT_EQ(defaults.points.radius, 3);
  EXPECT_EQ(defaults.lines.width, 2);
  EXPECT_EQ(defaults.polygons.style, 0);
  EXPECT_EQ(defaults.selection.blue, 255);

  gisdisplayrec& options = dpGetGisDisplayOptions();
  options.lines.SetAll(0, 0x00ABCDEF, 5, 2);
  options.selection.red = 200;
  saveAndRead(dpExchangeGisDisplayOptions);
  // A colour is saved as decimal red, green and blue: 200 was set above, while 0 and 255 are the
  // defaults.
  EXPECT_EQ(value("GIS Display Options", "GIS Selection Color"), "200 0 255");
  // The reset in between makes sure that the last read, and not leftover state, brings back 0, 5
  // and 200.
  dpExchangeGisDisplayOptions(2);
  EXPECT_EQ(options.lines, defaults.lines);
  dpExchangeGisDisplayOptions(0);
  EXPECT_EQ(options.lines.IsOn(), 0);
  EXPECT_EQ(options.lines.width, 5);
  EXPECT_EQ(options.selection.red, 200);
}

TEST_F(DisplayOptionsRecordsTest, ImageSettingsSaveMarkersAndLoadOnlyTheTransparency) {
  double transparency = 0.4;
  int sets = 0;
  // The link supplies, in order, a getter and a setter for the transparency and a test for whether
  // an image is available. The exchange reaches the image only through these.
  dpSetImageLink({[&] { return transparency; }, [&](double t) { transparency = t, ++sets; }, [] { return true; }});
  EXPECT_TRUE(dpTextureImageAvailable());
  saveAndRead(dpExchangeImageSettings);
  EXPECT_EQ(value("Images", "Texture Mapping"), "1");
  EXPECT_EQ(value("Images", "Texture Map"), "1");
  // The key has to match the written one letter for letter, or the lookup misses it.
  EXPECT_DOUBLE_EQ(std::stod(value("Images", "Ttansparency")), 0.4);

  // The reset goes through the setter and brings 0.4 down to 0, so the following read has
  // something to restore.
  dpExchangeImageSettings(2);
  EXPECT_EQ(transparency, 0.0);
  dpExchangeImageSettings(0);
  EXPECT_DOUBLE_EQ(transparency, 0.4);

  // With an empty link there is nothing to ask, and the answer must be no image.
  dpSetImageLink({});
  EXPECT_FALSE(dpTextureImageAvailable());
}

TEST_F(DisplayOptionsRecordsTest, ApplyingTheGeneralRecordSetsViewGridAndTriad) {
  generaldisplayrec rec;
  dpFillGeneralDisplayFromView(rec);
  EXPECT_DOUBLE_EQ(rec.zMagnification, 1.0);
  rec.zMagnification = 3.0;
  rec.snap = 1;
  rec.gridSpacing = 0.5;
  rec.gridLine.SetOn(1);
  rec.triad.SetOn(0);
  rec.triadSize = 80;
  // Takes the record by reference and marks in it that the grid is shown, so rec itself changes
  // here.
  dpApplyGeneralDisplay(rec);
  EXPECT_EQ(rec.gridShown, 1);
  EXPECT_TRUE(IsBackgroundGridShown());
  EXPECT_DOUBLE_EQ(maGetZMagnification(), 3.0);
  EXPECT_EQ(drGetAxisTriad().shown, 0);
  EXPECT_EQ(drGetAxisTriad().width, 80);

  // A fresh record filled from the view shows that the values arrived there and can be fetched
  // back.
  generaldisplayrec again;
  dpFillGeneralDisplayFromView(again);
  EXPECT_EQ(again.snap, 1);
  EXPECT_DOUBLE_EQ(again.gridSpacing, 0.5);
  EXPECT_EQ(again.triadSize, 80);
  // The shown flag belongs to the applied record and is not copied.
  generaldisplayrec copy;
  // Assignment copies the options but leaves the target's own shown flag, here still 0.
  copy = rec;
  EXPECT_EQ(copy.gridShown, 0);
}

}  // namespace
