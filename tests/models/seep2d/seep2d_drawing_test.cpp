// The SEEP2D drawing: every condition change marks all nine lists for rebuilding, the lists draw the
// symbols of their conditions, the title and the total flow rate only while a simulation exists, the
// flow-rate units of the total, and the display options as the settings give them back.
#include <gtest/gtest.h>

#include <map>

#include "Seep2dProfile.h"
#include "base/units/Units.h"
#include "display/FixedWidthFont.h"
#include "display/RecordingBackEnd.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dDrawing.h"

namespace {

// Draws into a recorder: SetUp installs the callback table, drawAll rebuilds the lists and sorts
// the recorded calls by list name, and the tests count calls by prefix. The callbacks and the
// display options outlive a test, so TearDown puts both back.
class Seep2dDrawingTest : public Seep2dTest {
 protected:
  void SetUp() override {
    Seep2dTest::SetUp();
    spDisplayOptions() = seep2ddispoptsrec{};
    dpSetDrawingCallbacks(&withText());
    recordedCalls().clear();
    buildProfile();
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    spDisplayOptions() = seep2ddispoptsrec{};
    Seep2dTest::TearDown();
  }
  static const dpDrawingCallbacks& withText() {
    // Static because dpSetDrawingCallbacks is given its address, which has to stay valid for the
    // whole test.
    static dpDrawingCallbacks table = [] {
      dpDrawingCallbacks t = recordingCallbacks();
      t.text = [](const char* text, const Point3d*, const drColor*, const double*, FontHandle, int, int) {
        recordedCalls().push_back(std::string("text ") + text);
      };
      return t;
    }();
    return table;
  }
  // Every list rebuilt; the calls recorded into each, by list name.
  static std::map<std::string, std::vector<std::string>> drawAll() {
    recordedCalls().clear();
    spBuildSeep2DLists(1);
    std::map<std::string, std::vector<std::string>> lists;
    // Null between lists: calls outside a begin and its end are dropped.
    std::vector<std::string>* open = nullptr;
    for (const std::string& call : recordedCalls()) {
      // The name lies between the first and the last space: in "begin Seep2d_Title x" the last is
      // at 18, so 18 - 6 = 12 characters are taken. A list gets its entry even if nothing is drawn
      // in it, and the pointer stays good because a std::map does not move its elements.
      if (call.rfind("begin ", 0) == 0)
        open = &lists[call.substr(6, call.rfind(' ') - 6)];
      else if (call == "end")
        open = nullptr;
      else if (open)
        open->push_back(call);
    }
    return lists;
  }
  static std::size_t count(const std::vector<std::string>& calls, const char* prefix) {
    std::size_t n = 0;
    // rfind with position 0 tests just the start of the call, and the result is added as 1 or 0.
    for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }
  // A list added to the drawing needs its attribute here, or the dirty test passes it by.
  static std::vector<EDispAtt*> attributes() {
    seep2ddispoptsrec& o = spDisplayOptions();
    return {&o.headSymbols, &o.exitFaceSymbols, &o.flowRateSymbols, &o.fluxSymbols,    &o.bcValues,
            &o.flowLines,   &o.title,           &o.totalFlowRate,   &o.phreaticSurface};
  }
};

TEST_F(Seep2dDrawingTest, EveryConditionChangeMarksAllNineAttributesDirty) {
  string({1, 2, 3});
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"node condition", [] { spiSetNodeBCs({nodeId(5)}, SEEP_BC_HEAD, 3.0); }},
      {"flux", [] { spiSetFluxes(meGet2DNodeStrings(), 2.0); }},
      {"selected cleared", [] { spiClearSelectedBCs(false); }},
      {"all node conditions cleared", [] { spiClearNodeBCs(true); }},
  };
  for (const auto& c : cases) {
    // Starts each case with no mark, so what is dirty afterwards comes from that change alone.
    spSetDisplayAttsDirty(0);
    c.change();
    for (EDispAtt* att : attributes()) EXPECT_TRUE(att->IsDirty()) << c.what;
  }
}

TEST_F(Seep2dDrawingTest, ListsDrawTheirConditionsAndTheTitleOnlyWithASimulation) {
  condition(1, SEEP_BC_HEAD, 10.0);
  condition(2, SEEP_BC_HEAD, 11.0);
  condition(3, SEEP_BC_FLOW_RATE, -1.0);
  string({7, 8});
  spiSetFluxes(meGet2DNodeStrings(), 0.5);
  seep2ddispoptsrec& o = spDisplayOptions();
  o.title.SetOn(1);
  o.totalFlowRate.SetOn(1);
  o.bcValues.SetOn(1);
  spAnalysis().title = "Dam";
  auto lists = drawAll();
  EXPECT_EQ(count(lists["Seep2d_HeadSymbols"], "symbol "), 2u);
  EXPECT_EQ(count(lists["Seep2d_Flowrate_Symbols"], "symbol "), 1u);
  EXPECT_EQ(count(lists["Seep2d_Exitface_Symbols"], "symbol "), 0u);
  EXPECT_EQ(count(lists["Seep2d_Flux_Symbols"], "symbol "), 1u);
  // Two heads and one flow rate; the flux edge adds no value text.
  EXPECT_EQ(count(lists["Seep2d_BCValues"], "text "), 3u);
  // Looked up with count first, because indexing the map would make a missing entry, and the empty
  // check would then pass for a list never built.
  ASSERT_TRUE(lists.count("Seep2d_Title"));
  EXPECT_TRUE(lists["Seep2d_Title"].empty()) << "no simulation, no title";
  EXPECT_TRUE(lists["Seep2d_Totalflowrate"].empty());
  spSetSimulationExists(true);
  lists = drawAll();
  EXPECT_EQ(count(lists["Seep2d_Title"], "text Dam"), 1u);
  EXPECT_EQ(count(lists["Seep2d_Totalflowrate"], "text Total Flowrate = "), 1u);
}

TEST_F(Seep2dDrawingTest, TheTitleAndTheTotalFlowRateAreMeasuredInTheirFont) {
  FixedWidthFont font;
  drSetGlyphRasterizer(&font);
  seep2ddispoptsrec& o = spDisplayOptions();
  o.title.SetOn(1);
  o.totalFlowRate.SetOn(1);
  spAnalysis().title = "Dam";
  spSetSimulationExists(true);
  auto lists = drawAll();
  // The rasterizer points at the local font, so it is taken off before the font goes out of scope.
  drSetGlyphRasterizer(nullptr);
  EXPECT_EQ(count(lists["Seep2d_Title"], "text Dam"), 1u);
  EXPECT_EQ(count(lists["Seep2d_Totalflowrate"], "text Total Flowrate = "), 1u);
}

TEST_F(Seep2dDrawingTest, TheTotalFlowRateIsPerUnitWidthForPlaneFlowOnly) {
  std::string rate, length;
  gnGetUnitsLabel(20200, rate);
  gnGetUnitsLabel(20000, length);
  spAnalysis().totalFlowRate = 8.0;
  // Type 1 is axisymmetric flow, whose total takes the rate's units alone; type 0, plane flow,
  // divides them by a length.
  spAnalysis().problemType = 1;
  EXPECT_EQ(rate.front(), '(') << "the units labels carry their own parentheses";
  EXPECT_EQ(spTotalFlowRateText(), "Total Flowrate = 8.0000 " + rate);
  spAnalysis().problemType = 0;
  EXPECT_EQ(spTotalFlowRateText(), "Total Flowrate = 8.0000 " + rate + "/" + length);
}

TEST_F(Seep2dDrawingTest, DefaultsSetTheTitleAndAnUnknownBaseMaterialBecomesTheFirst) {
  mlEnsureMaterial(3);
  spDisplayOptions().baseMaterial = 42;
  spAnalysis().title = "old";
  // 42 names no material, so the base falls back to the id at index 0 of the list; the title is
  // overwritten even though one was set.
  spExchangeDisplayOptions(0);
  EXPECT_EQ(spAnalysis().title, "Seep 2D Analysis in KVX");
  EXPECT_EQ(spDisplayOptions().baseMaterial, mlGetMaterialId(0));
  EXPECT_TRUE(spDisplayOptions().phreaticSurface.IsOn());
  EXPECT_FALSE(spDisplayOptions().flowLines.IsOn());
}

}  // namespace
