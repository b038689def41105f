/*
 * Draws coverages through a recording back end and checks the calls it receives, as text such as
 * "move 3 4 -8". Most tests build a small coverage, set display switches or attribute values,
 * clear the recorded calls, run one drawing function and then count or compare the calls that
 * start with a given word. Display options, the current tool and the callbacks are program-wide,
 * so the fixture puts them back after each test. Two tests go further, through the scene's steps
 * and the export to CAD, and one looks at the attribute table alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../conmod/SimulatorCoverage.h"
#include "core/shell/CurrentModule.h"
#include "base/text/GuidText.h"
#include "core/view/ViewRecord.h"
#include "display/CadData.h"
#include "display/ConvertToCad.h"
#include "display/DxfDrawing.h"
#include "display/DxfRecorder.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/CoverageDrawing.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"

namespace {

class CoverageDrawingTest : public SimulatorCoverageTest {
 protected:
  // The calls are cleared last, so a test starts with an empty record whatever the set-up itself
  // has drawn.
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    feExchangeMapDisplayOptions(2);
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    tnSetCurrentTool(0);
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  // Adds the column when the table lacks it, so a test can use an attribute without setting up the
  // coverage type that would bring it. The feature must already have a row.
  void Set(int kind, int id, const std::string& column, const std::string& value) {
    EAttTable& table = *atts->GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, ATT_STRING, ATT_EDIT_COMBOBOX, 0}));
    table.SetStringValueByName(atts->FindRow(kind, id), column, value);
  }
  // The type serves twice: for a column that has to be added, and to choose the setter. ATT_INT
  // goes through the attributes by feature id, with the value cut to an integer; other types go
  // straight to the table's row.
  void SetNumber(int kind, int id, const std::string& column, double value, int type) {
    EAttTable& table = *atts->GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, type, ATT_EDIT_INT, 0}));
    if (type == ATT_INT) atts->SetIntValue(kind, id, column, static_cast<int>(value));
    else table.SetDoubleValueByName(atts->FindRow(kind, id), column, value);
  }
  // Matches from the first character. A trailing blank in the prefix keeps out longer words that
  // begin the same way.
  static std::vector<std::string> callsStarting(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : recordedCalls())
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
};

TEST_F(CoverageDrawingTest, AStreamArcIsLabelledWithItsSegmentNumberOrZero) {
  MakeCoverage("MODFLOW");
  feMapDisplayOptions().streamIds.SetOn(1);
  farcrec* stream = Arc(Node(0, 0), Node(1, 0));
  farcrec* numbered = Arc(Node(0, 1), Node(1, 1));
  farcrec* drain = Arc(Node(0, 2), Node(1, 2));
  Set(FK_ARC, stream->id, "Type", "stream");
  Set(FK_ARC, numbered->id, "Type", "stream");
  Set(FK_ARC, drain->id, "Type", "drain");
  // Only this stream gets a segment number. The other has none and must show 0, and the drain gets
  // no label, which leaves two texts for three arcs.
  SetNumber(FK_ARC, numbered->id, "Segment Num.", 7, ATT_INT);
  bool stopped = false;
  dpDrawCoverageArcs(coverage, stopped);
  const std::vector<std::string> texts = callsStarting("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].substr(0, 7), "text 0 ");
  EXPECT_EQ(texts[1].substr(0, 7), "text 7 ");
  feMapDisplayOptions().streamIds.SetOn(0);
  recordedCalls().clear();
  dpDrawCoverageArcs(coverage, stopped);
  EXPECT_TRUE(callsStarting("text").empty()) << "the segment id switch is off";
}

// The segment numbers follow the arcs, or the MODFLOW stream lines while the arcs are off.
TEST_F(CoverageDrawingTest, StreamSegmentNumbersShowWithTheArcsOrTheStreamLines) {
  MakeCoverage("MODFLOW");
  feMapDisplayOptions().streamIds.SetOn(1);
  farcrec* stream = Arc(Node(0, 0), Node(1, 0));
  Set(FK_ARC, stream->id, "Type", "stream");
  EDispAttLine& streamLine = feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineStream];
  const struct {
    bool arcs, streamLines, labelled;
  } cases[] = {{true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
  // With both switches on there is still a single label: either of them is enough, and the second
  // must not add another.
  for (const auto& c : cases) {
    feMapDisplayOptions().arcs.SetOn(c.arcs);
    streamLine.SetOn(c.streamLines);
    recordedCalls().clear();
    bool stopped = false;
    dpDrawCoverageArcs(coverage, stopped);
    EXPECT_EQ(callsStarting("text 0 ").size(), c.labelled ? 1u : 0u) << "arcs " << c.arcs << ", stream lines "
                                                                       << c.streamLines;
  }
  streamLine.SetOn(0);
}

TEST_F(CoverageDrawingTest, VertexMarkersShowWithTheVertexSwitchOrAVertexTool) {
  MakeCoverage("NONE");
  farcrec* arc = Arc(Node(0, 0), Node(3, 0));
  fpointrec* vertex = nullptr;
  const Point3d at{1.5, 1, 0};
  feNewFeaturePoint(coverage, &vertex, 'v', &at);
  // The vertex is hung into the arc by hand, as a chain of one link with no neighbours.
  arc->vertices = new fvertexlink{vertex, nullptr, nullptr};
  struct Case {
    int tool;
    bool vertices;
    unsigned char state;
    size_t markers;
  };
  // Tool 35329 shows the marker whatever the vertex switch says. Tool 37981 shows it only for an
  // arc whose state is 2, so the last two cases differ in the state alone.
  for (const Case& c : {Case{0, false, 1, 0}, Case{0, true, 1, 1}, Case{35329, false, 1, 1}, Case{37981, false, 1, 0},
                        Case{37981, false, 2, 1}}) {
    recordedCalls().clear();
    tnSetCurrentTool(c.tool);
    feMapDisplayOptions().vertices.SetOn(c.vertices);
    arc->state = c.state;
    dpDrawFeatureArc(arc);
    EXPECT_EQ(callsStarting("point").size(), c.markers) << c.tool << " " << c.vertices << " " << int(c.state);
  }
  // The drag feedback of the vertex is its arc.
  recordedCalls().clear();
  // Given a vertex, the function finds the arc it lies on; given a node, the arcs that end there.
  // Here both lead to the same arc, drawn as one line with a single move.
  dpDrawNodeArcs(vertex);
  EXPECT_EQ(callsStarting("move").size(), 1u);
  recordedCalls().clear();
  dpDrawNodeArcs(arc->startNode);
  EXPECT_EQ(callsStarting("move").size(), 1u);
}

// With the arcs switched off a vertex tool still shows the vertices, without the arcs' lines.
TEST_F(CoverageDrawingTest, ArcsSwitchedOffStillShowTheirVerticesUnderAVertexTool) {
  MakeCoverage("NONE");
  farcrec* arc = Arc(Node(0, 0), Node(3, 0));
  fpointrec* vertex = nullptr;
  const Point3d at{1.5, 1, 0};
  feNewFeaturePoint(coverage, &vertex, 'v', &at);
  arc->vertices = new fvertexlink{vertex, nullptr, nullptr};
  feMapDisplayOptions().arcs.SetOn(0);
  feMapDisplayOptions().vertices.SetOn(0);
  struct Case {
    int tool;
    size_t markers;
  };
  for (const Case& c : {Case{0, 0}, Case{35333, 1}, Case{35329, 1}}) {
    recordedCalls().clear();
    tnSetCurrentTool(c.tool);
    bool stopped = false;
    dpDrawCoverageArcs(coverage, stopped);
    EXPECT_EQ(callsStarting("point").size(), c.markers) << c.tool;
    // No line may be drawn with the arcs off, not even when their markers are shown.
    EXPECT_TRUE(callsStarting("draw").empty()) << c.tool;
  }
}

// Each arc's vertex markers are a point wider than the line of its boundary condition.
TEST_F(CoverageDrawingTest, TheArcWalkSetsThePointSizeToTheLineWidthPlusOne) {
  MakeCoverage("NONE");
  Arc(Node(0, 0), Node(1, 0));
  feMapDisplayOptions().arcs.width = 3;
  // Starts from another size, so that the 4 at the end (3 + 1) must come from the walk over the
  // arcs.
  drSetPointSize(1);
  bool stopped = false;
  dpDrawCoverageArcs(coverage, stopped);
  EXPECT_DOUBLE_EQ(drGetPointSize(), 4.0);
}

// The active coverage's list is built last, so that it is drawn over the others.
TEST_F(CoverageDrawingTest, TheActiveCoverageIsDrawnLast) {
  feInstallCoverageDrawing();
  MakeCoverage("NONE");
  coveragerec* first = coverage;
  MakeCoverage("NONE");
  coveragerec* second = coverage;
  // Either coverage takes its turn as the active one, so the order in the coverage list alone
  // cannot satisfy both passes.
  for (coveragerec* active : {first, second}) {
    feSetActiveCoverage(active, false);
    recordedCalls().clear();
    dpRunSceneSteps(dpSceneStep::Map, dpSceneStep::Map, 1, false);
    std::vector<std::string> lists;
    // A recorded call reads "begin", the list's name and one more field. Cutting 6 characters in
    // front and everything from the last blank leaves the name, "MAP_" with the coverage's GUID.
    for (const std::string& call : callsStarting("begin MAP_")) lists.push_back(call.substr(6, call.rfind(' ') - 6));
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back(), "MAP_" + utGuidToText(active->guid));
  }
}

// Exported to CAD, the arcs of every coverage lie on the map's one layer, whatever the coverages' names.
TEST_F(CoverageDrawingTest, CoveragesExportedToCadShareTheMapLayer) {
  feInstallCoverageDrawing();
  for (const char* name : {"wells", "rivers"}) {
    MakeCoverage("NONE");
    coverage->name = name;
    Arc(Node(0, 0), Node(1, 0));
  }
  // The drawing and the view are program-wide, so both start empty here and are emptied again at
  // the end. The view's angles and screen transform are set before the conversion, which runs the
  // drawing through them.
  dxDeleteCADData();
  dxRegisterRecorder(false);
  maResetViewRecord();
  maSetViewAngles(0.0, 90.0);
  maSetScreenTransform(10.0, -10.0, 200.0, 100.0);
  dpConvertToCad();
  const dxDrawing& cad = dxGetCADData();
  EXPECT_EQ(cad.layers(), (std::vector<std::string>{"Map_Module"}));
  EXPECT_FALSE(cad.entities().empty());
  dxDeleteCADData();
  maResetViewRecord();
}

// Nodes follow the "Node" switch, free points the "Fpoint" switch.
TEST_F(CoverageDrawingTest, NodesAndFreePointsEachFollowTheirOwnSwitch) {
  MakeCoverage("NONE");
  Arc(Node(0, 0), Node(3, 0));
  Point(5, 5);
  struct Case {
    bool nodes, points;
    size_t symbols;
  };
  // The arc has two nodes and there is one free point, so the symbols add up: 2 + 1 = 3 with both
  // switches on, 1 for the point alone, 2 for the nodes alone.
  for (const Case& c : {Case{true, true, 3}, Case{false, true, 1}, Case{true, false, 2}, Case{false, false, 0}}) {
    recordedCalls().clear();
    feMapDisplayOptions().nodes.SetOn(c.nodes);
    feMapDisplayOptions().points.SetOn(c.points);
    bool stopped = false;
    dpDrawCoveragePoints(coverage, stopped);
    EXPECT_EQ(callsStarting("symbol").size(), c.symbols) << c.nodes << " " << c.points;
  }
}

TEST_F(CoverageDrawingTest, AModflowWellShowsItsScreenOnlyWithUseScreenAFemwaterWellAlways) {
  feMapDisplayOptions().wellScreens.SetOn(1);
  for (const char* model : {"MODFLOW", "FEMWATER"}) {
    // Rebuilds only the base fixture for the second model, so the recording callbacks stay
    // installed. The well screen switch is set again afterwards, in case the rebuilding has
    // changed it.
    SimulatorCoverageTest::TearDown();
    SimulatorCoverageTest::SetUp();
    MakeCoverage(model);
    feMapDisplayOptions().wellScreens.SetOn(1);
    fpointrec* well = Point(0, 0);
    Set(FK_POINT, well->info->id, "Type", "well");
    // Turns the screen off explicitly. The MODFLOW well obeys and the call returns false; the
    // FEMWATER well draws its screen regardless.
    SetNumber(FK_POINT, well->info->id, "Use screen", 0, ATT_INT);
    EXPECT_EQ(dpDrawWellScreen(coverage, well), std::string(model) == "FEMWATER") << model;
  }
}

// The markers at the screen's top and bottom follow the well screen width of the display options.
TEST_F(CoverageDrawingTest, AWellScreensMarkersTakeTheWellScreenWidth) {
  MakeCoverage("FEMWATER");
  feMapDisplayOptions().wellScreens.SetOn(1);
  fpointrec* well = Point(0, 0);
  Set(FK_POINT, well->info->id, "Type", "well");
  SetNumber(FK_POINT, well->info->id, "Top scr.", -2, ATT_DOUBLE);
  SetNumber(FK_POINT, well->info->id, "Bot. scr.", -8, ATT_DOUBLE);
  // Two widths are tried, so a fixed marker size cannot pass. The size is the last field of the
  // recorded symbol, and the bottom marker at -8 comes before the top one at -2.
  for (const double width : {10.0, 3.0}) {
    feMapDisplayOptions().wellScreenWidth = width;
    recordedCalls().clear();
    ASSERT_TRUE(dpDrawWellScreen(coverage, well));
    const std::vector<std::string> markers = callsStarting("symbol");
    ASSERT_EQ(markers.size(), 2u);
    const std::string size = " " + std::to_string(static_cast<int>(width));
    EXPECT_EQ(markers[0], "symbol 0 0 -8 0" + size);
    EXPECT_EQ(markers[1], "symbol 0 0 -2 0" + size);
  }
}

// The screen's line runs between its bottom and top elevations, whatever the point's own z: a well
// point standing above its screen (or below it) shows the screen itself, not the stretch to it.
TEST_F(CoverageDrawingTest, AWellScreensLineRunsFromItsBottomToItsTop) {
  MakeCoverage("FEMWATER");
  feMapDisplayOptions().wellScreens.SetOn(1);
  fpointrec* well = Point(3, 4);
  Set(FK_POINT, well->info->id, "Type", "well");
  SetNumber(FK_POINT, well->info->id, "Top scr.", -2, ATT_DOUBLE);
  SetNumber(FK_POINT, well->info->id, "Bot. scr.", -8, ATT_DOUBLE);
  // The three heights lie above the screen, within it and below it; the line from -8 to -2 has to
  // be the same for all of them.
  for (const double z : {5.0, -5.0, -20.0}) {
    well->z = z;
    recordedCalls().clear();
    ASSERT_TRUE(dpDrawWellScreen(coverage, well));
    EXPECT_EQ(callsStarting("move "), std::vector<std::string>{"move 3 4 -8"}) << z;
    EXPECT_EQ(callsStarting("draw "), std::vector<std::string>{"draw 3 4 -2"}) << z;
  }
}

TEST_F(CoverageDrawingTest, TheTwoEndsOfOneArcAttributeAreTwoColumnsOfTheArcsRow) {
  MakeCoverage("MODFLOW");
  farcrec* arc = Arc(Node(0, 0), Node(1, 0));
  SetNumber(FK_ARC, arc->id, "Node1 Refine", 1, ATT_INT);
  SetNumber(FK_ARC, arc->id, "Node2 Refine", 0, ATT_INT);
  const EAttTable& table = *atts->GetTable(FK_ARC);
  int first = -1, second = -1, missing = -1;
  // The flag chooses the end: false reads "Node1 Refine" and true "Node2 Refine". The two columns
  // hold different values, so mixed-up ends would show.
  EXPECT_TRUE(table.GetArcNodeValue(arc->id, false, "Refine", first));
  EXPECT_TRUE(table.GetArcNodeValue(arc->id, true, "Refine", second));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // No arc has this id, so there is no row, and the call must report that by returning false.
  EXPECT_FALSE(table.GetArcNodeValue(arc->id + 100, false, "Refine", missing)) << "no row";
  // Here the end is named by its node: the arc's end node leads to the Node2 column.
  EXPECT_TRUE(atts->GetArcNodeIntValue(arc, arc->endNode, "Refine", second));
  EXPECT_EQ(second, 0);
}

// Only shown polygons with a positive id are filled; Escape held stops after the polygon being
// filled and says so.
TEST_F(CoverageDrawingTest, FillingSkipsHiddenAndUnnumberedPolygonsAndStopsOnEscape) {
  MakeCoverage("NONE");
  // Four boxes are made; one is hidden by its state and one has the id 0, which leaves two to
  // fill.
  fpolyrec* hidden = CoverageBuilder::Box(coverage, 0, 0, 1, 1);
  fpolyrec* unnumbered = CoverageBuilder::Box(coverage, 2, 0, 3, 1);
  CoverageBuilder::Box(coverage, 4, 0, 5, 1);
  CoverageBuilder::Box(coverage, 6, 0, 7, 1);
  hidden->state = 0;
  unnumbered->id = 0;
  RecordingUserInterface ui;
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape);
    recordedCalls().clear();
    ui.escapeHeld = escape;
    // Starts as the opposite of the expected answer, so the function has to write the flag in both
    // passes and cannot just leave it alone.
    bool aborted = !escape;
    dpDrawCoverageFilledPolygons(aborted, coverage);
    EXPECT_EQ(aborted, escape);
    // Each filled polygon takes its fill colour first.
    EXPECT_EQ(callsStarting("color").size(), escape ? 1u : 2u);
  }
}

}  // namespace
