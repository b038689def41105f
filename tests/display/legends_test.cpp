// The colour legends: the colour bar's labels, the contour legend's boxes and data, and the
// left-hand column that puts the legends of one redraw side by side at the output scale.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "display/AttributeLegend.h"
#include "display/ColorLegend.h"
#include "display/ColorRampSettings.h"
#include "display/FixedWidthFont.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "display/NumberFormat.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "display/VectorLegend.h"
#include "display/VectorOptions.h"
#include "display/contour/ContourLegend.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/DataSetContourSource.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// One text call of the recording back end: the string and the position it was drawn at.
struct Text {
  std::string text;
  int x = 0, y = 0;
};

// Makes a data source that reports fixed facts: the given name, title and contour switch, with a
// range of 0 to 100 for both the whole data set and the current step. The strings are captured by
// value, so the source stays usable after the arguments are gone.
ContourDataSource showing(const std::string& name, bool on = true, const std::string& legendTitle = {}) {
  return [name, on, legendTitle](ContourDataInfo& info) {
    info.name = name;
    info.legendTitle = legendTitle;
    info.contoursOn = on;
    info.dataMin = info.stepMin = 0.0;
    info.dataMax = info.stepMax = 100.0;
    return true;
  };
}

// Draws into an 800 by 600 record through the recording back end, so that legends can be checked
// by their texts and positions. The fixed font makes text widths predictable at 6 pixels a
// character. Options, flags and sources are shared between tests and are therefore reset on both
// sides of each one.
class LegendsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    record.width = 800;
    record.height = 600;
    drState().current = &record;
    drSetGlyphRasterizer(&rasterizer);
    cnResetContourOptions();
    arExchangeVectorOptions(2);
    paExchangeColorRampSettings(2);
    dpClearLegendFlags();
    dpSetLegendLogScale(0);
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    dpResetLegendLayout();
    arResetShownVectorSources();
    cnResetContourOptions();
    arExchangeVectorOptions(2);
    paExchangeColorRampSettings(2);
    dpClearLegendFlags();
    dpSetDrawingCallbacks(nullptr);
    // The rasterizer is a member of the fixture, so its address is withdrawn before the fixture is
    // destroyed.
    drSetGlyphRasterizer(nullptr);
    drResetDrawState();
  }
  static std::vector<Text> texts() {
    std::vector<Text> result;
    for (const std::string& call : recordedCalls()) {
      std::istringstream in(call);
      std::string kind;
      Text t;
      // The stream splits at blanks, so only one-word texts come through: in a title such as
      // "MODAEM Head" the second word is no number, reading x fails and the call is left out.
      // Tests that look a text up by position therefore use one-word names.
      if (in >> kind >> t.text >> t.x >> t.y && kind == "text") result.push_back(t);
    }
    return result;
  }
  // Whether any value label (not a title) is written with an exponent.
  static bool anyExponent() {
    // A leading digit tells a value label from a title, so a label that starts with a minus sign
    // is not looked at. The cast is needed because isdigit is undefined for negative char values.
    for (const Text& t : texts())
      if (std::isdigit(static_cast<unsigned char>(t.text[0])) && t.text.find('e') != std::string::npos) return true;
    return false;
  }
  // Returns the first text that matches. When there is none the test is marked as failed but goes
  // on, with an empty text at (0, 0).
  static Text find(const std::string& text) {
    for (const Text& t : texts())
      if (t.text == text) return t;
    ADD_FAILURE() << "no text " << text;
    return {};
  }
  // A legend column starting at (10, 15) with a bar of 15 by 200 pixels. The drawing routines take
  // the frame by reference and move left past the legend they drew, which is how the tests see
  // whether anything was drawn and how wide it was.
  static dpLegendFrame frame(double minimum, double maximum) {
    dpLegendFrame f;
    f.left = 10;
    f.top = 15;
    f.barWidth = 15;
    f.barHeight = 200;
    f.minimum = minimum;
    f.maximum = maximum;
    f.title = "Data";
    f.text = cnGetLabelOptions().legendText;
    return f;
  }
  // Slot 0 coloured by fill over its values, shown as "Head".
  static void contourSlotZero(std::vector<double> values) {
    // A reference to the slot's own options, so the assignments take effect without a call to
    // store them.
    EContourOptions& o = cnGetContourOptions(0);
    o.method = kContourColorFill;
    o.intervalOption = kContourBySpecified;
    o.specifiedValues = std::move(values);
    cnSetContourDataSource(0, showing("Head"));
  }

  FixedWidthFont rasterizer;
  drDrawingRecord record;
};

TEST_F(LegendsTest, TheColourBarLabelsRoundStepsAndDecadesAndSkipsAnEmptyRange) {
  dpLegendFrame bar = frame(0.3, 9.7);
  dpiDrawColorLegend(bar);
  std::vector<std::string> labels;
  for (const Text& t : texts())
    if (t.text != "Data") labels.push_back(t.text);
  ASSERT_EQ(labels.size(), 11u) << "200 pixels hold 11 labels of 17: whole steps over 0..10";
  EXPECT_EQ(labels.front(), "10.0");
  EXPECT_EQ(labels.back(), "0.0");
  EXPECT_EQ(find("10.0").x, 10 + 15 + 5) << "labels stand 5 pixels right of the bar";
  // The parts are the start 10, the gap 5, the bar 15, the label "10.0" at 4 * 6 = 24 and a gap of
  // 15 before the next legend, 69 in all.
  EXPECT_EQ(bar.left, 10 + 5 + 15 + 24 + 15) << "the widest label is 4 characters";

  recordedCalls().clear();
  // With the flag set, the labels are the powers of ten in the range: 0.1 to 100 gives four,
  // written from the top down. Drawing the legend clears the flag again.
  dpSetLegendLogScale(1);
  dpLegendFrame decades = frame(0.1, 100.0);
  dpiDrawColorLegend(decades);
  labels.clear();
  for (const Text& t : texts())
    if (t.text != "Data") labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"100", "10", "1", "0.1"}));
  EXPECT_EQ(dpGetLegendLogScale(), 0) << "the flag holds for one legend only";

  recordedCalls().clear();
  // Minimum and maximum are equal, so there is nothing to spread colours over; the column must not
  // move on either, or an empty gap would be left.
  dpLegendFrame empty = frame(5.0, 5.0);
  dpiDrawColorLegend(empty);
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_EQ(empty.left, 10);
}

TEST_F(LegendsTest, DataLegendsSwitchToExponentsForTinyOrHugeValues) {
  // The limits themselves still count as plain: 0.0001 and 1e6 give no exponents, 0.00005 and
  // 1.5e6 do. Zero is not tiny, a small negative value is, and a range from -2e6 to -1e6 does not
  // count as huge.
  const struct {
    double minimum, maximum;
    bool scientific;
  } cases[] = {
      {0.0, 500000.0, false}, {0.00005, 500000.0, true}, {-0.00005, 1.0, true},
      {0.0001, 1e6, false},   {1.0, 1.5e6, true},        {-2e6, -1e6, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dpLegendNeedsScientific(c.minimum, c.maximum), c.scientific) << c.minimum << " " << c.maximum;
}

TEST_F(LegendsTest, NumberTextsFollowTheAttributesFormatWithAutomaticDigitsFirst) {
  // The exponent is expected with three digits, "e+003", whereas printf on many platforms writes
  // two, so the text cannot be taken from it as it comes.
  const struct {
    int autoformat, scientific, precision;
    double value;
    const char* text;
  } cases[] = {
      {0, 0, 2, 1500.0, "1500.00"},
      {0, 1, 3, 1500.0, "1.500e+003"},
      {1, 0, 2, 1500.25, "1500.25"},
      {1, 1, 2, 1500.25, "1500.25"},  // automatic digits win over the exponent switch
      {1, 1, 3, 0.125, "0.125"},
  };
  for (const auto& c : cases) {
    EDispAttFontKVX att;
    att.autoformat = c.autoformat;
    att.scientific = c.scientific;
    att.precision = c.precision;
    EXPECT_EQ(dpFormatNumberText(c.value, att), c.text) << c.autoformat << c.scientific << " " << c.value;
  }
}

TEST_F(LegendsTest, TheContourLegendNamesTheDataEveryContouredKindShows) {
  // Slots 0 and 2 stand for two contoured kinds. Names that agree are used as they are, and
  // differing names give "SCALAR". A kind with its contours off is passed over, and "__NONE__"
  // means that nothing is left to name. A legend title of its own takes precedence over the data's
  // name.
  const struct {
    const char* name;
    ContourDataSource tin, grid2d;
    const char* title;
  } cases[] = {
      {"one kind", showing("Head"), nullptr, "Head"},
      {"two kinds, one data set", showing("Head"), showing("Head"), "Head"},
      {"two kinds, two data sets", showing("Head"), showing("Conc"), "SCALAR"},
      {"contours off", showing("Head", false), showing("Conc"), "Conc"},
      {"nothing contoured", showing("Head", false), nullptr, "__NONE__"},
      {"a model input array", nullptr, showing("MODFLOW data", true, "Layer: Hyd Cond"), "Layer: Hyd Cond"},
  };
  for (const auto& c : cases) {
    // Sources stay installed until replaced, so each case starts from none; a null source leaves
    // its slot without data.
    cnResetContourDataSources();
    cnSetContourDataSource(0, c.tin);
    cnSetContourDataSource(2, c.grid2d);
    std::string title;
    double minimum = 0.0, maximum = 0.0;
    cnGetContourLegendInfo(title, minimum, maximum);
    EXPECT_EQ(title, c.title) << c.name;
  }
}

// The map's MODAEM heads (slot 5) and the iso-surfaces (slot 8) are not among the kinds that name
// the legend: shown alone, each names its own, so that its legend is drawn at all.
TEST_F(LegendsTest, TheMapHeadsAndIsoSurfacesShownAloneNameTheirOwnLegend) {
  const struct {
    const char* name;
    int slot;
    ContourDataSource own, tin;
    const char* title;
  } cases[] = {
      {"map heads alone", 5, showing("MODAEM Head"), nullptr, "MODAEM Head"},
      {"iso-surfaces alone", 8, showing("Conc"), nullptr, "Conc"},
      {"iso-surfaces beside a contoured TIN", 8, showing("Conc"), showing("Head"), "Head"},
      {"iso-surfaces hidden", 8, showing("Conc", false), nullptr, "__NONE__"},
  };
  for (const auto& c : cases) {
    cnResetContourDataSources();
    cnSetContourDataSource(c.slot, c.own);
    cnSetContourDataSource(0, c.tin);
    // Slots 5 and 8 get their say by being the current one. In the third case slot 8 is current
    // too, yet the contoured TIN's "Head" comes first; in the last, being current does not help a
    // slot whose contours are off.
    cnMakeContourOptionsCurrent(c.slot);
    std::string title;
    double minimum = 0.0, maximum = 0.0;
    cnGetContourLegendInfo(title, minimum, maximum);
    EXPECT_EQ(title, c.title) << c.name;
  }

  cnResetContourDataSources();
  EContourOptions& iso = cnGetContourOptions(8);
  iso.method = kContourColorFill;
  iso.intervalOption = kContourBySpecified;
  iso.specifiedValues = {1.0, 2.0, 3.0};
  cnSetContourDataSource(8, showing("Conc"));
  dpLegendFrame column = frame(0.0, 0.0);
  cnDrawContourLegends(column);
  // A left edge beyond the starting 10 shows that the legend took room in the column.
  EXPECT_GT(column.left, 10) << "the iso-surfaces' legend is drawn";
  EXPECT_EQ(find("Conc").x, 10);
}

TEST_F(LegendsTest, ContourBoxesFollowTheValuesOrTheBaseHeightWithALogInterval) {
  // Values 0, 10, 100 over a 200-pixel bar: base height 200 / 4 = 50; the boxes above the first
  // are 10 and 90 hundredths of the remaining 150 pixels.
  contourSlotZero({0.0, 10.0, 100.0});
  dpLegendFrame linear = frame(0.0, 0.0);
  cnDrawContourLegends(linear);
  // The bar's foot: top 15, a title 12 high, a gap of 5 and the 200 pixels of the bar, 232
  // together.
  const int barBottom = 15 + 12 + 5 + 200;
  // The expected heights are 25 (half the base height), 15 and 135, stacked upwards from the foot.
  // Each label stands a third of its box's height below the box's top, in whole pixels: 232 - 25 +
  // 8 = 215, then 197 and 102.
  EXPECT_EQ(find("0.0000").y, barBottom - 25 + 25 / 3);
  EXPECT_EQ(find("10.0000").y, barBottom - 25 - 15 + 15 / 3);
  EXPECT_EQ(find("100.0000").y, barBottom - 25 - 15 - 135 + 135 / 3);
  EXPECT_EQ(find("0.0000").x, 10 + 15 + 7);

  // A log interval over 0.1 .. 100: every box above the first is the base height 200 / 4.
  recordedCalls().clear();
  EContourOptions& o = cnGetContourOptions(0);
  o.intervalOption = kContourByLog;
  o.logMin = 0.1;
  o.logMax = 100.0;
  // The values are worked out from the interval's limits, so this has to come after logMin and
  // logMax are set.
  o.ComputeValues(false);
  cnMakeContourOptionsCurrent(0);
  std::string title;
  double minimum = 0.0, maximum = 0.0;
  cnGetContourLegendInfo(title, minimum, maximum);
  EXPECT_EQ(dpGetLegendLogScale(), 1) << "a log interval asks for decade labels";
  // The source reports data from 0 to 100; the 0.1 comes from the interval's own limit, as a
  // logarithmic scale cannot start at 0.
  EXPECT_EQ(minimum, 0.1);
  EXPECT_EQ(maximum, 100.0);
  dpLegendFrame logarithmic = frame(0.0, 0.0);
  cnDrawContourLegends(logarithmic);
  EXPECT_EQ(dpGetLegendLogScale(), 0) << "the contour legend leaves no decade labels to the next colour bar";
  // Equal steps of 50 pixels between decades show that the boxes no longer follow the differences
  // of the values, which are 9 and 90 here.
  EXPECT_EQ(find("1.0000").y - find("10.0000").y, 50);
  EXPECT_EQ(find("10.0000").y - find("100.0000").y, 50);
}

TEST_F(LegendsTest, ContourLegendsAreSkippedWithoutValuesColoursOrRoom) {
  contourSlotZero({});
  dpLegendFrame none = frame(0.0, 0.0);
  cnDrawContourLegends(none);
  EXPECT_EQ(none.left, 10) << "no values";

  contourSlotZero({1.0, 2.0});
  // The slot now has values, but lines in one specified colour have no colours to explain.
  cnGetContourOptions(0).method = kContourLinear;
  cnGetContourOptions(0).lineColorMethod = kContourLineSpecifiedColor;
  cnDrawContourLegends(none);
  EXPECT_EQ(none.left, 10) << "lines of one colour";

  // Colour fill is back, so the window height is the only thing left to stop the legend: 100
  // pixels cannot hold a bar of 200.
  cnGetContourOptions(0).method = kContourColorFill;
  record.height = 100;
  cnDrawContourLegends(none);
  EXPECT_EQ(none.left, 10) << "a window lower than the legend";
  EXPECT_TRUE(texts().empty());
}

// A contoured data set of several steps names the current step's time after its name, as the vector
// legend does; one of a single step gives its name alone.
TEST_F(LegendsTest, TheContourLegendTitleCarriesTheCurrentStepsTime) {
  for (const int stepCount : {1, 2}) {
    functionlisttype scalars;
    EDataSetList::ScalarSteps steps;
    steps.name = "Head";
    // Step i lies at time 5 * i with values from 1 + i to 2 + i. The last step is made current, so
    // the data set of two steps should show time 5 in its title.
    for (int i = 0; i < stepCount; ++i) {
      steps.values.push_back({1.0f + i, 2.0f + i});
      steps.times.push_back(5.0 * i);
      steps.minima.push_back(1.0f + i);
      steps.maxima.push_back(2.0f + i);
    }
    functionrec* dataset = fnNewFunctionToScalarList(&scalars, 7, steps, nullptr, nullptr, nullptr);
    ASSERT_NE(dataset, nullptr);
    dataset->SetCurrentTimestep(stepCount - 1);
    cnResetContourDataSources();
    // The source keeps the raw pointer, so slot 4 must not be asked again between the deletion of
    // the list and the next reset of the sources.
    cnSetContourDataSource(4, [dataset](ContourDataInfo& info) { return cnFillDataSetContourInfo(dataset, true, info); });
    std::string title;
    double minimum = 0.0, maximum = 0.0;
    cnGetContourLegendInfo(title, minimum, maximum);
    EXPECT_EQ(title, stepCount == 1 ? "Head" : "Head : " + fnFormatTimestepLabel(5.0, DATASET_NONE, false));
    fnDeleteFunctionList(scalars);
  }
}

// The column the layout hands the colour legends: contours first, vector arrows beside them.
TEST_F(LegendsTest, TheVectorLegendNamesTheShownDataSetWithItsStepTime) {
  functionlisttype vectors;
  VectorSteps steps;
  steps.name = "velocity";
  steps.nc = 1;
  for (int i = 0; i < 2; ++i) {
    steps.values.push_back({{1.0f + i, 0, 0}});
    steps.times.push_back(5.0 * i);
    steps.minima.push_back(1.0f + i);
    steps.maxima.push_back(4.0f + i);
  }
  functionrec* dataset = fnNewFunctionToVectorList(&vectors, 7, steps, nullptr, nullptr, nullptr);
  ASSERT_NE(dataset, nullptr);
  dataset->SetCurrentTimestep(1);
  bool arrowsOn = false;
  // The switch is captured by reference, so turning arrowsOn on later changes the answer without
  // installing the source again.
  arAddShownVectorSource([&](arShownVectors& shown) { return arFillShownVectors(dataset, arrowsOn, shown); });
  double minimum = 0.0, maximum = 0.0;
  std::string title;
  EXPECT_FALSE(arGetVectorLegendInfo(minimum, maximum, title)) << "the arrows are off";
  EXPECT_EQ(title, "__NONE__");
  arrowsOn = true;
  EXPECT_TRUE(arGetVectorLegendInfo(minimum, maximum, title));
  EXPECT_EQ(title, "velocity : " + fnFormatTimestepLabel(5.0, DATASET_NONE, false));
  // Step 1 is current, with minimum 1 + 1 = 2 and maximum 4 + 1 = 5. The range over both steps
  // would start at 1.
  EXPECT_EQ(std::make_pair(minimum, maximum), std::make_pair(2.0, 5.0)) << "the current step's magnitudes";
  fnDeleteFunctionList(vectors);
}

TEST_F(LegendsTest, TwoLegendsOfARedrawSitSideBySideAndPrintingDoublesEveryGap) {
  dpResetSceneSteps();
  // Legends are drawn here through the scene's Legends step instead of by direct calls, so that
  // the layout decides where each one goes. The scene steps are emptied before and after the test
  // because they are shared.
  dpInstallLegendLists();
  contourSlotZero({0.0, 50.0, 100.0});
  double vectorMinimum = 0.0;
  // The minimum is captured by reference so that the test can lower it later and force exponents.
  arAddShownVectorSource([&vectorMinimum](arShownVectors& shown) {
    shown.name = "Speed";
    shown.minimum = vectorMinimum;
    shown.maximum = 500000.0;
    return true;
  });
  arGetVectorOptions().varyColorWithMagnitude = true;
  paGetColorRampSettings().displayLegend = true;

  const int widestContourLabel = 6 * 8;  // "100.0000"
  for (double scale : {1.0, 2.0}) {
    drState().outputScaleX = drState().outputScaleY = scale;
    recordedCalls().clear();
    dpSetContourLegendFlag(1);
    dpSetVectorLegendFlag(1);
    dpRunSceneSteps(dpSceneStep::Legends, dpSceneStep::Legends, 0, false);
    const Text contour = find("Head"), vectors = find("Speed");
    EXPECT_EQ(contour.x, 10 * scale);
    const int barWidth = static_cast<int>(15 * scale);
    // What remains between the titles after the bar and the widest label are the two gaps, 5 and
    // 15. At scale 1 the vector legend starts at 10 + 15 + 48 + 20 = 93, at scale 2 at 20 + 30 +
    // 48 + 40 = 138: the fixed font's labels do not grow.
    EXPECT_EQ(vectors.x - contour.x - barWidth - widestContourLabel, (5 + 15) * scale) << scale;
  }
  EXPECT_FALSE(anyExponent()) << "0 .. 500000 is written out";

  vectorMinimum = 0.00005;
  recordedCalls().clear();
  dpSetContourLegendFlag(0);
  dpRunSceneSteps(dpSceneStep::Legends, dpSceneStep::Legends, 0, false);
  // The scale is still 2 from the loop, so the column starts at 10 * 2.
  EXPECT_EQ(find("Speed").x, 20) << "alone, the vector legend starts the column";
  EXPECT_TRUE(anyExponent()) << "a minimum of 0.00005 is written with exponents";

  dpSetVectorLegendFlag(0);
  paGetColorRampSettings().displayLegend = false;
  recordedCalls().clear();
  dpRunSceneSteps(dpSceneStep::Legends, dpSceneStep::Legends, 0, false);
  EXPECT_TRUE(texts().empty()) << "the colour options' legend switch is off";
  dpResetSceneSteps();
}

// A model legend block: 15 pixels up to the first entry, which stands lowest, rows 24 apart, then
// the title over the sample column's left edge; the position ends above the title.
TEST_F(LegendsTest, ALegendBlockStacksItsEntriesInOrderUpwardsUnderItsTitle) {
  EDispAtt wells, drains;
  wells.SetOn(1), drains.SetOn(1);
  dpLegendPosition position{100, 600};
  // Names and attributes are matched by their place in the two lists. The position is changed by
  // the call and ends higher on the screen, at a smaller y, with x kept, so a further block can be
  // stacked on top.
  dpDrawLegendBlock(position, "Symbols", {"Well", "Drain"}, {&wells, &drains});
  const Text well = find("Well"), drain = find("Drain"), title = find("Symbols");
  EXPECT_EQ(well.y - drain.y, 24) << "the first entry stands lowest";
  EXPECT_EQ(title.x, 100);
  // 600 - 15 - 48 = 537: the title comes after the bottom margin and both rows.
  EXPECT_EQ(title.y, 600 - 15 - 2 * 24);
  EXPECT_LT(position.y, title.y);
  EXPECT_EQ(position.x, 100);

  recordedCalls().clear();
  // Without entries the title is left out too and the position stays put, so an empty block takes
  // no room.
  dpLegendPosition none{100, 600};
  dpDrawLegendBlock(none, "Symbols", {}, {});
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_EQ(none.y, 600);
}

}  // namespace
