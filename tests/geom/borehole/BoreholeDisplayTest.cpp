/*
 * Draws boreholes through a table of recording callbacks and checks the text lines those callbacks
 * leave behind. Each test builds a borehole, sets the shared display options, calls a display
 * method and then looks for calls by their opening words. Options, callbacks, materials and the
 * list of recorded calls are global, so the fixture resets them around each test. A test that
 * draws more than once clears the recorded calls in between, and sets a rebuild bit where a
 * display list has to be recorded again.
 */
#include "geom/borehole/BoreholeDisplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/ColorRampSettings.h"
#include "display/LegendLayout.h"
#include "display/RecordingBackEnd.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

class BoreholeDisplayTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    // Drawing state outlives a single test, so it is brought to a known start before the recording
    // table is installed.
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    maResetViewRecord();
    mlDeleteAllMaterials();
    bhExchangeDisplayOptions(2);
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    mlDeleteAllMaterials();
    bhExchangeDisplayOptions(2);
    BoreholeTest::TearDown();
  }

  // Searching with rfind from position 0 can match only at the start, so this is a prefix test. A
  // trailing blank in the prefix, as in "line ", keeps longer words with the same beginning out.
  static std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> calls;
    for (const std::string& call : recordedCalls())
      if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    return calls;
  }
};

TEST_F(BoreholeDisplayTest, RunsOfEqualIdsMakeOneCylinderEach) {
  boreholerec* b = addBorehole("A", 0, 0, {30, 20, 10, 0, -10});
  const int ids[] = {1, 1, 2, 2, 3};  // the bottom contact's own ID is never drawn
  int i = 0;
  for (contactrec* c = b->contacts; c; c = c->below) c->SetIds(ids[i++]);
  // With edges on, a wire-frame cylinder would be recorded as well and the counts would no longer
  // equal the number of runs.
  bhGetDisplayOptions().edges.SetOn(0);
  b->DisplaySegments(0);
  EXPECT_EQ(callsStartingWith("cylinder").size(), 2u) << "top to third contact, third to bottom";

  // The soil IDs run differently once the display follows them.
  b->contacts->below->soilId = 5;
  // By soil ID the contacts now read 1, 5, 2, 2, 3, which gives the runs 30 to 20, 20 to 10 and 10
  // to -10: three cylinders instead of two.
  bhGetDisplayOptions().displayByHgu = 0;
  recordedCalls().clear();
  // Changing an option through the reference marks nothing. Without this bit the earlier list
  // would be used again and no cylinder would be recorded.
  b->rebuildFlags |= BH_LIST_SEGMENTS;
  b->DisplaySegments(0);
  EXPECT_EQ(callsStartingWith("cylinder").size(), 3u);
}

// A drawing recorded for CAD holds the hole's name at its top, its offset counted down the screen
// as the table's text entry counts it.
TEST_F(BoreholeDisplayTest, TheNameReachesTheCadRecorderThroughTheTable) {
  boreholerec* b = addBorehole("A", 2, 3, {30, 20});
  // A copy of the table, so that the text entry replaced below changes for this test only.
  dpDrawingCallbacks table = recordingCallbacks();
  // Writes the position and the offsets after the text: the hole at (2, 3) with its top at 30
  // gives "text A 2 3 30", followed by the offset 0 -5.
  table.text = [](const char* text, const Point3d* p, const drColor*, const double*, FontHandle, int dx, int dy) {
    recordedCalls().push_back(std::string("text ") + text + " " + std::to_string(int(p->x)) + " " +
                              std::to_string(int(p->y)) + " " + std::to_string(int(p->z)) + " " +
                              std::to_string(dx) + " " + std::to_string(dy));
  };
  dpSetDrawingCallbacks(&table);
  bhiDrawHoleName(b);
  EXPECT_EQ(callsStartingWith("text"), (std::vector<std::string>{"text A 2 3 30 0 -5"}));
}

TEST_F(BoreholeDisplayTest, EdgeColourFollowsTheModeAndTheFaces) {
  boreholerec* b = addBorehole("A", 0, 0, {10, 0});
  // The single segment from 10 to 0 takes the ID of its upper contact, which is 1, so this is the
  // material it is drawn with.
  mlGetMaterialById(1)->color = drColor{200, 210, 220};
  bhGetDisplayOptions().edges.SetColor(drColor{9, 9, 9});
  struct Case {
    int mode;
    bool faces;
    const char* edgeColour;  // the call before the wire-frame cylinder
  };
  const Case cases[] = {
      {kBhEdgeAuto, false, "color 200,210,220"},
      {kBhEdgeAuto, true, "index 1"},  // contrast to a light material
      {kBhEdgeSpecified, true, "color 9,9,9"},
      {kBhEdgeMaterial, true, "color 200,210,220"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edgeColour);
    bhGetDisplayOptions().edgeColor = c.mode;
    bhGetDisplayOptions().faces.SetOn(c.faces);
    recordedCalls().clear();
    // The argument 1 gets the segments drawn anew for each case, although no rebuild bit is set.
    b->DisplaySegments(1);
    const std::vector<std::string>& calls = recordedCalls();
    // The number after "cylinder" tells the two kinds apart: 1 is the wire frame, 2 the filled
    // faces. The colour that counts is the one set last before the wire frame.
    const auto wire = std::find_if(calls.begin(), calls.end(),
                                   [](const std::string& call) { return call.rfind("cylinder 1 ", 0) == 0; });
    ASSERT_NE(wire, calls.end());
    // The next check reads the call before the wire frame, so there has to be one.
    ASSERT_NE(wire, calls.begin());
    EXPECT_EQ(*(wire - 1), c.edgeColour);
    EXPECT_EQ(callsStartingWith("cylinder 2 ").size(), c.faces ? 1u : 0u);
  }
}

TEST_F(BoreholeDisplayTest, TheSegmentsListIsRecordedAgainOnlyWhenMarked) {
  boreholerec* b = addBorehole("A", 0, 0, {10, 0});
  b->DisplaySegments(0);
  ASSERT_EQ(callsStartingWith("begin BH_").size(), 1u);
  recordedCalls().clear();
  b->DisplaySegments(0);
  EXPECT_TRUE(callsStartingWith("begin").empty());
  b->rebuildFlags |= BH_LIST_NAMES;
  b->DisplaySegments(0);
  EXPECT_TRUE(callsStartingWith("begin").empty()) << "another list's bit";
  // The names bit had no effect on this list; its own bit is what gets it recorded again, and just
  // once.
  b->rebuildFlags |= BH_LIST_SEGMENTS;
  b->DisplaySegments(0);
  EXPECT_EQ(callsStartingWith("begin").size(), 1u);
}

TEST_F(BoreholeDisplayTest, WaterTableLiesOnTheHoleOrItsExtension) {
  // A slanted hole: (0, 0, 10) -> (10, 0, 0) -> (10, 20, -10).
  boreholerec* b = nullptr;
  // Built by hand because addBorehole puts all contacts at one x and y.
  bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
  bhAddContact(b, 0, 0, 10, 1, 1, 0);
  bhAddContact(b, 10, 0, 0, 2, 2, 0);
  bhAddContact(b, 10, 20, -10, 3, 3, 0);
  bhSetEndPoints(b);
  struct Case {
    double elevation, x, y;
  };
  // At 20 the line from (0, 0, 10) to (10, 20, -10) is followed backwards: t = (10 - 20) / 20 =
  // -0.5 gives (-5, -10). Within the hole the segment itself counts: -5 is halfway from (10, 0, 0)
  // to (10, 20, -10), which gives (10, 10).
  const Case cases[] = {
      {20, -5, -10},  // above the top: on the top-bottom line
      {0, 10, 0},     // at a contact: that contact
      {5, 5, 0},      // between the first two contacts
      {-5, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    b->waterTableElevation = c.elevation;
    double x = 0, y = 0;
    ASSERT_TRUE(bhGetWaterTableXY(b, x, y));
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST_F(BoreholeDisplayTest, SampleColoursAndTheSampleLists) {
  boreholerec* b = addBorehole("A", 0, 0, {10, 0});
  bhdispoptsrec& o = bhGetDisplayOptions();
  o.useSpecifiedRange.SetOn(1);
  // An empty range has no width to divide by, so 5, 10 and 15 all yield fraction 0.
  o.rangeMin = o.rangeMax = 10;
  for (float v : {5.0f, 10.0f, 15.0f}) bhiSetSampleColor(v);
  // Values outside the range are held at its ends: -1 gives 0 and 30 gives 1.
  o.rangeMin = 0, o.rangeMax = 20;
  for (float v : {-1.0f, 30.0f}) bhiSetSampleColor(v);
  EXPECT_EQ(callsStartingWith("fraction"),
            (std::vector<std::string>{"fraction 0", "fraction 0", "fraction 0", "fraction 0", "fraction 1"}));

  o.sampleLine.SetOn(1);
  // One sample is enough for a point but not for a line, which needs two, so the line count stays
  // zero even with sample lines switched on.
  bhiAddSamplePoints({{0, 0, 5}}, b);
  b->sampleValues = {3};
  recordedCalls().clear();
  b->DisplaySamplePoints(0);
  b->DisplaySampleLines(0);
  EXPECT_EQ(callsStartingWith("point").size(), 1u);
  EXPECT_TRUE(callsStartingWith("line ").empty());
}

TEST_F(BoreholeDisplayTest, HorizonLabelsSkipContactsInsideAnHguRun) {
  boreholerec* b = addBorehole("A", 0, 0, {30, 20, 10, 0});
  const int hgus[] = {1, 1, 2, 3};
  int i = 0;
  // The comma makes the first assignment finish before i is raised, so the contacts get HGU IDs 1,
  // 1, 2, 3 and horizon IDs 7, 8, 9, 10.
  for (contactrec* c = b->contacts; c; c = c->below) c->hguId = hgus[i], c->horizonId = 7 + i++;
  bhGetDisplayOptions().horizonId.SetOn(1);
  b->DisplayHorizonIds(0);
  EXPECT_EQ(callsStartingWith("text").size(), 3u);
  // The second contact had horizon ID 8. Displaying the labels sets it to 0 in the contact itself,
  // so the call changes the borehole and not just the picture.
  EXPECT_EQ(b->contacts->below->horizonId, 0);
  EXPECT_EQ(b->contacts->horizonId, 7);
}

// The sample values' colour bar, titled with the active sample dataset, stands in the colour legend
// column only while the legend is on and sample points or lines are coloured by value.
TEST_F(BoreholeDisplayTest, TheSampleColourLegendFollowsTheLegendSwitchAndTheValueColours) {
  drDrawingRecord window;
  window.width = 800;
  window.height = 600;
  drState().current = &window;
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  bhiAddSamplePoints(samplesDown(a, 2), a);
  ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 5}}, {"porosity"}));
  bhInstallBoreholeDisplay();
  bhdispoptsrec& o = bhGetDisplayOptions();
  // The title is expected when legendOn holds together with pointsOn and pointsByValue, or with
  // linesOn and linesByValue. The last two rows have one half of each pair only, so nothing is
  // titled.
  struct Case {
    bool legendOn, pointsOn, pointsByValue, linesOn, linesByValue;
    bool titled;
  } cases[] = {{true, true, true, false, false, true},  {true, false, false, true, true, true},
               {false, true, true, true, true, false}, {true, true, false, true, false, false},
               {true, false, true, false, true, false}};
  for (const Case& c : cases) {
    paGetColorRampSettings().displayLegend = c.legendOn;
    o.samplePoint.SetOn(c.pointsOn), o.pointsUseRamp.SetOn(c.pointsByValue);
    o.sampleLine.SetOn(c.linesOn), o.linesUseRamp.SetOn(c.linesByValue);
    recordedCalls().clear();
    dpDisplayLegends(1);
    EXPECT_EQ(callsStartingWith("text porosity").size(), c.titled ? 1u : 0u)
        << c.legendOn << c.pointsOn << c.pointsByValue << c.linesOn << c.linesByValue;
  }
  // TearDown does not reach the colour ramp settings, the legend layout or the current drawing, so
  // they are put back here. The drawing pointer must be cleared before window goes out of scope.
  paExchangeColorRampSettings(2);
  dpResetLegendLayout();
  drState().current = nullptr;
}

}  // namespace
