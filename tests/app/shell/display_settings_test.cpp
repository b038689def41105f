/*
 * Drives the display settings through LoadDefaults in its three modes: 2 restores defaults, 1
 * writes a file and 0 reads one. The round-trip tests set unusual values, write them, restore the
 * defaults and then read the file, so a value that survives must have been stored. Other tests
 * read small hand-written files to check how old or incomplete input is corrected. The settings
 * live in global drawing, view and contour state, which the fixture resets around the tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/shell/DisplaySettings.h"
#include "app/shell/ProgramSettingsHost.h"
#include "core/prefs/PrefsFixture.h"
#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsExchange.h"
#include "core/drawing/DispAtt.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"

namespace {

// The program's settings loader with a current window of 400 x 200 pixels (the view needs a size).
class DisplaySettingsTest : public PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    drResetDrawState();
    drResetAxisTriad();
    drResetLighting();
    maResetViewRecord();
    record.width = 400;
    record.height = 200;
    // The draw state holds a plain pointer to the fixture's record, so TearDown resets that state
    // before the record is destroyed. The pointer is set after drResetDrawState so that the reset
    // cannot undo it.
    drState().current = &record;
    shInstallSettingsHost();
  }
  void TearDown() override {
    SetSettingsLoaderHost(nullptr);
    SetSettingsGroupExchange(SettingsGroup::DisplaySettings, {});
    drResetDrawState();
    cnResetContourOptions();
    PrefsFixture::TearDown();
  }
  static drColor background() {
    drColor color;
    drGetBackgroundColor(&color);
    return color;
  }
  drDrawingRecord record;
};

TEST_F(DisplaySettingsTest, DefaultsGiveAGreyBackgroundAndAShownTriadOfLength50) {
  // Black background and a hidden triad of size 20 differ from the defaults, so the checks below
  // pass only if the defaults are really applied.
  drSetBackgroundColorRGB(0, -1, -1);
  drSetAxisTriad(0, 5, 5, 20, 20, 0x0000FF);
  LoadDefaults(2, "", -1);
  drColor grey;
  drGetStandardColor(18, &grey);
  EXPECT_EQ(background().red, grey.red);
  EXPECT_EQ(background().green, grey.green);
  EXPECT_EQ(background().blue, grey.blue);
  EXPECT_NE(grey.red, 0) << "standard colour 18 is not black";
  const drAxisTriad triad = drGetAxisTriad();
  EXPECT_EQ(triad.shown, 1);
  EXPECT_EQ(triad.width, 50);
  EXPECT_EQ(triad.height, 50);
}

TEST_F(DisplaySettingsTest, DefaultsDrawTheEditingLinesInStandardColour18) {
  dpGetEditLineAtt().SetAll(0, 0x0000FF, 5, 1);
  LoadDefaults(2, "", -1);
  const EDispAttLine& edit = dpGetEditLineAtt();
  drColor grey;
  drGetStandardColor(18, &grey);
  EXPECT_EQ(edit.IsOn(), 1);
  // Only the low 24 bits hold the colour here; the mask keeps a difference in the top byte from
  // failing the comparison.
  EXPECT_EQ(edit.GetColorRef() & 0xFFFFFF, drColorToRGB(grey) & 0xFFFFFF);
  EXPECT_EQ(edit.width, 1);
  EXPECT_EQ(edit.style, 0);
}

TEST_F(DisplaySettingsTest, WritingAndReadingASettingsFileCarriesViewTriadAndBackground) {
  LoadDefaults(2, "", -1);
  // The packed colour has red in its lowest byte: 0x102030 is red 0x30, green 0x20 and blue 0x10,
  // as checked after reading.
  drSetBackgroundColorRGB(0x102030, -1, -1);
  drSetAxisTriad(0, 5, 5, 80, 80, 0x0000FF);
  maSetViewAngles(30, 45);
  const std::string file = dir.folder() + "display.ini";
  LoadDefaults(1, file, -1);

  LoadDefaults(2, "", -1);
  // Stops the test if the defaults left the bearing alone, since the 30 expected later would then
  // prove nothing about the file.
  ASSERT_EQ(maGetView().bearing[kCurrentView], 0);
  LoadDefaults(0, file, -1);
  EXPECT_EQ(background().red, 0x30);
  EXPECT_EQ(background().green, 0x20);
  EXPECT_EQ(background().blue, 0x10);
  const drAxisTriad triad = drGetAxisTriad();
  EXPECT_EQ(triad.shown, 0) << "a triad switched off stays off";
  EXPECT_EQ(triad.width, 80);
  EXPECT_EQ(triad.color.red, 0xFF);
  EXPECT_NEAR(maGetView().bearing[kCurrentView], 30, 1e-9);
  EXPECT_NEAR(maGetView().dip[kCurrentView], 45, 1e-9);
}

TEST_F(DisplaySettingsTest, TablesOlderThanTheViewExchangeGiveTheViewByItsLegacyKeys) {
  // The file has the angles, the magnification and the world box as separate keys. The box runs
  // from 0 to 400 in X, so fitting the view to it puts the X offset at the middle, 200.
  const std::string file = dir.file("old.ini",
                                    "[Version]\nINI Version=1000\n\n[Viewing]\nOblique View Theta=20\n"
                                    "Oblique View Alpha=60\nZ Magnification Factor=0.0001\nX World Minimum=0\n"
                                    "X World Maximum=400\nY World Minimum=0\nY World Maximum=100\n");
  LoadDefaults(0, file, -1);
  const viewrec& v = maGetView();
  EXPECT_NEAR(v.bearing[kCurrentView], 20, 1e-9);
  EXPECT_NEAR(v.dip[kCurrentView], 60, 1e-9);
  EXPECT_EQ(maGetZMagnification(), 1) << "a factor below 0.001 is taken as 1";
  EXPECT_NEAR(v.offset.x, 200, 1e-9) << "the view is fitted to the stored world box";
}

TEST_F(DisplaySettingsTest, TheSettingsFileCarriesContourOptionsOfSlots0To8AndTheLabelOptions) {
  LoadDefaults(2, "", -1);
  cnGetContourOptions(0).numContours = 7;
  cnGetContourOptions(8).useSplines = true;
  // Slot 9 is given 9 before the write and 4 after the defaults are restored. If the file carried
  // this slot, reading would bring back 9; the 4 must stay.
  cnGetContourOptions(9).numContours = 9;
  cnGetLabelOptions().spacing = 3;
  const std::string file = dir.folder() + "contours.ini";
  LoadDefaults(1, file, -1);

  LoadDefaults(2, "", -1);
  ASSERT_EQ(cnGetContourOptions(0).numContours, 15);
  ASSERT_EQ(cnGetLabelOptions().spacing, 20);
  cnGetContourOptions(9).numContours = 4;
  LoadDefaults(0, file, -1);
  EXPECT_EQ(cnGetContourOptions(0).numContours, 7);
  EXPECT_TRUE(cnGetContourOptions(8).useSplines);
  EXPECT_EQ(cnGetContourOptions(9).numContours, 4) << "the 1D mesh's slot is not stored";
  EXPECT_EQ(cnGetLabelOptions().spacing, 3);
}

TEST_F(DisplaySettingsTest, AReadColourRampOfNoMethodBecomesTheHueRampAndReachesTheDrawingLayer) {
  // Method 0 in the file is replaced by kRampHue on reading. The ramp's low end, at fraction 0.0,
  // takes the minimum hue, and hue 120 is pure green, so green is 255 and blue is 0.
  const std::string file = dir.file("ramp.ini", "[Color Ramp Options]\nRamp Hues/Intensity=0\nMin Hue=120\n");
  LoadDefaults(0, file, -1);
  EXPECT_EQ(paGetColorRampSettings().method, kRampHue);
  drColor low;
  drRampColor(0.0, &low);
  EXPECT_EQ(low.green, 255) << "hue 120";
  EXPECT_EQ(low.blue, 0);
  // Restoring the defaults also replaces the minimum hue read from the file, from 120 to 240.
  LoadDefaults(2, "", -1);
  EXPECT_EQ(paGetColorRampSettings().minHue, 240);
}

}  // namespace
