// The finders, choices and point moves of the map select tools, on a plan view of one pixel per
// unit (screen y is minus world y), and what the coordinate bar says of the selection and does with a
// typed location.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "edit/tools/TypedValues.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CurrentObservations.h"
#include "map/conmod/SimulatorServices.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/FeatureArcPicking.h"
#include "map/edit/FeatureCandidates.h"
#include "map/edit/FeatureChoices.h"
#include "map/edit/FeatureFinding.h"
#include "map/edit/FeatureHighlights.h"
#include "map/edit/FeatureObjectSearch.h"
#include "map/edit/FeaturePointDragging.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/edit/FeatureSelectionInfo.h"
#include "map/edit/MapSelectTools.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/PointInPolygon.h"
#include "map/features/CoverageTreeItem.h"
#include "map/targets/CoverageTargets.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/RecordingUserInterface.h"
#include "plots/widget/EPlot.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/TrackWindow.h"

namespace {

// Drives the finding, selecting and moving of map features on a coverage built anew for each test.
// SetUp makes that coverage the active one, which the finders and the selection calls use without
// being handed it, and TearDown takes back the global state the fixture has set. Points, nodes and
// vertices are marked by record, while arcs, arc groups and polygons are selected by id. Many
// tests run a table of cases that share one coverage, so each pass first clears the selection and
// sets the display state it depends on. Attribute sets, tree items and callbacks that a test adds
// for itself are removed at its end.
class FeatureSelectionTest : public ::testing::Test {
 protected:
  // The coverage is made active here but not appended to the coverage list; a test that needs it
  // there, such as one that puts it under a conceptual model, appends it itself.
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    usePlanViewOnePixelPerUnit();
    feInstallFeatureArcPicking();
    feInstallFeatureCandidates();
    feResetPolygonBuildState();
    feSetActiveCoverage(b.coverage, false);
    feMapDisplayOptions().SetDefaults();
  }
  // Runs while b still exists, because the members of a fixture are destroyed after TearDown; the
  // pointer to the active coverage is therefore dropped before its builder goes.
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    feSetPolygonChooser(nullptr);
    seSetFeatureCandidates(nullptr);
    seClearSelectedFeatures(true);
    feMapDisplayOptions().SetDefaults();
  }
  // A square of straight arcs between new nodes.
  void Square(double low, double high) {
    // Corners run counter-clockwise in world coordinates from the lower left. The modulo closes
    // the ring: the arc for i = 3 goes from the last corner back to n[0].
    fpointrec* n[4] = {b.Node(low, low), b.Node(high, low), b.Node(high, high), b.Node(low, high)};
    for (int i = 0; i < 4; ++i) feCreateArcBetweenNodes(b.coverage, n[i], n[(i + 1) % 4]);
  }
  // Asks the active coverage, so an answer has meaning only for points of that coverage and while
  // it stays active.
  static bool Marked(const fpointrec* p) { return feIsFeaturePointMarked(feGetActiveCoverage(), p); }
  // A left-button drag of the map tool from the screen point (x, y) by (dx, dy), in a graphics
  // window of 100 x 100 pixels.
  static void DragWith(int tool, int x, int y, int dx, int dy) {
    // The registered record is a local of this function, so it has to be unregistered before the
    // return; otherwise the window table would keep a pointer to a dead object.
    drDrawingRecord window;
    window.width = window.height = 100;
    drRegisterGraphicsWindow(0, -1, &window);
    // The press itself is not part of the script: it is the event handed to the tool at (x, y).
    // Tracking then delivers the moves and the release, all at the end position, so a drag with dx
    // = dy = 0 is a press that never moves.
    drTrackInput move, up;
    move.x = x + dx, move.y = y + dy, move.buttons = kTrackLeftButton;
    up.kind = kTrackLeftUp, up.x = move.x, up.y = move.y;
    // Builds a fresh script for each tracking the tool starts, because a script that has been
    // played cannot serve a second one.
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{move, move, up}); });
    MouseToolEvent event;
    event.button = 1;
    edMapSelectTool(tool, event, x, y);
    drSetTrackWindowFactory(nullptr);
    drUnregisterGraphicsWindow(0, -1);
  }
  // Keeps the order in which the finder lists the polygons; the test of nested polygons relies on
  // it to know which line of the chooser belongs to which id.
  static std::vector<int> PolygonIdsAt(int x, int y) {
    std::vector<fpolyrec*> polygons;
    seFindFeaturePolysAtPoint(x, y, polygons);
    std::vector<int> ids;
    for (const fpolyrec* p : polygons) ids.push_back(p->id);
    return ids;
  }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

TEST_F(FeatureSelectionTest, APointANodeAndAVertexAtOnePlaceAreFoundByMode) {
  fpointrec* point = b.Point('p', 10, 10);
  // This node stands alone and is not an end of the arc below, so three separate records share the
  // place (10, 10) and the mode alone decides which of them is answered.
  fpointrec* node = b.Node(10, 10);
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(20, 0), {{10, 10}});
  fpointrec* vertex = arc->vertices->vertex;
  struct Case {
    const char* name;
    int mode;
    bool pointsShown;
    int kind;
    fpointrec* record;
  } cases[] = {
      {"points and nodes", kFeatureModePointsNodes, true, kFoundFeaturePoint, point},
      {"all kinds", kFeatureModeAll, true, kFoundFeaturePoint, point},
      {"vertices", kFeatureModeVertices, true, kFoundFeatureVertex, vertex},
      {"points hidden", kFeatureModePointsNodes, false, kFoundFeatureNode, node},
  };
  for (const Case& c : cases) {
    feMapDisplayOptions().points.SetOn(c.pointsShown);
    fpointrec* record = nullptr;
    bool found = false;
    // The click (12, -8) is the world point (12, 8), two units off on both axes, so it hits within
    // the pick distance without being exact. The call with separate results and the packed query
    // must agree in each case.
    EXPECT_EQ(seFindClosestFeaturePoint(12, -8, &record, &found, c.mode), c.kind) << c.name;
    EXPECT_EQ(record, c.record) << c.name;
    EXPECT_TRUE(found) << c.name;
    seFeaturePointQuery packed{12, -8, c.mode};
    EXPECT_EQ(seFindFeaturePointAt(packed), c.kind) << c.name << ", packed";
    EXPECT_EQ(packed.record, c.record) << c.name << ", packed";
  }
  // Both results start out as if something had been found, so the checks below show that a miss
  // overwrites them instead of leaving old values.
  fpointrec* record = point;
  bool found = true;
  EXPECT_EQ(seFindClosestFeaturePoint(16, -10, &record, &found, kFeatureModeAll), kFoundFeatureNone)
      << "six pixels off";
  EXPECT_FALSE(found);
  EXPECT_EQ(record, nullptr);
}

// A plot that records the points it is told to make current.
class CurrentPointPlot : public EPlot {
 public:
  // The test does nothing beyond constructing the plot to have it told of picks, so its lifetime
  // decides which picks it records.
  CurrentPointPlot() : EPlot(PLOT_KIND_XY, "", 1, nullptr, -1) {}
  void SelectPoint(int index) override { told.push_back(index); }
  std::vector<int> told;
};

TEST_F(FeatureSelectionTest, APickFlipsThePointAndTheFirstOfACoverageWithObservationsBecomesThePlotsPoint) {
  fpointrec* first = b.Point('p', 1, 1);
  fpointrec* second = b.Point('p', 5, 5);
  int place = 0;  // the second point's place in the coverage's point list
  for (const fpointrec* p = b.coverage->points.head; p != second; p = p->next) ++place;
  struct Case {
    bool observations;
    std::vector<int> told;
  } cases[] = {{false, {}}, {true, {place}}};
  // The row without observations runs first because the attribute set made for the second row
  // stays until the end of the test.
  for (const Case& c : cases) {
    if (c.observations) {
      fcNewCoverageAtts(b.coverage);
      fcGetCoverageAtts(b.coverage)->SetObsTypes({"Head"});
    }
    CurrentPointPlot plot;
    // The order of the picks matters. This one finds an empty selection and may tell the plot; the
    // next comes while second is marked, and the third while both are, so neither adds to the list
    // and it ends as the single place of second.
    EXPECT_EQ(sePickFeaturePoint(5, -5, kFeatureModePointsNodes, false), second) << c.observations;
    EXPECT_TRUE(Marked(second)) << c.observations;
    EXPECT_EQ(sePickFeaturePoint(1, -1, kFeatureModePointsNodes, false), first) << c.observations;
    EXPECT_EQ(plot.told, c.told) << "only a pick with nothing selected before tells the plots";
    sePickFeaturePoint(5, -5, kFeatureModePointsNodes, false);
    EXPECT_FALSE(Marked(second)) << "a second pick unselects";
    EXPECT_EQ(sePickFeaturePoint(30, -30, kFeatureModePointsNodes, false), nullptr) << "nothing there";
    // The point first is still marked here. Without the clearing, the next case would not begin
    // with an empty selection and its first pick would tell the plot nothing.
    seClearSelectedFeatures(true);
  }
  fcDeleteCoverageAtts(b.coverage);
}

TEST_F(FeatureSelectionTest, PickingArcPointsFlipsTheEndsAndVerticesOfTheArcAtTheClick) {
  farcrec* picked = b.Arc(b.Node(0, 0), b.Node(20, 0), {{5, 0}, {10, 0}});
  farcrec* other = b.Arc(b.Node(0, 10), b.Node(20, 10), {{10, 10}});
  fpointrec* free = b.Point('p', 30, 30);
  // Two end nodes and two vertices make the four points counted below.
  const std::vector<fpointrec*> points = feGetArcFpoints(picked);
  ASSERT_EQ(points.size(), 4u);
  auto marked = [](const std::vector<fpointrec*>& all) {
    return static_cast<int>(std::count_if(all.begin(), all.end(), Marked));
  };
  // A click on one point of the arc flips all four of them, and a click on another point of the
  // same arc flips them all again, so the count goes from 0 to 4 and back to 0.
  sePickArcPoints(10, 0);  // on a vertex
  EXPECT_EQ(marked(points), 4);
  EXPECT_EQ(marked(feGetArcFpoints(other)), 0);
  sePickArcPoints(0, 0);  // on the start node: each flips back
  EXPECT_EQ(marked(points), 0);
  sePickArcPoints(30, -30);
  EXPECT_FALSE(Marked(free)) << "a free point belongs to no arc";
}

TEST_F(FeatureSelectionTest, ObservationsAreTheMeasuredTypesOfTheSet) {
  EXPECT_EQ(fcCountObservations(nullptr), 0);
  ECovAtts atts("{0}");
  // Two types are set but one is counted, so a set that holds nothing besides such descriptive
  // types counts as having no observations, just as a null set does.
  atts.SetObsTypes({"Color", "Head"});
  EXPECT_EQ(fcCountObservations(&atts), 1) << "the colour is no observation";
  atts.SetObsTypes({"Cluster Name", "Color"});
  EXPECT_EQ(fcCountObservations(&atts), 0);
}

TEST_F(FeatureSelectionTest, SelectAllTakesTheShownPointsOfTheModeOnly) {
  fpointrec* shown = b.Point('p', 1, 1);
  fpointrec* hidden = b.Point('p', 2, 2);
  // State 0 hides the point, and select-all must pass over it although its kind fits the mode.
  hidden->state = 0;
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(9, 0), {{5, 0}});
  seSelectAllFeaturePoints(kFeatureModePointsNodes);
  EXPECT_TRUE(Marked(shown));
  EXPECT_FALSE(Marked(hidden));
  EXPECT_TRUE(Marked(arc->startNode));
  EXPECT_FALSE(Marked(arc->vertices->vertex));
  // Adds to what the first call marked: after both calls the free point, the nodes and the vertex
  // are marked together.
  seSelectAllFeaturePoints(kFeatureModeVertices);
  EXPECT_TRUE(Marked(arc->vertices->vertex));
  EXPECT_TRUE(Marked(shown)) << "select-all only adds";
}

TEST_F(FeatureSelectionTest, ABoxFlipsThePointsItHoldsAndTakesOnlyWholeArcs) {
  fpointrec* inside = b.Point('p', 5, 5);
  fpointrec* selected = b.Point('p', 6, 6);
  fpointrec* outside = b.Point('p', 50, 50);
  // Marked beforehand so that the box has one selected and one unselected point to flip; a box
  // that merely added would leave this one marked.
  feToggleFeaturePointMark(b.coverage, selected);
  farcrec* whole = b.Arc(b.Node(1, 1), b.Node(9, 1));
  // Both nodes lie inside the box and the vertex at x = 30 does not, so testing the ends alone
  // would take this arc wrongly.
  farcrec* partly = b.Arc(b.Node(1, 2), b.Node(9, 2), {{30, 2}});
  // Screen coordinates: y from -10 to 0 is world y from 0 to 10, so the box covers the world
  // square from (0, 0) to (10, 10).
  const ScreenRect box{0, -10, 10, 0};
  seSelectFeaturePointsInRect(box, kFeatureModePointsNodes);
  EXPECT_TRUE(Marked(inside));
  EXPECT_FALSE(Marked(selected)) << "a selected point in the box is unselected";
  EXPECT_FALSE(Marked(outside));
  seSelectFeatureArcsInRect(box);
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, whole->id));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Arc, partly->id)) << "one vertex lies outside";
  EXPECT_EQ(seFindFeatureArcsInRect(box), std::vector<farcrec*>{whole}) << "the arcs a box of chains starts from";
  // The other arc already fails for its outlying vertex, so hiding this one must leave the finder
  // with an empty list.
  whole->state = 0;
  EXPECT_TRUE(seFindFeatureArcsInRect(box).empty()) << "a hidden arc";
}

// An area takes an arc group by any member lying wholly inside it, never the arcs themselves, and
// a polygon only when every point of its arcs lies inside; the universal polygon is never taken.
TEST_F(FeatureSelectionTest, AnAreaTakesAGroupByOneWholeMemberAndAPolygonOnlyWhole) {
  farcrec* whole = b.Arc(b.Node(1, 1), b.Node(9, 1));
  farcrec* partly = b.Arc(b.Node(1, 2), b.Node(9, 2), {{30, 2}});
  farcgrouprec* both = nullptr;
  farcgrouprec* onlyPartly = nullptr;
  feNewFeatureArcGroup(b.coverage, &both);
  feNewFeatureArcGroup(b.coverage, &onlyPartly);
  // The member that fails is linked first, so the search has to go on past it to reach the one
  // lying wholly inside.
  both->arcLinks = new farcgrouplink{partly, new farcgrouplink{whole, nullptr}};
  onlyPartly->arcLinks = new farcgrouplink{partly, nullptr};
  const IntPoint2d square[4] = {{0, 0}, {10, 0}, {10, -10}, {0, -10}};
  seSelectFeatureArcGroupsInPoly(square, 4);
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::ArcGroup, both->id));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::ArcGroup, onlyPartly->id));
  // Taking a group must not select its member arcs, even the one that lies inside the area.
  EXPECT_EQ(seCountSelectedFeatureArcs(), 0);

  fpolyrec* inner = CoverageBuilder::Box(b.coverage, 2, 4, 8, 8);
  // Shares three sides' range with the inner box but runs on to x = 40, past the area's edge at x
  // = 10, so some of its points lie outside.
  fpolyrec* wide = CoverageBuilder::Box(b.coverage, 2, 4, 40, 8);
  const ScreenRect box{0, -10, 10, 0};
  seSelectFeaturePolysInRect(box);
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Polygon, inner->id));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Polygon, wide->id));
  seClearSelectedFeaturePolys(true);
  // Large enough to hold everything, so the count of two shows that the polygon at the head of the
  // list, the universal one, is left out for what it is and not for its size.
  const ScreenRect all{-1000, -1000, 1000, 1000};
  seSelectFeaturePolysInRect(all);
  EXPECT_EQ(seCountSelectedFeaturePolys(), 2);
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Polygon, b.coverage->polygons.head->id));
  seClearSelectedFeaturePolys(true);
  // The area has exactly the corners of the inner polygon. Polygons are tested for points lying
  // outside, so touching the outline is allowed here, unlike for points and arcs, which must lie
  // strictly inside.
  const IntPoint2d onOutline[4] = {{2, -4}, {8, -4}, {8, -8}, {2, -8}};
  seSelectFeaturePolysInPoly(onOutline, 4);
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Polygon, inner->id)) << "on the outline is not outside";
}

// The arc pick answers the segment under the click, counted from the start node, within 5 pixels.
TEST_F(FeatureSelectionTest, TheArcPickTellsTheSegmentUnderTheClick) {
  // Segment 0 runs along y = 50 to x = 10, segment 1 goes up to (10, 60), and segment 2 slopes
  // down to (20, 50).
  farcrec* bent = b.Arc(b.Node(0, 50), b.Node(20, 50), {{10, 50}, {10, 60}});
  farcrec* arc = nullptr;
  int found = 0;
  EXPECT_EQ(seFindClosestFeatureArc(3, -51, &arc, &found), 0);
  EXPECT_EQ(seFindClosestFeatureArc(10, -56, &arc, &found), 1);
  EXPECT_EQ(arc, bent);
  EXPECT_EQ(found, 1);
  // The world point (15, 57) lies about 1.4 from the sloping segment and 5 from the upright one,
  // so the nearer segment must win over the one met first.
  EXPECT_EQ(seFindClosestFeatureArc(15, -57, &arc, &found), 2) << "the far segment of the bend";
  // A returned index of 0 also names the first segment, so a miss has to be told by the flag and
  // the null arc.
  seFindClosestFeatureArc(10, -44, &arc, &found);
  EXPECT_EQ(found, 0) << "six pixels off";
  EXPECT_EQ(arc, nullptr);
}

TEST_F(FeatureSelectionTest, APolygonTakesWhatLiesStrictlyInsideIt) {
  fpointrec* inside = b.Point('p', 5, 5);
  fpointrec* onEdge = b.Point('p', 10, 5);
  farcrec* whole = b.Arc(b.Node(1, 1), b.Node(9, 1));
  // The end node (10, 2) lies on the right edge of the square, which is enough to keep the whole
  // arc out.
  farcrec* touching = b.Arc(b.Node(1, 2), b.Node(10, 2));
  // In world coordinates the corners are (0, 0), (10, 0) and (10, 10), so the slanted edge follows
  // y = x and passes through (1, 1), where the first arc starts.
  const IntPoint2d triangle[3] = {{0, 0}, {10, 0}, {10, -10}};  // screen y = -world y
  const IntPoint2d square[4] = {{0, 0}, {10, 0}, {10, -10}, {0, -10}};
  seSelectFeaturePointsInPoly(kFeatureModePointsNodes, square, 4);
  EXPECT_TRUE(Marked(inside));
  EXPECT_FALSE(Marked(onEdge)) << "a point on the outline is not strictly inside";
  seSelectFeatureArcsInPoly(square, 4);
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, whole->id));
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Arc, touching->id)) << "its end node lies on the outline";
  seClearSelectedFeatures(true);
  seSelectFeatureArcsInPoly(triangle, 3);
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Arc, whole->id)) << "its start lies outside the triangle";
}

TEST_F(FeatureSelectionTest, AClickInAHoleFindsNoPolygonAndNestedPolygonsAreOfferedInAList) {
  Square(0, 30);
  // Lies wholly inside the first square, so the build gives the outer polygon an inside loop and
  // makes the inner square a polygon of its own.
  Square(10, 20);
  ASSERT_EQ(feBuildPolygonsFromArcs(true, b.coverage), 1);
  EXPECT_EQ(PolygonIdsAt(5, -5).size(), 1u) << "the ring around the hole";
  const std::vector<int> nested = PolygonIdsAt(15, -15);
  EXPECT_EQ(nested.size(), 1u) << "in the hole only the inner square";
  EXPECT_TRUE(PolygonIdsAt(45, -15).empty()) << "the universal polygon is never found";

  // A polygon drawn over the hole as well: two polygons hold the click.
  fpolyrec* outer = nullptr;
  // Starts behind the head of the list, which is the universal polygon; of the rest, the one with
  // an inside loop is the ring.
  for (fpolyrec* p = b.coverage->polygons.head->next; p; p = p->next)
    if (p->insideLoops) outer = p;
  ASSERT_NE(outer, nullptr);
  // Frees the loop records by hand, reading each next pointer before its record is deleted. The
  // list head is then set to null, so the ring no longer excludes its hole and the point (15, 15)
  // lies in two polygons.
  for (finsidelooprec* hole = outer->insideLoops; hole;) {
    finsidelooprec* next = hole->next;
    delete hole;
    hole = next;
  }
  outer->insideLoops = nullptr;
  std::vector<std::string> offered;
  // The answer is an index into the lines offered, counted from 0, so 1 takes the second polygon.
  // The lambda refers to a local string list, and the chooser is replaced before that list goes
  // out of scope.
  feSetPolygonChooser([&offered](const std::vector<std::string>& lines) {
    offered = lines;
    return 1;
  });
  const std::vector<int> both = PolygonIdsAt(15, -15);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(sePickFeaturePoly(15, -15));
  EXPECT_EQ(offered, (std::vector<std::string>{"Polygon #" + std::to_string(both[0]),
                                               "Polygon #" + std::to_string(both[1])}));
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Polygon, both[1])) << "the line chosen is selected";
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Polygon, both[0]));

  // A negative answer stands for Cancel. The pick still returns true, since polygons were found at
  // the click, so the selection count is what shows that nothing was taken.
  feSetPolygonChooser([](const std::vector<std::string>&) { return -1; });
  seClearSelectedFeaturePolys(true);
  EXPECT_TRUE(sePickFeaturePoly(15, -15));
  EXPECT_EQ(seCountSelectedFeaturePolys(), 0) << "Cancel changes nothing";
}

// A click inside a polygon takes it only while the map shows polygons, with "Select Polygons" and
// with "Select Objects" alike; a hidden coverage offers none.
TEST_F(FeatureSelectionTest, PolygonsAreTakenByAClickOnlyWhileTheyAndTheirCoverageAreShown) {
  Square(0, 30);
  ASSERT_EQ(feBuildPolygonsFromArcs(true, b.coverage), 1);
  const std::vector<int> ids = PolygonIdsAt(15, -15);
  ASSERT_EQ(ids.size(), 1u);
  constexpr int kSelectPolygons = 0x8A07, kSelectObjects = 0x945D;
  const struct Case {
    const char* what;
    int tool;
    bool polygonsShown, coverageShown, taken;
  } cases[] = {
      {"Select Polygons, polygons shown", kSelectPolygons, true, true, true},
      {"Select Polygons, polygons hidden", kSelectPolygons, false, true, false},
      {"Select Polygons, coverage hidden", kSelectPolygons, true, false, false},
      {"Select Objects, polygons shown", kSelectObjects, true, true, true},
      {"Select Objects, polygons hidden", kSelectObjects, false, true, false},
  };
  for (const Case& c : cases) {
    seClearSelectedFeatures(true);
    feMapDisplayOptions().polygons.SetOn(c.polygonsShown);
    b.coverage->visible = c.coverageShown;
    MouseToolEvent event;
    event.button = 1;
    // The click is at the centre of the square, 15 units from the nearest arc and so beyond the
    // pick distance of arcs and nodes; what happens depends on the polygon alone with either tool.
    edMapSelectTool(c.tool, event, 15, -15);
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Polygon, ids[0]), c.taken) << c.what;
  }
  // TearDown resets the display options but not this flag of the coverage itself.
  b.coverage->visible = true;
}

// A click on a polygon, with "Select Polygons" or with "Select Objects" handing it on, follows the
// rules of every select tool: a selected polygon stays selected under a plain or a right click and
// only a modifier turns it off; an unselected one replaces the polygon selection unless a modifier
// is held, on either button.
TEST_F(FeatureSelectionTest, AClickKeepsASelectedPolygonAndAModifierKeepsTheOthers) {
  Square(0, 30);
  // The squares are apart, and both clicks used to learn the ids are at centres 15 units from the
  // arcs, so each click finds exactly one polygon.
  Square(40, 70);
  ASSERT_EQ(feBuildPolygonsFromArcs(true, b.coverage), 1);
  const std::vector<int> clickedIds = PolygonIdsAt(15, -15), otherIds = PolygonIdsAt(55, -55);
  ASSERT_EQ(clickedIds.size(), 1u);
  ASSERT_EQ(otherIds.size(), 1u);
  const int clicked = clickedIds[0], other = otherIds[0];
  std::vector<int> menus;
  // Records the menus instead of showing them. The recording shows that a right click asks for one
  // menu and a left click for none, whatever happens to the selection.
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  const struct Case {
    const char* what;
    bool selectedBefore;  // the clicked polygon; the other one is selected before every click
    int button, shift, control;
    bool clickedAfter, otherAfter;
  } cases[] = {
      {"a plain click on a selected polygon", true, 1, 0, 0, true, true},
      {"a right click on a selected polygon", true, 3, 0, 0, true, true},
      {"Shift on a selected polygon", true, 1, 1, 0, false, true},
      {"Control on a selected polygon", true, 1, 0, 1, false, true},
      {"a plain click on an unselected polygon", false, 1, 0, 0, true, false},
      {"a right click on an unselected polygon", false, 3, 0, 0, true, false},
      {"Shift on an unselected polygon", false, 1, 1, 0, true, true},
      {"Shift and the right button on an unselected polygon", false, 3, 1, 0, true, true},
  };
  for (const int tool : {0x8A07, 0x945D})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "tool " << tool << ": " << c.what);
      seClearSelectedFeatures(true);
      // The selection is rebuilt for each case, with the other polygon always in it. Its fate
      // tells a click that replaces the selection from one that adds to it or takes away.
      seToggleFeaturePoly(other, false);
      if (c.selectedBefore) seToggleFeaturePoly(clicked, false);
      menus.clear();
      MouseToolEvent event;
      event.button = c.button;
      event.shift = c.shift;
      event.control = c.control;
      edMapSelectTool(tool, event, 15, -15);
      EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Polygon, clicked), c.clickedAfter);
      EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Polygon, other), c.otherAfter);
      EXPECT_EQ(menus, c.button == 3 ? std::vector<int>{585} : std::vector<int>{});
    }
  // The host refers to the local list of menus and must not outlive it.
  edSetToolContextMenuHost(nullptr);
}

// Clicks of "Select Objects" (0x945D) and "Select Arc Groups" (0x8A06): an arc or a group taken
// without a modifier becomes the whole selection, and a click on nothing unselects everything.
TEST_F(FeatureSelectionTest, AClickTakingAnArcOrAGroupWithoutAModifierLeavesItAloneSelected) {
  fpointrec* point = b.Point('p', 50, 50);
  farcrec* loose = b.Arc(b.Node(0, 0), b.Node(100, 0));
  // The arcs are 30 units apart and 100 long, so clicks at x = 50 are far from the nodes at their
  // ends and cannot be taken for a click on a point or on the other arc.
  farcrec* grouped = b.Arc(b.Node(0, 30), b.Node(100, 30));
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(b.coverage, &group);
  group->arcLinks = new farcgrouplink{grouped, nullptr};
  constexpr int kSelectObjects = 0x945D, kSelectArcGroups = 0x8A06;
  struct Case {
    const char* what;
    int tool, x, y, shift;
    bool pointAfter, looseAfter, groupAfter;
  };
  // The tools differ when they take a group: "Select Objects" without a modifier drops the marked
  // point, while "Select Arc Groups" leaves it marked, as the last row shows. On a click that hits
  // nothing both clear everything.
  const Case cases[] = {
      {"an arc without a modifier", kSelectObjects, 50, 0, 0, false, true, false},
      {"an arc with Shift", kSelectObjects, 50, 0, 1, true, true, false},
      {"a group without a modifier", kSelectObjects, 50, -30, 0, false, false, true},
      {"a group with Shift", kSelectObjects, 50, -30, 1, true, false, true},
      {"nothing with the objects tool", kSelectObjects, 300, -300, 0, false, false, false},
      {"nothing with the group tool", kSelectArcGroups, 300, -300, 0, false, false, false},
      {"a group with the group tool", kSelectArcGroups, 50, -30, 0, true, false, true},
  };
  for (const Case& c : cases) {
    seClearSelectedFeatures(true);
    // The marked point is the witness: it lies far from each click, so it loses its mark only if
    // the tool clears the selection.
    feToggleFeaturePointMark(b.coverage, point);
    MouseToolEvent event;
    event.button = 1;
    event.shift = c.shift;
    edMapSelectTool(c.tool, event, c.x, c.y);
    EXPECT_EQ(Marked(point), c.pointAfter) << c.what;
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Arc, loose->id), c.looseAfter) << c.what;
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::ArcGroup, group->id), c.groupAfter) << c.what;
  }
}

// A click of "Select Objects" on a vertex: shown vertices are taken whether their arcs are shown or
// not; with vertices hidden, only a shown arc in editing state offers its vertices.
TEST_F(FeatureSelectionTest, SelectObjectsTakesAShownVertexEvenWhileTheArcsAreHidden) {
  // The vertex is 40 units above the nodes, so a click on it has no node within reach to take
  // instead.
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(100, 0), {{50, 40}});
  fpointrec* vertex = arc->vertices->vertex;
  // The rows follow one rule: a vertex is taken if vertices are shown, or if arcs are shown and
  // its arc has state 2. With both kinds hidden, the editing state alone is not enough.
  const struct Case {
    const char* what;
    bool arcsShown, verticesShown;
    int state;
    bool taken;
  } cases[] = {
      {"arcs hidden, vertices shown", false, true, 1, true},
      {"arcs and vertices shown", true, true, 1, true},
      {"arcs shown, arc in editing state", true, false, 2, true},
      {"arcs hidden, arc in editing state", false, false, 2, false},
      {"arcs shown, vertices hidden", true, false, 1, false},
  };
  for (const Case& c : cases) {
    seClearSelectedFeatures(true);
    feMapDisplayOptions().arcs.SetOn(c.arcsShown);
    feMapDisplayOptions().vertices.SetOn(c.verticesShown);
    // Set after the selection is cleared, because clearing the arc selection turns state 2 back
    // into 1.
    arc->state = c.state;
    MouseToolEvent event;
    event.button = 1;
    edMapSelectTool(0x945D, event, 50, -40);
    EXPECT_EQ(Marked(vertex), c.taken) << c.what;
  }
}

// Edit > Select All under each map select tool takes the shown objects of its kinds in the active
// coverage; "Select grid frame" takes nothing and, like every select tool, asks for no other tool.
TEST_F(FeatureSelectionTest, SelectAllUnderEachMapToolTakesTheKindsOfTheTool) {
  feInstallMapSelectTools();
  fpointrec* point = b.Point('p', 50, 50);
  Square(0, 30);
  farcrec* bent = b.Arc(b.Node(100, 0), b.Node(200, 0), {{150, 10}});
  // Built after all arcs exist. The bent arc hangs loose at both ends and encloses nothing, so the
  // square is the one real polygon.
  ASSERT_EQ(feBuildPolygonsFromArcs(true, b.coverage), 1);
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(b.coverage, &group);
  group->arcLinks = new farcgrouplink{bent, nullptr};
  const fpolyrec* square = nullptr;
  // Ids above 0 belong to real polygons; the test skips the universal polygon this way.
  for (const fpolyrec* p = b.coverage->polygons.head; p; p = p->next)
    if (p->id > 0) square = p;
  ASSERT_NE(square, nullptr);
  struct Case {
    const char* tool;
    int id;
    bool point, node, vertex, arc, group, polygon;
  };
  const Case cases[] = {
      {"Select Points\\Nodes", 0x8A00, true, true, false, false, false, false},
      {"Select Vertices", 0x8A01, false, false, true, false, false, false},
      {"Select Arcs", 0x8A02, false, false, false, true, false, false},
      {"Select Arc Groups", 0x8A06, false, false, false, false, true, false},
      {"Select Polygons", 0x8A07, false, false, false, false, false, true},
      {"Select Objects", 0x945D, true, true, true, true, true, true},
      {"Select grid frame", 0x8A0D, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    seClearSelectedFeatures(true);
    // Select-all takes no tool argument and goes by the current tool, so this has to be set before
    // each call.
    tnSetCurrentTool(c.id);
    seSelectAllByTool();
    EXPECT_EQ(Marked(point), c.point) << c.tool;
    EXPECT_EQ(Marked(bent->startNode), c.node) << c.tool;
    EXPECT_EQ(Marked(bent->vertices->vertex), c.vertex) << c.tool;
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Arc, bent->id), c.arc) << c.tool;
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::ArcGroup, group->id), c.group) << c.tool;
    EXPECT_EQ(seIsFeatureSelected(seFeatureKind::Polygon, square->id), c.polygon) << c.tool;
    // A tool that takes nothing, like the grid frame tool, must still be known as a select tool:
    // the request to choose another one would show up here.
    EXPECT_TRUE(ui.takeMessageTexts().empty()) << c.tool;
  }
  // A creating tool is not a select tool, so the command answers with a message instead of
  // selecting.
  tnSetCurrentTool(0x8A03);  // "Create Point"
  seSelectAllByTool();
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"You must choose one of the select tools first"});
  tnSetCurrentTool(0);
}

// An arc in editing state shows its vertices; clearing the arc selection ends that state, a change
// even when no arc was selected.
TEST_F(FeatureSelectionTest, ClearingTheArcSelectionEndsTheEditingStateOfEveryArc) {
  farcrec* edited = b.Arc(b.Node(0, 0), b.Node(10, 0));
  farcrec* hidden = b.Arc(b.Node(0, 10), b.Node(10, 10));
  // The states used here are 0 for hidden, 1 for shown and 2 for editing. Clearing must bring 2
  // down to 1 without lifting 0 up to 1.
  edited->state = 2;
  hidden->state = 0;
  // Reset before each clearing, so that the flag tells of that one call: the first ends an editing
  // state and counts as a change, the second finds nothing to do.
  seSetSelectionChanged(0);
  seClearSelectedFeatureArcs(true);
  EXPECT_EQ(edited->state, 1);
  EXPECT_EQ(hidden->state, 0) << "a hidden arc stays hidden";
  EXPECT_EQ(seGetSelectionChanged(), 1);
  seSetSelectionChanged(0);
  seClearSelectedFeatureArcs(true);
  EXPECT_EQ(seGetSelectionChanged(), 0) << "nothing left to change";
}

TEST_F(FeatureSelectionTest, TheArcChainRunTwiceRestoresTheSelection) {
  // The row of nodes runs from x = 0 to 30, and a side arc leaves at (20, 0). Two arcs meet at
  // (10, 0), where a chain runs on, and three at (20, 0), which makes it a junction.
  fpointrec* n[5] = {b.Node(0, 0), b.Node(10, 0), b.Node(20, 0), b.Node(30, 0), b.Node(20, 10)};
  farcrec* a = b.Arc(n[0], n[1]);
  farcrec* c = b.Arc(n[1], n[2]);
  farcrec* d = b.Arc(n[2], n[3]);
  farcrec* branch = b.Arc(n[2], n[4]);
  farcrec* apart = b.Arc(b.Node(0, 50), b.Node(10, 50));
  seToggleFeatureArc(apart->id, false);
  // Selecting c beforehand makes the chain mixed, so the flip has to work arc by arc: a goes on
  // and c goes off, and the second run turns both round again.
  seToggleFeatureArc(c->id, false);

  seSelectArcChain(a, true);
  std::vector<int> chain = seGetSelectedFeatureArcs();
  // Sorted because the order of the selected ids is not what is tested.
  std::sort(chain.begin(), chain.end());
  EXPECT_EQ(chain, (std::vector<int>{a->id, apart->id})) << "the chain a-c stops at the junction; c was selected";
  seSelectArcChain(a, true);
  std::vector<int> restored = seGetSelectedFeatureArcs();
  std::sort(restored.begin(), restored.end());
  EXPECT_EQ(restored, (std::vector<int>{c->id, apart->id}));

  seClearSelectedFeatureArcs(true);
  // Passing the junction takes a, c, d and the side arc, four in all; the arc at y = 50 shares no
  // node with them and stays out.
  seSelectArcChain(a, false);
  EXPECT_EQ(seCountSelectedFeatureArcs(), 4) << "without the stop the chain takes both branches";
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, d->id));
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, branch->id));
}

// Under a MODFLOW conceptual model a chain follows only the arcs of its own boundary type, so a
// river meeting a drain at a node runs on through the node; under another model every arc counts.
TEST_F(FeatureSelectionTest, TheArcChainFollowsTheArcTypeOnlyUnderMODFLOW) {
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  feAppendCoverageToList(&feCoverageList, b.coverage);
  // The coverage is put below the model in the tree, which ties it to the model name that each
  // case sets.
  b.coverage->treeItem = ptInsertItem(model, std::make_unique<ETreeItemCover>(b.coverage), true, nullptr);
  fcNewCoverageAtts(b.coverage);
  ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  fpointrec* n[5] = {b.Node(0, 0), b.Node(10, 0), b.Node(20, 0), b.Node(10, 10), b.Node(30, 0)};
  farcrec* a = b.Arc(n[0], n[1]);
  farcrec* river = b.Arc(n[1], n[2]);
  farcrec* drain = b.Arc(n[1], n[3]);
  farcrec* beyond = b.Arc(n[2], n[4]);
  // The column has to exist before the loop below can store a type for each arc.
  atts.GetTable(FK_ARC)->AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_NONE, 0}));
  for (const auto& [arc, type] : {std::pair{a, "river"}, {river, "river"}, {drain, "drain"}, {beyond, "river"}}) {
    atts.AddFeatureRow(arc->id, FK_ARC);
    ASSERT_TRUE(atts.SetStringValue(FK_ARC, arc->id, "Type", type));
  }
  // Three arcs meet at (10, 0). Under MODFLOW the drain does not count there, so the river runs on
  // with or without the stop. Under MT3DMS all three count, so the stop ends the chain at its
  // first arc, and without it all four arcs are taken. The lists are in order of creation, which
  // is also the order of the ids.
  const struct {
    const char* modelName;
    bool stopAtJunctions;
    std::vector<int> chain;
  } cases[] = {
      {"MODFLOW", true, {a->id, river->id, beyond->id}},
      {"MODFLOW", false, {a->id, river->id, beyond->id}},
      {"MT3DMS", true, {a->id}},
      {"MT3DMS", false, {a->id, river->id, drain->id, beyond->id}},
  };
  for (const auto& c : cases) {
    model->GetModel()->m_model = c.modelName;
    seSelectArcChain(a, c.stopAtJunctions);
    std::vector<int> chain = seGetSelectedFeatureArcs();
    std::sort(chain.begin(), chain.end());
    EXPECT_EQ(chain, c.chain) << c.modelName << (c.stopAtJunctions ? " stopping at junctions" : "");
    seClearSelectedFeatureArcs(true);
  }
  // Taken down from the inside out: the attribute set, then the coverage's tree item, then the
  // model above it, and last the coverage list.
  fcDeleteCoverageAtts(b.coverage);
  ptDeleteItem(b.coverage->treeItem, false);
  ETreeItem* modelItem = model;
  ptDeleteItem(modelItem, false);
  feResetCoverageList(nullptr, false);
}

TEST_F(FeatureSelectionTest, ANodeDroppedOnAPointGoesBackAndAVertexOnAnotherArcsVertexStays) {
  b.Point('p', 40, 40);
  fpointrec* start = b.Node(0, 0);
  farcrec* arc = b.Arc(start, b.Node(20, 0), {{10, 5}});
  b.Arc(b.Node(0, 30), b.Node(20, 30), {{10, 30}});
  feToggleFeaturePointMark(b.coverage, start);
  const Point3d onThePoint{40, 40, 0};
  // A result of 1 means that the move was refused, and the node must then be back at its old
  // place, not left on the point.
  EXPECT_EQ(ewDragFeaturePoints(0, &onThePoint), 1);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Vertex already exists at that location.");
  EXPECT_EQ(start->x, 0);
  EXPECT_EQ(start->y, 0);

  seClearSelectedFeaturePoints(true);
  fpointrec* vertex = arc->vertices->vertex;
  feToggleFeaturePointMark(b.coverage, vertex);
  const Point3d onTheVertex{10, 30, 0};
  EXPECT_EQ(ewDragFeaturePoints(0, &onTheVertex), 0);
  EXPECT_EQ(vertex->x, 10);
  EXPECT_EQ(vertex->y, 30) << "only points and nodes take part in the collision test";

  seClearSelectedFeaturePoints(true);
  feToggleFeaturePointMark(b.coverage, start);
  // The label point is computed once before the move, so the comparison further down sees a change
  // caused by the move and not a first computation.
  feComputeArcLabelPoint(b.coverage, arc);
  const Point3d label = arc->labelPoint;
  const Point3d away{0, -20, 0};
  EXPECT_EQ(ewDragFeaturePoints(0, &away), 0);
  EXPECT_NE(arc->labelPoint.y, label.y) << "the arc's label point follows its new shape";
  seClearSelectedFeaturePoints(true);
  EXPECT_EQ(ewDragFeaturePoints(0, &away), 1) << "nothing selected";
}

// Two squares side by side: the top node of their shared arc ends three arcs, which lie on both
// polygons. A typed z given to several points lifts each and leaves it where it stands.
TEST_F(FeatureSelectionTest, AMovedNodeReshapesEveryArcAtItAndBothPolygonsOfEachATypedZLiftsEachPoint) {
  // The six nodes run round both squares; n[1] and n[4] are the ends of the shared side, which the
  // arc after the loop adds.
  fpointrec* n[6] = {b.Node(0, 0), b.Node(10, 0), b.Node(20, 0), b.Node(20, 10), b.Node(10, 10), b.Node(0, 10)};
  for (int i = 0; i < 6; ++i) feCreateArcBetweenNodes(b.coverage, n[i], n[(i + 1) % 6]);
  feCreateArcBetweenNodes(b.coverage, n[1], n[4]);
  ASSERT_TRUE(feBuildPolygonsFromArcs(true, b.coverage));
  std::vector<std::pair<farcrec*, Point3d>> arcs;
  // Stores each label point before the move, next to its arc, so that moved and unmoved arcs can
  // be compared in one loop.
  for (farcrec* arc = b.coverage->arcs.head; arc; arc = arc->next) {
    feComputeArcLabelPoint(b.coverage, arc);
    arcs.push_back({arc, arc->labelPoint});
  }
  std::vector<std::pair<fpolyrec*, Point3d>> polygons;
  for (fpolyrec* polygon = b.coverage->polygons.head; polygon; polygon = polygon->next)
    if (polygon->id > 0) {
      feComputePolygonCentroid(polygon);
      polygons.push_back({polygon, polygon->labelPoint});
    }
  ASSERT_EQ(polygons.size(), 2u);
  feToggleFeaturePointMark(b.coverage, n[4]);
  const Point3d to{12, 16, 0};
  EXPECT_EQ(ewDragFeaturePoints(0, &to), 0);
  for (const auto& [arc, before] : arcs) {
    // The test works both ways: arcs ending at the moved node must get a new label point, and the
    // others must keep theirs exactly.
    const bool atNode = arc->startNode == n[4] || arc->endNode == n[4];
    EXPECT_EQ(arc->labelPoint.x != before.x || arc->labelPoint.y != before.y, atNode)
        << "arc from (" << arc->startNode->x << ", " << arc->startNode->y << ")";
  }
  // Lifting the shared corner from (10, 10) to (12, 16) stretches both polygons upward, so both
  // centroids must rise.
  for (const auto& [polygon, before] : polygons) EXPECT_GT(polygon->labelPoint.y, before.y) << polygon->id;

  seClearSelectedFeaturePoints(true);
  fpointrec* points[3] = {b.Point('p', 30, 1, 1), b.Point('p', 31, 2, 2), b.Point('p', 32, 3, 3)};
  for (fpointrec* p : points) feToggleFeaturePointMark(b.coverage, p);
  // With several points selected only z is taken from the target. If its x and y of 0 were used as
  // well, the three points would land on top of each other at the origin.
  const Point3d z{0, 0, 9};
  EXPECT_EQ(ewDragFeaturePoints(0, &z), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(points[k]->x, 30 + k);
    EXPECT_EQ(points[k]->y, 1 + k);
    EXPECT_EQ(points[k]->z, 9);
  }
}

TEST_F(FeatureSelectionTest, MovedObservationPointsTakeTheirComputedValuesAndAskBeforeASolutionNoLongerFits) {
  fpointrec* point = b.Point('p', 1, 1);
  b.Point('p', 5, 5);
  fcNewCoverageAtts(b.coverage);
  fcGetCoverageAtts(b.coverage)->SetObsTypes({"Head"});
  feToggleFeaturePointMark(b.coverage, point);
  CurrentMeasurement current;
  std::vector<double> readAt;  // the x of the point each time its computed value is read again
  // Both routines refer to locals of this test: the first answers whatever current holds at the
  // time, so a case changes the measurement by assigning to it.
  fcSetCurrentObservationRoutines([&current](const coveragerec*) { return current; },
                                  [&readAt](const coveragerec*, const CurrentMeasurement&,
                                            const std::vector<fpointrec*>& points) {
                                    for (const fpointrec* p : points) readAt.push_back(p->x);
                                  });
  const std::string question = " computed information. Continue?";
  struct Case {
    int index;
    const char* model;
    bool ok;
    std::vector<std::string> texts;
    std::vector<double> readAt;
    double x;
    // The defaults serve the rows that move the point to the free place (7, 1); the last row gives
    // its own target on the other point and expects the refusal result.
    Point3d to{7, 1, 0};
    int result = 0;
  } cases[] = {
      {0, "MODFLOW", true, {"Dragging points will invalidate the MODFLOW" + question}, {7}, 7},
      {0, "MODAEM", false, {"Dragging points will invalidate the MODAEM" + question}, {7, 1}, 1},
      {0, "MT3DMS", false, {}, {7}, 7},
      {-1, "MODFLOW", false, {}, {}, 7},
      // Refused on the other point: back home, the value read there again, not the refused place's.
      {0, "MT3DMS", false, {"Vertex already exists at that location."}, {5, 1}, 1, {5, 5, 0}, 1},
  };
  for (const Case& c : cases) {
    // The coordinates are written directly, not through a move, so putting the point back adds no
    // reading and no message to the case.
    point->x = 1, point->y = 1;
    current = {c.index, "Head", c.model};
    readAt.clear();
    ui.messages.clear();
    // An answer is queued only where the user agrees; with none queued the question counts as
    // declined, which the MODAEM row relies on.
    if (c.ok) ui.queueAnswer(1);
    EXPECT_EQ(ewDragFeaturePoints(0, &c.to), c.result) << c.model;
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts) << c.model << " " << c.index;
    EXPECT_EQ(readAt, c.readAt) << c.model << " " << c.index;
    EXPECT_EQ(point->x, c.x) << c.model << " " << c.index;
  }
  // The routines hold references to locals and would be left dangling after the test.
  fcSetCurrentObservationRoutines(nullptr, nullptr);
  fcDeleteCoverageAtts(b.coverage);
}

TEST_F(FeatureSelectionTest, AFinishedDragMarksTheMapAndDropsTheFlowObservationFilesOfAnObservingCoverage) {
  int deletions = 0;
  fcSetFlowObservationFilesDeletion([&deletions] { ++deletions; });
  struct Case {
    bool observes, observationStep;
    // The files go only when the coverage has observations and the caller asks for the observation
    // step; either condition alone deletes nothing.
    int deletions;
  } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
  for (const Case& c : cases) {
    fcNewCoverageAtts(b.coverage);
    if (c.observes) fcGetCoverageAtts(b.coverage)->SetObsTypes({"Head"});
    deletions = 0;
    // Cleared so that the dirty flag read below comes from this call. The map must be marked for
    // redrawing in each case, whether or not files are deleted.
    feMapDisplayOptions().points.SetDirty(0);
    feFinishFeaturePointDrag(b.coverage, c.observationStep);
    EXPECT_EQ(deletions, c.deletions) << c.observes << c.observationStep;
    EXPECT_TRUE(feMapDisplayOptions().points.IsDirty()) << c.observes << c.observationStep;
    fcDeleteCoverageAtts(b.coverage);
  }
  fcSetFlowObservationFilesDeletion(nullptr);
}

// An open plot that records the change sets it hears.
class ListeningPlot : public EPlot {
 public:
  ListeningPlot() : EPlot(PLOT_KIND_XY, "", 1, nullptr, -1) {}
  void OnDataChanged(const plChangeFlags& flags, void*) override { heard.push_back(flags); }
  std::vector<plChangeFlags> heard;
};

TEST_F(FeatureSelectionTest, OpenPlotsHearOfMovedPointsOnlyInACoverageWithObservations) {
  fpointrec* point = b.Point('p', 1, 1);
  b.Point('p', 5, 5);
  feToggleFeaturePointMark(b.coverage, point);
  struct Case {
    bool observations;
    Point3d to;
    int result;
    // The row without observations has to come first, since an attribute set made for a later row
    // stays until the end. The point is not put back between rows: it goes from x = 1 to 7 and
    // then to 8, and the last move is refused.
    std::size_t heard;
  } cases[] = {
      {false, {7, 1, 0}, 0, 0},
      {true, {8, 1, 0}, 0, 1},
      {true, {5, 5, 0}, 1, 1},  // refused moves tell the plots too: the values were re-read
  };
  for (const Case& c : cases) {
    if (c.observations) {
      fcNewCoverageAtts(b.coverage);
      fcGetCoverageAtts(b.coverage)->SetObsTypes({"Head"});
    }
    // Made anew for each case, so its list starts empty and holds the changes of one move.
    ListeningPlot plot;
    EXPECT_EQ(ewDragFeaturePoints(0, &c.to), c.result) << c.to.x;
    ASSERT_EQ(plot.heard.size(), c.heard) << c.to.x;
    if (c.heard) {
      EXPECT_TRUE(plot.heard[0].test(11)) << "feature points changed";
      // The one bit tested above must be the only one set, so plots are not told of changes that
      // did not happen.
      EXPECT_EQ(plot.heard[0].count(), 1u);
    }
  }
  fcDeleteCoverageAtts(b.coverage);
}

// Selected points compare their elevations with the z tolerance of all displayed data, as every other
// selection does, not with one drawn from their own spread.
TEST_F(FeatureSelectionTest, SelectedPointsShareAZWithinTheDataExtentsTolerance) {
  fpointrec* low = b.Point('p', 5, 5, 0);
  // The difference of 1e-4 lies between the two tolerances tried: within 1e-3 the points share a
  // z, beyond 1e-5 they are mixed. A tolerance taken from the points themselves would give the
  // same answer both times.
  fpointrec* high = b.Point('p', 8, 5, 1e-4);
  fcNewCoverageAtts(b.coverage);
  feToggleFeaturePointMark(b.coverage, low);
  feToggleFeaturePointMark(b.coverage, high);
  // The tolerance is a global used by other code too, so the old value is kept and put back at the
  // end.
  const double kept = gmToleranceZ;
  XYZFInfo info;
  for (const auto& [tolerance, mixed] : {std::pair{1e-3, false}, std::pair{1e-5, true}}) {
    gmToleranceZ = tolerance;
    ASSERT_TRUE(feFeatureSelectionInfo(info));
    EXPECT_EQ(info.zFlags, kFieldEdit | (mixed ? XYZF_MIXED : 0u)) << "z tolerance " << tolerance;
  }
  gmToleranceZ = kept;
  fcDeleteCoverageAtts(b.coverage);
}

TEST_F(FeatureSelectionTest, FindFeatureObjectOffersTheKindsThereAreAndSelectsById) {
  b.Arc(b.Node(0, 0), b.Node(10, 0));
  farcrec* second = b.Arc(b.Node(0, 5), b.Node(10, 5));
  const std::map<int, std::vector<int>> ids = feFeatureIdsByKind(b.coverage);
  // A kind without objects has no entry at all instead of an empty list, so the keys are exactly
  // the kinds that can be offered.
  EXPECT_EQ(ids.count(kFindPoint), 0u) << "no free points";
  ASSERT_EQ(ids.count(kFindArc), 1u);
  EXPECT_EQ(ids.at(kFindArc), (std::vector<int>{1, 2}));
  // std::map keeps its keys in ascending order, so the first entry is the lowest kind present.
  EXPECT_EQ(ids.begin()->first, kFindNode) << "the first kind with objects is chosen";
  // The arcs have the ids 1 and 2; an unknown id must be refused and must leave the selection
  // empty.
  EXPECT_FALSE(feSelectFeatureObject(b.coverage, kFindArc, 3));
  EXPECT_EQ(seCountSelectedFeatureArcs(), 0);
  EXPECT_TRUE(feSelectFeatureObject(b.coverage, kFindArc, 2));
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Arc, second->id));
}

TEST_F(FeatureSelectionTest, TheBarDescribesTheSelectedFeaturesAndATypedZLiftsTheSelectedArcs) {
  fpointrec* point = b.Point('p', 5, 5, 1);
  fpointrec* other = b.Point('p', 8, 5, 2);
  // The vertex halves the arc into two pieces of 5, which makes the length of 10.00 in the text
  // below. It is given no z, so it lies at 0 while the nodes lie at 3.
  farcrec* arc = b.Arc(b.Node(0, 0, 3), b.Node(6, 8, 3), {{3, 4}});
  XYZFInfo info;
  feToggleFeaturePointMark(b.coverage, point);
  EXPECT_FALSE(feFeatureSelectionInfo(info)) << "points and arcs are described only with an attribute set";
  fcNewCoverageAtts(b.coverage);
  ECovAtts* atts = fcGetCoverageAtts(b.coverage);
  atts->AddFeatureRow(point->info->id, FK_POINT);
  atts->SetStringValue(FK_POINT, point->info->id, ATT_NAME_COLUMN, "well A");
  ASSERT_TRUE(feFeatureSelectionInfo(info));
  EXPECT_EQ(info.text, "ID: " + std::to_string(point->info->id) + "; Name = well A");
  EXPECT_EQ(info.xFlags, kFieldEdit);
  EXPECT_EQ(info.fFlags, kFieldOff);
  feToggleFeaturePointMark(b.coverage, other);
  ASSERT_TRUE(feFeatureSelectionInfo(info));
  EXPECT_EQ(info.text, "Number selected: 2");
  // Several points cannot be given one x or y, so these fields turn read-only, while z stays
  // editable because one elevation can be given to all. The mixed flag is separate: x is 5 and 8,
  // y is 5 for both, z is 1 and 2.
  EXPECT_EQ(info.xFlags, kFieldReadOnly | XYZF_MIXED);
  EXPECT_EQ(info.yFlags, kFieldReadOnly) << "the same y";
  EXPECT_EQ(info.zFlags, kFieldEdit | XYZF_MIXED);
  seClearSelectedFeatures(true);

  ASSERT_TRUE(seToggleFeatureArc(arc->id, false));
  ASSERT_TRUE(feFeatureSelectionInfo(info));
  EXPECT_EQ(info.text, "ID: " + std::to_string(arc->id) + ", Node 1 ID: " + std::to_string(arc->startNode->info->id) +
                           ", Node 2 ID: " + std::to_string(arc->endNode->info->id) + "; Length: 10.00");
  EXPECT_EQ(info.zFlags, kFieldEdit | XYZF_MIXED) << "the vertex lies lower than the nodes";
  feInstallMapSelectTools();
  const double z = 7;
  // Null pointers stand for the coordinates that were not typed, so z alone is applied. It reaches
  // both nodes and the vertex, which is why the mixed flag is gone afterwards.
  EXPECT_EQ(ewApplyTypedCoordinate(0x8A02, nullptr, nullptr, &z), 0);
  EXPECT_EQ(arc->startNode->z, 7);
  EXPECT_EQ(arc->vertices->vertex->z, 7);
  ASSERT_TRUE(feFeatureSelectionInfo(info));
  EXPECT_EQ(info.zFlags, kFieldEdit);
  seClearSelectedFeatures(true);

  feToggleFeaturePointMark(b.coverage, point);
  const double x = 4;
  EXPECT_EQ(ewApplyTypedCoordinate(0x8A00, &x, nullptr, nullptr), 0);
  EXPECT_EQ(point->x, 4) << "the point moves through its drag";
  fcDeleteCoverageAtts(b.coverage);
}

// Flows the observation results give each feature, as the observation module answers them.
class FixedTargets : public EObservationTargets {
 public:
  // Keyed by the address of the record, so points, arcs, groups and polygons can share one table.
  // A feature without an entry gets default values.
  std::map<const void*, obTargetValues> values;
  obTargetValues PointTarget(const fpointrec* p) const override { return of(p); }
  obTargetValues ArcTarget(const farcrec* a) const override { return of(a); }
  obTargetValues ArcGroupTarget(const farcgrouprec* g) const override { return of(g); }
  obTargetValues PolygonTarget(const fpolyrec* p) const override { return of(p); }

 private:
  obTargetValues of(const void* feature) const {
    const auto found = values.find(feature);
    return found == values.end() ? obTargetValues{} : found->second;
  }
};

TEST_F(FeatureSelectionTest, TheLineTellsTheComputedAndObservedFlowsOfTheSelectedFeatures) {
  // The coverage lies in a conceptual model, whose model name decides whether arcs tell flows.
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  feAppendCoverageToList(&feCoverageList, b.coverage);
  b.coverage->treeItem = ptInsertItem(model, std::make_unique<ETreeItemCover>(b.coverage), true, nullptr);
  fcNewCoverageAtts(b.coverage);
  ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  fpointrec* well = b.Point('p', 1, 1);
  fpointrec* drain = b.Point('p', 2, 1);
  fpointrec* observation = b.Point('p', 3, 1);
  atts.GetTable(FK_POINT)->AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_NONE, 0}));
  for (const auto& [p, name] : {std::pair{well, "well"}, {drain, "drain"}, {observation, "head"}}) {
    atts.AddFeatureRow(p->info->id, FK_POINT);
    atts.SetStringValue(FK_POINT, p->info->id, ATT_NAME_COLUMN, name);
  }
  ASSERT_TRUE(atts.SetStringValue(FK_POINT, observation->info->id, "Type", "obs. pt"));
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(6, 8));
  farcrec* other = b.Arc(arc->endNode, b.Node(9, 8));
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(b.coverage, &group);
  group->arcLinks = new farcgrouplink{arc, new farcgrouplink{other, nullptr}};
  farcgrouprec* second = nullptr;
  feNewFeatureArcGroup(b.coverage, &second);
  second->arcLinks = new farcgrouplink{other, nullptr};
  fpolyrec* box = CoverageBuilder::Box(b.coverage, 10, 0, 20, 10);
  fpolyrec* next = CoverageBuilder::Box(b.coverage, 30, 0, 40, 10);

  auto owned = std::make_unique<FixedTargets>();
  // The reference stays valid after the pointer is moved, since the object itself does not move.
  // It ends when the targets are replaced by null at the end of the test.
  FixedTargets& targets = *owned;
  obSetObservationTargets(std::move(owned));
  const auto flow = [](double computed, double observed = -9999999.0, const char* from = "MODFLOW") {
    obTargetValues v;
    v.computed = computed, v.observed = observed, v.model = from;
    return v;
  };
  // The values are chosen for the sums: the arcs give -1.25 + 2.5 = 1.25 and the polygons 3 - 3 =
  // 0, which drops the flow from the text. The drain gets no observed value and another model, so
  // its line speaks of mass flux and has no observed part.
  targets.values = {{well, flow(5, 4.5)},   {drain, flow(2.5, -9999999.0, "MT3DMS")},
                    {observation, flow(2, 3)}, {arc, flow(-1.25, 2)},
                    {other, flow(2.5)},        {group, flow(7, 6)},
                    {box, flow(3, 1)},         {next, flow(-3)}};
  const std::string point = "ID: " + std::to_string(well->info->id);
  const std::string arcLine = "ID: " + std::to_string(arc->id) + ", Node 1 ID: " +
                              std::to_string(arc->startNode->info->id) + ", Node 2 ID: " +
                              std::to_string(arc->endNode->info->id) + "; Length: 10.00";
  // One group tells its own flow of 7. Two groups are summed over their arcs instead: 1.25 for the
  // first and 2.5 for the second make 3.75, so an arc in both groups counts twice. The residual of
  // the observation point is observed less computed, 3 - 2 = 1.
  struct Case {
    const char* name;
    std::string modelName;
    std::function<void()> select;
    std::string text;
  } cases[] = {
      {"a point", "MODFLOW", [&] { feToggleFeaturePointMark(b.coverage, well); },
       point + "; Name = well; COMPUTED FLOW: 5.0; OBSERVED FLOW: 4.5"},
      {"a point of a transport solution", "MODFLOW", [&] { feToggleFeaturePointMark(b.coverage, drain); },
       "ID: " + std::to_string(drain->info->id) + "; Name = drain; COMPUTED MASS FLUX: 2.5"},
      {"an observation point", "MODFLOW", [&] { feToggleFeaturePointMark(b.coverage, observation); },
       "ID: " + std::to_string(observation->info->id) + "; Name = head Computed: 2.000, Observed: 3.000, Residual: 1.000"},
      {"points, the observation point left out of the sum", "MODFLOW",
       [&] { feToggleFeaturePointMark(b.coverage, well), feToggleFeaturePointMark(b.coverage, observation); },
       "Number selected: 2; COMPUTED FLOW: 5.0"},
      {"an arc", "MODFLOW", [&] { seToggleFeatureArc(arc->id, false); },
       arcLine + "; COMPUTED FLOW: -1.25; OBSERVED FLOW: 2.0"},
      {"an arc of a model without flows", "FEMWATER", [&] { seToggleFeatureArc(arc->id, false); }, arcLine},
      {"arcs", "MODAEM", [&] { seToggleFeatureArc(arc->id, false), seToggleFeatureArc(other->id, false); },
       "Number selected: 2; COMPUTED FLOW: 1.25"},
      {"an arc group", "MODFLOW", [&] { seToggleFeatureArcGroup(group->id, false); },
       "ID: " + std::to_string(group->id) + "; COMPUTED FLOW:7.0; OBSERVED FLOW: 6.0"},
      {"arc groups, summed over their arcs", "MODFLOW",
       [&] { seToggleFeatureArcGroup(group->id, false), seToggleFeatureArcGroup(second->id, false); },
       "Number selected: 2; COMPUTED FLOW: 3.75"},
      {"a polygon", "MODFLOW", [&] { seToggleFeaturePoly(box->id, false); },
       "ID: " + std::to_string(box->id) + "; AREA: 100.00; COMPUTED FLOW:3.0; OBSERVED FLOW: 1.0"},
      {"polygons whose flows sum to nothing", "MODFLOW",
       [&] { seToggleFeaturePoly(box->id, false), seToggleFeaturePoly(next->id, false); }, "Number selected: 2"},
  };
  for (const Case& c : cases) {
    // Set before the selection is described, because the same arc tells its flow under MODFLOW and
    // leaves it out under FEMWATER.
    model->GetModel()->m_model = c.modelName;
    c.select();
    XYZFInfo info;
    EXPECT_TRUE(feFeatureSelectionInfo(info)) << c.name;
    EXPECT_EQ(info.text, c.text) << c.name;
    seClearSelectedFeatures(true);
  }
  // Destroys the targets, whose table refers to records by address, before the coverage is taken
  // apart.
  obSetObservationTargets(nullptr);
  fcDeleteCoverageAtts(b.coverage);
  ptDeleteItem(b.coverage->treeItem, false);
  ETreeItem* modelItem = model;
  ptDeleteItem(modelItem, false);
  feResetCoverageList(nullptr, false);
}

// A drag that starts on a selected point with another one selected: "Select Points\Nodes" and
// "Select Vertices" move the pressed point alone (it becomes the whole selection); "Select Objects"
// moves both by the same step, never onto one another.
TEST_F(FeatureSelectionTest, ADragMovesThePressedPointAloneOrTheSelectionTogetherByTool) {
  fpointrec* pressedPoint = b.Point('p', 10, 10);
  fpointrec* otherPoint = b.Point('p', 10, 30);
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(60, 0), {{20, 20}, {40, 20}});
  fpointrec* pressedVertex = arc->vertices->vertex;
  fpointrec* otherVertex = arc->vertices->next->vertex;
  const struct Case {
    const char* name;
    int tool;
    fpointrec* pressed;
    fpointrec* other;
    bool otherFollows;
  } cases[] = {
      {"points and nodes", 0x8A00, pressedPoint, otherPoint, false},
      {"vertices", 0x8A01, pressedVertex, otherVertex, false},
      {"objects", 0x945D, pressedPoint, otherPoint, true},
  };
  constexpr int kStep = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read in each pass because the cases build on each other: the first moves the pressed point
    // from x = 10 to 25, and the objects case starts from there.
    const Point3d before{c.other->x, c.other->y, c.other->z};
    // Turns the world position into the screen position of the press; screen y has the opposite
    // sign. In the objects case the press is at x = 25, so the pressed point ends at 40 and the
    // other goes from 10 to 25.
    const int x = static_cast<int>(c.pressed->x), y = -static_cast<int>(c.pressed->y);
    seClearSelectedFeatures(true);
    feToggleFeaturePointMark(b.coverage, c.pressed);
    // Both are marked before the press, so the mark of the other point afterwards tells whether
    // the tool reduced the selection to the pressed point.
    feToggleFeaturePointMark(b.coverage, c.other);
    DragWith(c.tool, x, y, kStep, 0);
    EXPECT_EQ(c.pressed->x, x + kStep) << "the pressed point went under the cursor";
    EXPECT_EQ(c.other->x, before.x + (c.otherFollows ? kStep : 0));
    EXPECT_EQ(c.other->y, before.y);
    EXPECT_TRUE(Marked(c.pressed));
    EXPECT_EQ(Marked(c.other), c.otherFollows);
  }
}

// A point moved with the mouse is saved as a typed move is: the quit asks about it. A drop refused
// on another point, or a press that never moves, changes nothing to save.
TEST_F(FeatureSelectionTest, APointDraggedWithTheMouseMarksTheProjectModifiedUnlessItGoesBack) {
  fpointrec* pressed = b.Point('p', 10, 10);
  b.Point('p', 25, 10);
  const struct Case {
    const char* name;
    // From x = 10 a step of 5 ends on free ground, while a step of 15 ends at 25, exactly on the
    // other point, and is undone.
    int step;
    bool modified;
  } cases[] = {
      {"moved", 5, true},
      {"dropped on the other point", 15, false},
      {"pressed without a move", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressed->x = 10, pressed->y = 10;
    seClearSelectedFeatures(true);
    feToggleFeaturePointMark(b.coverage, pressed);
    // Clears the flags after the position has been reset and the point marked, so that what is
    // tested below was set by the drag.
    setProjectModifiedFlags(PM_ALL, 0);
    DragWith(0x8A00, 10, -10, c.step, 0);
    EXPECT_EQ(pressed->x, c.modified ? 10 + c.step : 10);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified);
  }
  setProjectModifiedFlags(PM_ALL, 0);
}

// A drag of "Select Objects" on a vertex of an arc in editing state moves it only while the arcs or
// the vertices are shown: a hidden vertex neither moves nor stops the box drawn from it.
TEST_F(FeatureSelectionTest, SelectObjectsDragsAVertexOnlyWhileArcsOrVerticesAreShown) {
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(60, 0), {{20, 20}});
  fpointrec* vertex = arc->vertices->vertex;
  fpointrec* point = b.Point('p', 30, 30);
  const struct Case {
    const char* name;
    bool arcsShown, verticesShown, moves;
  } cases[] = {
      {"arcs shown", true, false, true},
      {"vertices shown", false, true, true},
      {"arcs and vertices hidden", false, false, false},
  };
  constexpr int kStep = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vertex->x = 20, vertex->y = 20;
    seClearSelectedFeatures(true);
    // Comes after the clearing on purpose: clearing the arc selection ends the editing state, and
    // the vertex would then not be offered in the first case.
    arc->state = 2;
    feMapDisplayOptions().arcs.SetOn(c.arcsShown);
    feMapDisplayOptions().vertices.SetOn(c.verticesShown);
    // The drag ends beyond the point, so a box drawn from the press would take it.
    DragWith(0x945D, 20, -20, kStep, -kStep);
    EXPECT_EQ(vertex->x, c.moves ? 20 + kStep : 20);
    EXPECT_EQ(Marked(point), !c.moves) << "a box from a hidden vertex takes the point inside it";
  }
}

// A drag of "Select Objects" goes to the grid frame only when it starts on the frame: a box begun
// beside it, with Shift or too small to select, leaves the frame's selection as it was.
TEST_F(FeatureSelectionTest, SelectObjectsHandsADragToTheGridFrameOnlyWhenItStartsOnTheFrame) {
  ETreeItem* item = gdCreateGridFrame();
  ASSERT_NE(item, nullptr);
  gridframerec* frame = gdGetGridFrame();
  ASSERT_NE(frame, nullptr);
  // In plan the frame covers the square from (0, 0) to (20, 20), so the press at (60, -60) is
  // beside it and the one at (10, -10) inside.
  frame->origin = {0, 0, 0};
  frame->dimensions = {20, 20, 5};
  frame->angle = 0.0;
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  const struct Case {
    const char* name;
    bool shift;
    int x, y, endX;
    // The first two rows begin with the frame selected, since a drag wrongly handed to the frame
    // could cost it the selection; the last begins unselected and must gain it.
    unsigned char before, after;
  } cases[] = {
      {"a Shift box beside the frame", true, 60, -60, 80, 1, 1},
      {"a box too small beside the frame", false, 60, -60, 61, 1, 1},
      {"a press inside the unselected frame", false, 10, -10, 30, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame->selected = c.before;
    // The press moves far enough to be a drag, then comes back to where the button goes up.
    drTrackInput away, back, up;
    away.x = c.x + 20, away.y = c.y - 20, away.buttons = kTrackLeftButton;
    // The y offset equals the x offset, so the box is a square; with endX = 61 it is one pixel
    // wide, too small to select, although the pointer has been 20 pixels away before.
    back.x = c.endX, back.y = c.y - (c.endX - c.x), back.buttons = kTrackLeftButton;
    up.kind = kTrackLeftUp, up.x = back.x, up.y = back.y;
    // The factory refers to locals of this pass, so it is replaced in the next pass and removed
    // after the loop.
    drSetTrackWindowFactory(
        [&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{away, back, up}); });
    MouseToolEvent event;
    event.button = 1;
    event.shift = c.shift;
    edMapSelectTool(0x945D, event, c.x, c.y);
    EXPECT_EQ(frame->selected, c.after);
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
  // The grid frame is not part of the coverage, so the fixture would leave it behind for later
  // tests.
  ptDeleteItemAndObject(item, false);
}

// A selected arc is highlighted in the arc line two pixels wider and in the background colour, and
// not while the arcs are not shown.
TEST_F(FeatureSelectionTest, ASelectedArcIsHighlightedInTheWiderArcLineInTheBackgroundColour) {
  feInstallFeatureHighlights();
  Square(0, 10);
  const int arc = b.coverage->arcs.head->id;
  dpSetDrawingCallbacks(&recordingCallbacks());
  EDispAttLine& arcs = feMapDisplayOptions().arcs;
  // A width of 2 makes the highlight 4 wide, which is the last number in the line-style call
  // looked for below.
  arcs.width = 2;
  drColor background;
  drGetBackgroundColor(&background);
  const std::string backgroundCall = "color " + std::to_string(background.red) + "," +
                                     std::to_string(background.green) + "," + std::to_string(background.blue);
  for (const bool shown : {true, false}) {
    arcs.SetOn(shown);
    // The calls of the previous pass are dropped, so the count of 0 for hidden arcs is not spoiled
    // by the highlight drawn before.
    recordedCalls().clear();
    dpHighlightFeatureArc(arc, true);
    const auto& calls = recordedCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "line-style " + std::to_string(arcs.style) + " 4"), shown ? 1 : 0)
        << "arcs shown " << shown;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), backgroundCall), shown ? 1 : 0) << "arcs shown " << shown;
  }
  // The callbacks and highlight routines are global and are put back here, since the fixture's
  // TearDown does not touch them.
  dpResetDrawCallbacks();
  dpResetHighlightDrawing();
  dpSetSelectionDrawing(dpSelectionKind::Coverage, {});
  seSetFeatureHighlight(nullptr);
  seSetFeaturePointsHighlight(nullptr);
}

TEST_F(FeatureSelectionTest, SelectedPointsOfTheMapAreHighlightedAtTheMapsPointSize) {
  dpResetHighlightDrawing();
  feInstallFeatureHighlights();
  // The size is changed after the highlights were installed, and twice, so a size copied at
  // installation would fail. The 2D grid module has set none of its own here and must answer the
  // map's.
  for (const int size : {3, 8}) {
    feMapDisplayOptions().points.size = size;
    EXPECT_EQ(dpGetModulePointSize(MODULE_MAP), size);
    EXPECT_EQ(dpGetModulePointSize(MODULE_2DGRID), size) << "a kind without a size of its own";
  }
  dpResetHighlightDrawing();
  dpSetSelectionDrawing(dpSelectionKind::Coverage, {});
  seSetFeatureHighlight(nullptr);
  seSetFeaturePointsHighlight(nullptr);
}

}  // namespace
