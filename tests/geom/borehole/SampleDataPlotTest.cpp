// The sample data plot beside a borehole (drawn in pixels through a recorder), and the list of hole
// names in a legacy dialog.
#include "geom/borehole/SampleDataPlot.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "geom/borehole/BoreholeDisplay.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/HoleNamesList.h"
#include "plots/frame/PlotRecord.h"
#include "wingui/draw/DrawState.h"
#include "wingui/legacy/FakeControls.h"

namespace {

class SampleDataPlotTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    dpResetDrawCallbacks();
    drResetDrawState();
    bhExchangeDisplayOptions(2);
    bhGetDisplayOptions().samplePlot.SetOn(1);
    bhGetDisplayOptions().samplePlot.SetColor(kCurveColour);
    // Front view, 2 pixels per unit.
    maResetViewRecord();
    maSetViewAngles(0, 0);
    maSetScreenTransform(2, -2, 100, 300);
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    maResetViewRecord();
    bhExchangeDisplayOptions(2);
    BoreholeTest::TearDown();
  }

  // A hole at x = 10 from z 40 down to 0 with samples at the elevations, values 1, 2, ...
  boreholerec* holeWithSamples(std::vector<double> zs) {
    boreholerec* b = addBorehole("A", 10, 0, {40, 0});
    std::vector<Point3d> points;
    std::vector<float> column;
    for (double z : zs) points.push_back({10, 0, z}), column.push_back(float(column.size() + 1));
    bhiAddSamplePoints(points, b);
    b->firstSampleIndex = 0;
    EXPECT_TRUE(bhAddSampleDataSets(b, {column}, {"conc"}));
    bhGetSampleDataSets().SetActive(bhGetSampleDataSets().head());
    b->sampleValues = column;
    return b;
  }

  // The curve's segments: the lines recorded after the curve's colour was set.
  static std::vector<std::vector<double>> curveSegments() {
    std::vector<std::vector<double>> segments;
    bool inCurve = false;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("color ", 0) == 0) inCurve = call == "color 1,2,3";
      if (!inCurve || call.rfind("line ", 0) != 0) continue;
      std::istringstream in(call.substr(5));
      std::vector<double> v(6);
      for (double& d : v) in >> d;
      segments.push_back(v);
    }
    return segments;
  }

  static constexpr drColor kCurveColour{1, 2, 3, 0};
};

TEST_F(SampleDataPlotTest, ThePlotHangsFromTheFirstSampleAndScalesWithThePlotScale) {
  boreholerec* b = holeWithSamples({30, 10});
  b->DisplaySamplePlot(0);
  const plotrec& r = bhGetSamplePlotOptions();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  maWorldToScreen({10, 0, 30}, &x0, &y0);
  maWorldToScreen({10, 0, 10}, &x1, &y1);
  ASSERT_DOUBLE_EQ(y1 - y0, 40);  // 2 pixels per unit of depth
  EXPECT_EQ(r.boxLeft, x0);
  EXPECT_EQ(r.boxTop, y0);
  EXPECT_EQ(r.boxBottom, y1);
  EXPECT_EQ(r.boxRight - r.boxLeft, 6);  // plot scale 3 at 2 pixels a unit
  EXPECT_EQ(r.yScaleMode, PLOT_SCALE_AUTO_TICKS);
  EXPECT_EQ(r.yMin, 10);
  EXPECT_EQ(r.yMax, 30);
  // Two samples: one straight segment, from the first sample's height to the last one's.
  const auto segments = curveSegments();
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_DOUBLE_EQ(segments[0][1], y0);
  EXPECT_DOUBLE_EQ(segments[0][4], y1);

  bhGetDisplayOptions().plotScale = 6;
  recordedCalls().clear();
  b->DisplaySamplePlot(0);
  EXPECT_EQ(r.boxRight - r.boxLeft, 12);
}

TEST_F(SampleDataPlotTest, TheFrameHasAxesWithTickNumbers) {
  boreholerec* b = holeWithSamples({30, 10});
  b->DisplaySamplePlot(0);
  std::vector<std::string> numbers;
  for (const std::string& call : recordedCalls())
    if (call.rfind("text ", 0) == 0) numbers.push_back(call.substr(5, call.find(' ', 5) - 5));
  // The elevation axis runs from 10 to 30 with its numbers at the ends at least.
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), "10.0"), numbers.end());
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), "30.0"), numbers.end());
  std::size_t lines = 0;
  for (const std::string& call : recordedCalls()) lines += call.rfind("line ", 0) == 0;
  EXPECT_GT(lines, curveSegments().size()) << "axis lines and ticks besides the curve";
}

TEST_F(SampleDataPlotTest, NoPlotWhereItCannotStand) {
  struct {
    const char* what;
    std::vector<double> zs;
    int viewMode;
  } cases[] = {
      {"one sample point", {20}, kViewFront},
      {"first and last sample at one elevation", {20, 20}, kViewFront},
      {"plan view", {30, 10}, kViewPlan},
  };
  for (const auto& c : cases) {
    bhDeleteAllBoreholes();
    boreholerec* b = holeWithSamples(c.zs);
    maGetView().mode = c.viewMode;
    recordedCalls().clear();
    b->DisplaySamplePlot(0);
    EXPECT_TRUE(curveSegments().empty()) << c.what;
    std::size_t lines = 0;
    for (const std::string& call : recordedCalls()) lines += call.rfind("line ", 0) == 0;
    EXPECT_EQ(lines, 0u) << c.what;
  }
}

// The plots go to the window in the overlay pass, after the lists are replayed over the cleared
// window; the build phase draws none.
TEST_F(SampleDataPlotTest, ThePlotsAreDrawnInTheOverlayPassNotTheBuildPhase) {
  holeWithSamples({30, 10});
  bhInstallBoreholeDisplay();
  recordedCalls().clear();
  dpRunSceneSteps(dpSceneStep::Boreholes, dpSceneStep::Map, 0, false);
  EXPECT_TRUE(curveSegments().empty()) << "build phase";
  dpRunSceneSteps(dpSceneStep::BoreholePlots, dpSceneStep::BoreholePlots, 0, false);
  EXPECT_EQ(curveSegments().size(), 1u) << "overlay pass";
}

class HoleNamesListTest : public BindingTest {
 protected:
  void TearDown() override {
    bhDeleteAllBoreholes();
    BindingTest::TearDown();
  }
};

TEST_F(HoleNamesListTest, TheListOffersEveryHoleByName) {
  FakeControl& list = add(5, 30, LegacyClass::ListBox);
  list.items = {"old"};
  int selection = 1;
  bhSetUpHoleNamesWindow(5, 30, &selection);
  EXPECT_EQ(list.items, std::vector<std::string>{"old"});  // no boreholes: left alone

  for (const std::string& name : {std::string("BH-1"), std::string(300, 'n')}) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    b->SetName(name, false);
  }
  bhSetUpHoleNamesWindow(5, 30, &selection);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0], "BH-1");
  EXPECT_EQ(list.items[1], std::string(254, 'n'));
  EXPECT_EQ(list.selected, 1);  // the bound selection
}

}  // namespace
