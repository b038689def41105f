/*
 * Checks what scatter point sets draw by reading it back as text: the drawing callbacks are
 * replaced by recording ones, and the tests compare or count the lines in recordedCalls(). The
 * fixture resets the modules, the drawing state and the display options around each test, because
 * all of these are global. The tests cover symbols, labels, the rebuilding of display lists,
 * colours by material and by data, the two legends, and saving and reading back the options. Those
 * that draw more than once clear the record in between, since it keeps growing otherwise.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/settings/SettingsStore.h"
#include "data/tree/ProjectTree.h"
#include "display/ColorRampSettings.h"
#include "display/LegendLayout.h"
#include "display/RecordingBackEnd.h"
#include "data/DataSet.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterDisplayLists.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterDrawing.h"
#include "geom/scatter/ScatterLegend.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

class ScatterDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    // Mode 2 puts the options back to their defaults, mode 1 writes them to the open settings and
    // mode 0 reads them.
    scExchange2DDisplayOptions(2);
    scExchange3DDisplayOptions(2);
    recordedCalls().clear();
    // This has to follow dpResetDrawCallbacks(), which would take the recording callbacks out
    // again.
    dpSetDrawingCallbacks(&offsetRecordingCallbacks());
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    scResetScatterModule();
    ptResetTree();
    scExchange2DDisplayOptions(2);
  }

  // Makes a set in the 2D list whose point values equal their z and whose names are "p" and the
  // id, so the first point is "p1". An empty list gives a set without points.
  static scatterrec* makeSet(std::initializer_list<Point3d> points) {
    scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      v->scalarValue = static_cast<float>(p.z);
      v->name = "p" + std::to_string(v->id);
    }
    return set;
  }
  // Counts the recorded calls that begin with the prefix. A bare "symbol" takes in every symbol
  // call, so arguments belong in the prefix where they matter.
  static int count(const std::string& prefix) {
    return static_cast<int>(std::count_if(recordedCalls().begin(), recordedCalls().end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }

  RecordingUserInterface ui;
};

TEST_F(ScatterDisplayTest, SymbolsDrawActivePointsAndInactiveOnesOnlyOnRequest) {
  scatterrec* set = makeSet({{0, 0, 1}, {1, 0, 2}});
  // With every point inactive the first call has nothing to draw and says so by returning false.
  for (vertexrec* v = set->points.head; v; v = v->next) v->flags &= ~VERTEX_ACTIVE;
  EXPECT_FALSE(dpDrawScatterSymbols(*set, set->symbolAtt, SCATTER_KIND_2D));
  EXPECT_EQ(count("symbol"), 0);
  scGetDisplayOptions(SCATTER_KIND_2D).inactivePoint.SetOn(1);
  EXPECT_TRUE(dpDrawScatterSymbols(*set, set->symbolAtt, SCATTER_KIND_2D));
  EXPECT_EQ(count("symbol"), 2);
}

// Coloured by material, each point takes its own material's colour; a material missing from the
// list is made, as everywhere else in the display, rather than the point taking its neighbour's.
TEST_F(ScatterDisplayTest, MaterialColoursComeFromEachPointsOwnMaterial) {
  scatterrec* set = makeSet({{0, 0, 1}, {1, 0, 2}});
  // The list is emptied first so that material 7 is certain to be missing when the points are
  // drawn.
  mlDeleteAllMaterials();
  mlGetMaterialById(1)->color = {200, 0, 0, 0};
  set->points.head->materialId = 1;
  set->points.head->next->materialId = 7;
  scGetDisplayOptions(SCATTER_KIND_2D).colorOption = SCATTER_COLOR_MATERIAL;
  dpDrawScatterSymbols(*set, set->symbolAtt, SCATTER_KIND_2D);
  std::vector<std::string> colourAtSymbol;
  std::string colour;
  // A colour call holds until the next one, so the last colour seen before a symbol is the colour
  // of that symbol.
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("color ", 0) == 0) colour = call;
    if (call.rfind("symbol", 0) == 0) colourAtSymbol.push_back(colour);
  }
  ASSERT_EQ(colourAtSymbol.size(), 2u);
  EXPECT_NE(colourAtSymbol[1], colourAtSymbol[0]) << "not the colour of the point before";
  const materialrec* made = mlFindMaterialById(7);
  ASSERT_NE(made, nullptr);
  // The made material's colour is not set by this test, so the expected text is built from the
  // material itself.
  const std::string madeColour = "color " + std::to_string(made->color.red) + "," +
                                 std::to_string(made->color.green) + "," + std::to_string(made->color.blue);
  EXPECT_EQ(colourAtSymbol, (std::vector<std::string>{"color 200,0,0", madeColour}));
  // The fixture does not touch the material list, so the test empties it for the ones that follow.
  mlDeleteAllMaterials();
}

TEST_F(ScatterDisplayTest, LabelOffsetsKeepTheThreeTextsApartAndFollowTheOutputScale) {
  scatterrec* set = makeSet({{0, 0, 1.5}});
  scatterdispopts& o = scGetDisplayOptions(SCATTER_KIND_2D);
  o.pointLabels.SetOn(1), o.pointNumbers.SetOn(1), o.pointScalar.SetOn(1);
  // Each run starts from an empty record and returns a copy of it, so the comparison sees the
  // calls of that run alone.
  auto draw = [&] {
    recordedCalls().clear();
    dpDrawScatterNames(*set, o.pointLabels, SCATTER_KIND_2D);
    dpDrawScatterNumbers(*set, SCATTER_KIND_2D);
    dpDrawScatterValues(*set, o.pointScalar, SCATTER_KIND_2D);
    return recordedCalls();
  };
  // The name stands highest, the number below it and the value lowest (offsets run down the screen).
  EXPECT_EQ(draw(), (std::vector<std::string>{"text p1 8 -6", "text 1 8 2", "text 1.5000 8 12"}));
  // Both parts of each offset grow with the scale: the name's 8 -6 becomes 16 -12, which keeps the
  // same gaps on a finer output.
  drState().outputScaleX = drState().outputScaleY = 2.0;
  EXPECT_EQ(draw(), (std::vector<std::string>{"text p1 16 -12", "text 1 16 4", "text 1.5000 16 24"}));
  // A point without a name gets no name label.
  set->points.head->name.clear();
  EXPECT_FALSE(dpDrawScatterNames(*set, o.pointLabels, SCATTER_KIND_2D));
}

TEST_F(ScatterDisplayTest, AHiddenSetIsNeverRebuiltAndIsRebuiltWhenShownAgain) {
  scatterrec* set = makeSet({{0, 0, 1}});
  scSetScatterSetVisible(set, false, false);
  // Nothing is compiled for a hidden set, and the symbols' rebuild bit has to survive the call; if
  // it were cleared here, the set would come back without symbols or with outdated ones.
  scDrawScatterSet(*set, 0);
  EXPECT_EQ(count("begin"), 0);
  EXPECT_EQ(set->rebuildLists & SCATTER_LIST_SYMBOLS, SCATTER_LIST_SYMBOLS);
  scSetScatterSetVisible(set, true, false);
  scDrawScatterSet(*set, 0);
  // The display list is named after the set's guid, so each set has a list of its own.
  EXPECT_EQ(count("begin nodes_" + utGuidToText(set->guid)), 1);
  EXPECT_EQ(count("symbol"), 1);
  // No label is switched on, so the symbols are the one list built.
  EXPECT_EQ(set->builtLists, SCATTER_LIST_SYMBOLS);
  EXPECT_EQ(set->rebuildLists & SCATTER_LIST_SYMBOLS, 0u);
  // Nothing changed: nothing is compiled again.
  recordedCalls().clear();
  scDrawScatterSet(*set, 0);
  EXPECT_EQ(count("begin"), 0);
  // Symbols off keep their rebuild bit.
  set->rebuildLists = SCATTER_REBUILD_ALL;
  // A list that is switched off is skipped like a hidden set. Its bit stays set so that switching
  // the symbols on later still builds them.
  set->symbolAtt.SetOn(0);
  scDrawScatterSet(*set, 0);
  EXPECT_EQ(set->rebuildLists & SCATTER_LIST_SYMBOLS, SCATTER_LIST_SYMBOLS);
}

TEST_F(ScatterDisplayTest, DataColoursUseTheSpecifiedRange) {
  scatterrec* set = makeSet({{0, 0, 2}});
  scatterdispopts& o = scGetDisplayOptions(SCATTER_KIND_2D);
  o.colorOption = SCATTER_COLOR_DATA;
  o.specifiedRange = true;
  o.minValue = 0, o.maxValue = 1;
  // The ramp is the one chosen in the colour options, whatever ramp was in force before.
  paGetColorRampSettings().method = kRampHue;
  // A different ramp is put in force first; otherwise the check below could pass without the
  // drawing having set the ramp at all.
  dpSetColorRamp(kRampPalette);
  dpDrawScatterSymbols(*set, set->symbolAtt, SCATTER_KIND_2D);
  // The value 2 lies above the range 0 to 1 and is held at the top of the ramp instead of giving a
  // fraction of 2.
  EXPECT_EQ(count("fraction 1"), 1) << ::testing::PrintToString(recordedCalls());
  // Starting at -1 keeps an unwritten result from passing for ramp 0.
  int rampKind = -1;
  double start = 0, span = 0;
  drColor base{};
  drGetPaletteRamp(&rampKind, &start, &span, &base);
  EXPECT_EQ(rampKind, 0);  // the drawing layer's hue ramp
}

// A transient dataset colours by its range over every step, so a value keeps its colour from step
// to step: on the first step, 3 of the range 1..9 sits a quarter of the way up the ramp.
TEST_F(ScatterDisplayTest, DataColoursSpanTheRangeOfEveryStep) {
  // Both points have z 0, so the expected fraction cannot come from their elevations.
  scatterrec* set = makeSet({{0, 0, 0}, {1, 0, 0}});
  EDataSetList::ScalarSteps steps;
  steps.name = "heads";
  // One inner list per time step, one value per point. The range over both steps is 1 to 9, so the
  // second point gets (3 - 1) / (9 - 1) = 0.25 on the first step; with that step's own range of 1
  // to 3 it would get 1.
  steps.values = {{1.0f, 3.0f}, {5.0f, 9.0f}};
  steps.times = {0.0, 1.0};
  functionrec* heads = scNewScatterDataSet(*set, steps);
  ASSERT_NE(heads, nullptr);
  // The step is chosen before the datasets are applied. With the second step's values 5 and 9 the
  // fractions would be 0.5 and 1.
  heads->SetCurrentTimestep(0);
  scApplyActiveDataSets(SCATTER_KIND_2D);
  scGetDisplayOptions(SCATTER_KIND_2D).colorOption = SCATTER_COLOR_DATA;
  dpDrawScatterSymbols(*set, set->symbolAtt, SCATTER_KIND_2D);
  EXPECT_EQ(count("fraction 0.25"), 1) << ::testing::PrintToString(recordedCalls());
}

// An empty DEM's set: no points, its active dataset a step of no values (an empty range).
TEST_F(ScatterDisplayTest, ASetWithoutPointsColouredByADatasetOfNoValuesDrawsNothing) {
  scatterrec* set = makeSet({});
  EDataSetList::ScalarSteps steps;
  steps.name = "elevations";
  steps.values = {{}};
  ASSERT_NE(scNewScatterDataSet(*set, steps), nullptr);
  scApplyActiveDataSets(SCATTER_KIND_2D);
  scatterdispopts& o = scGetDisplayOptions(SCATTER_KIND_2D);
  o.colorOption = SCATTER_COLOR_DATA;
  // The labels are switched on so that the absence of text below comes from the missing points and
  // not from the switches.
  o.pointLabels.SetOn(1), o.pointNumbers.SetOn(1), o.pointScalar.SetOn(1);
  o.pointSymbolsLegend.SetOn(1);
  scDrawScatterSet(*set, 0);
  EXPECT_EQ(count("symbol"), 0);
  EXPECT_EQ(count("text"), 0);
  dpLegendPosition place{10, 300};
  scDraw2DScatterLegend(place);
  EXPECT_EQ(count("symbol"), 1) << ::testing::PrintToString(recordedCalls());  // the legend's sample
  // An empty range is an ordinary state here, so drawing must not report it to the user.
  EXPECT_TRUE(ui.messages.empty());
}

// Both sections read back what was written, the lock flags with them. The 3D section keeps its
// values under "Scalar Value": one that holds "Point Scalar" keys instead leaves the 3D default.
TEST_F(ScatterDisplayTest, DisplayOptionsReadBackAndThe3DValuesKeepTheirOwnPrefix) {
  // The process id in the name keeps test runs that share the temporary directory from overwriting
  // each other's file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("scatter_options_test-" + std::to_string(getpid()) + ".txt")).string();
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    scatterdispopts& o = scGetDisplayOptions(kind);
    o.colorOption = SCATTER_COLOR_DATA;
    o.specifiedRange = true;
    o.minValue = -2.5, o.maxValue = 7.25;
    o.pointScalar.SetOn(1);
    o.pointSymbolsLegend.SetOn(1);
    // The accessor returns a reference, so the lock flag is set through it.
    scGetScatterLocked(kind) = false;
  }
  ASSERT_TRUE(stOpenTextExport(path));
  scExchange2DDisplayOptions(1);
  scExchange3DDisplayOptions(1);
  stCloseSettings();
  // The options go back to their defaults between writing and reading; without this the checks
  // would find the old values still in memory.
  scExchange2DDisplayOptions(2);
  scExchange3DDisplayOptions(2);
  ASSERT_TRUE(stReadSettingsFile(path));
  scExchange2DDisplayOptions(0);
  scExchange3DDisplayOptions(0);
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    SCOPED_TRACE(kind);
    const scatterdispopts& o = scGetDisplayOptions(kind);
    EXPECT_EQ(o.colorOption, SCATTER_COLOR_DATA);
    EXPECT_TRUE(o.specifiedRange);
    EXPECT_EQ(o.minValue, -2.5);
    EXPECT_EQ(o.maxValue, 7.25);
    EXPECT_TRUE(o.pointScalar.IsOn());
    EXPECT_TRUE(o.pointSymbolsLegend.IsOn());
    EXPECT_FALSE(scGetScatterLocked(kind));
  }

  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  std::string written = text.str();
  // The search below starts at this heading, which leaves the keys of a section before it as they
  // are.
  const std::size_t section = written.find("[3D Scatter Point Sets Display Options]");
  ASSERT_NE(section, std::string::npos);
  int renamed = 0;
  // Both texts are 12 characters long, so the replacement shifts nothing. The next search starts
  // at the replaced spot, which no longer matches, so the loop moves on to the next key.
  for (std::size_t at = written.find("Scalar Value", section); at != std::string::npos;
       at = written.find("Scalar Value", at), ++renamed)
    written.replace(at, 12, "Point Scalar");
  // If no key had been renamed, the file would be the first one again and the test below would
  // mean nothing.
  ASSERT_GT(renamed, 0);
  std::ofstream(path) << written;
  // The settings of the first reading are dropped, or the old "Scalar Value" keys could still be
  // found.
  stClearSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  scExchange3DDisplayOptions(0);
  // The switch was on before this reading, so a missing key sets the default rather than keeping
  // the current value.
  EXPECT_FALSE(scGetDisplayOptions(SCATTER_KIND_3D).pointScalar.IsOn());
  // The other keys of the section are still read, which shows that only the renamed ones were
  // lost.
  EXPECT_EQ(scGetDisplayOptions(SCATTER_KIND_3D).colorOption, SCATTER_COLOR_DATA);
  stClearSettings();
  std::filesystem::remove(path);
}

TEST_F(ScatterDisplayTest, TheDataRangeEditsKeepMinimumBelowMaximum) {
  // The end just edited is kept and the other one moves to a distance of 1: a minimum of 5 above a
  // maximum of 3 pushes the maximum to 5 + 1 = 6. After an edit of the maximum to 2, the minimum
  // goes to 2 - 1 = 1.
  double minimum = 5, maximum = 3;
  scFixDataColorRangeAfterMinimum(minimum, maximum);
  EXPECT_EQ(maximum, 6);
  minimum = 5, maximum = 2;
  scFixDataColorRangeAfterMaximum(minimum, maximum);
  EXPECT_EQ(minimum, 1);
  // A range already in order is left alone.
  minimum = 1, maximum = 2;
  scFixDataColorRangeAfterMinimum(minimum, maximum);
  EXPECT_EQ(maximum, 2);
}

TEST_F(ScatterDisplayTest, TheSymbolLegendListsOnlyVisibleSetsAndNeedsItsSwitch) {
  scatterrec* older = makeSet({{0, 0, 1}});
  scSetScatterSetName(older, "older");
  // The hidden set lies between the two visible ones in the list, so skipping it must not end the
  // listing.
  scatterrec* hidden = makeSet({{0, 0, 1}});
  scSetScatterSetVisible(hidden, false, false);
  scatterrec* newer = makeSet({{0, 0, 1}});
  scSetScatterSetName(newer, "newer");
  dpLegendPosition place{10, 300};
  scDraw2DScatterLegend(place);
  EXPECT_TRUE(recordedCalls().empty());  // the legend switch is off
  scGetDisplayOptions(SCATTER_KIND_2D).pointSymbolsLegend.SetOn(1);
  scDraw2DScatterLegend(place);
  std::vector<std::string> texts;
  // The text is cut at the first space after "text ", which drops the offsets and leaves the first
  // word of a longer title, here "2D".
  for (const std::string& call : recordedCalls())
    if (call.rfind("text ", 0) == 0) texts.push_back(call.substr(5, call.find(' ', 5) - 5));
  // Newest first in the list, drawn in list order from the bottom up, the title on top.
  EXPECT_EQ(texts, (std::vector<std::string>{"newer", "older", "2D"}));
  // The legend changes the place it is given: once something has been drawn, y is lower than the
  // 300 it started from.
  EXPECT_LT(place.y, 300);
  recordedCalls().clear();
  dpLegendPosition place3D{10, 300};
  scDraw3DScatterLegend(place3D);
  EXPECT_TRUE(recordedCalls().empty());  // no 3D set
}

// The active set's data colours get a colour bar titled with its dataset only while the colour
// legend is on, the set's points are shown and they are coloured by data.
TEST_F(ScatterDisplayTest, TheDataColourLegendNeedsTheLegendSwitchShownPointsAndDataColours) {
  // The legends are laid out in the current drawing record, so one of a known size is put in
  // place.
  drDrawingRecord window;
  window.width = 800;
  window.height = 600;
  drState().current = &window;
  scatterrec* set = makeSet({{0, 0, 1}, {1, 0, 3}});
  EDataSetList::ScalarSteps steps;
  steps.name = "heads";
  steps.values = {{1.0f, 3.0f}};
  ASSERT_NE(scNewScatterDataSet(*set, steps), nullptr);
  scApplyActiveDataSets(SCATTER_KIND_2D);
  // dpDisplayLegends() below reaches the scatter legend through this installation.
  scInstallScatterLegend();
  // The first case meets all three conditions and each of the others breaks exactly one, so a
  // condition that was ignored shows up in its own case.
  struct Case {
    bool legendOn, pointsOn;
    int colours;
    bool titled;
  } cases[] = {{true, true, SCATTER_COLOR_DATA, true},
               {false, true, SCATTER_COLOR_DATA, false},
               {true, false, SCATTER_COLOR_DATA, false},
               {true, true, SCATTER_COLOR_SPECIFIED, false}};
  for (const Case& c : cases) {
    paGetColorRampSettings().displayLegend = c.legendOn;
    set->symbolAtt.SetOn(c.pointsOn ? 1 : 0);
    scGetDisplayOptions(SCATTER_KIND_2D).colorOption = c.colours;
    recordedCalls().clear();
    dpDisplayLegends(1);
    EXPECT_EQ(count("text heads"), c.titled ? 1 : 0)
        << c.legendOn << c.pointsOn << c.colours << ::testing::PrintToString(recordedCalls());
  }
  // The ramp settings and the legend layout are global and not reset by the fixture, so they are
  // put back here.
  paExchangeColorRampSettings(2);
  dpResetLegendLayout();
  // The record is a local of this test, so the global pointer to it must be cleared before it goes
  // out of scope.
  drState().current = nullptr;
}

}  // namespace
