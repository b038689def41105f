/*
 * Checks the display lists of TINs by drawing into a recorder and reading back the text of its
 * calls, such as "begin <list> 0", "move x y z", "draw x y z" and "end". A typical test builds a
 * small TIN with makeTin, switches options on, runs dpDisplayAll or a single drawing routine, then
 * scans recordedCalls(). That record, the display options, the view and the callback table are
 * shared by the whole process, so the fixture resets them around each test. The record grows from
 * pass to pass, so a test that looks at a later pass clears it first. Many shapes are planes with
 * z = x, so that a contour value can be compared directly with an x coordinate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewNavigate.h"
#include "core/view/ViewRecord.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "display/CadData.h"
#include "display/ConvertToCad.h"
#include "display/DisplaySwitches.h"
#include "display/DrawScene.h"
#include "display/DxfDrawing.h"
#include "display/DxfRecorder.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "display/VectorOptions.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinDrawing.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "gis/images/DrapedSurfaces.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"

namespace {

// Fixture that gives each test an empty project tree, fresh TIN state and a scene made of the two
// TIN steps alone. The helpers are static because they work on module state rather than on
// members.
class TinDisplayTest : public ::testing::Test {
 protected:
  // The order matters towards the end: the scene steps are emptied before the TIN steps are added,
  // and the record is cleared before the recording table goes in, so a test begins with no calls
  // from an earlier one.
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    maResetViewRecord();
    cnResetContourOptions();
    tnInstallTinDisplay();
    tnExchangeDisplayOptions(2);
    // The TIN step is added once per process; each test starts from it alone.
    dpResetSceneSteps();
    // Two steps are registered because a pass draws opaque and translucent TIN lists at different
    // times. FilledContoursComeAfterTheOpaqueListsOfLaterObjects depends on both being present.
    dpAddSceneStep(dpSceneStep::Tins, dpDisplayTins);
    dpAddSceneStep(dpSceneStep::TinTranslucent, dpDisplayTranslucentTins);
    recordedCalls().clear();
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  // Some tests install a pointer to a callback table that is a local of the test body. That table
  // is gone by now, so the callbacks are reset before the CAD data and the TINs are released.
  void TearDown() override {
    dpResetSceneSteps();
    dpResetDrawCallbacks();
    dxDeleteCADData();
    tnResetTinModule();
    ptResetTree();
  }

  // A TIN over the points, triangulated, each vertex's scalar its z.
  static tinrec* makeTin(const std::string& name, const std::vector<Point3d>& points) {
    // The name goes to the TIN and later into its CAD layers, while the display lists are named by
    // its guid.
    tinrec* tin = tnNewTin(false, nullptr, name);
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(tin->vertices, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      v->scalarValue = static_cast<float>(p.z);
    }
    // Runs after all vertices are in, since it fills the triangle list from the vertex list. Every
    // later count of triangles, edges or rays in these tests rests on this result.
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    // Leaves the vertex list marked unchanged, so the TIN enters the test as one whose triangles
    // already match its vertices.
    tin->vertices.changed = false;
    return tin;
  }

  // z = x over 0..100 on a 10 x 10 lattice, active, with contours on.
  static tinrec* makeContouredPlane() {
    // Gives 11 x 11 = 121 vertices and 200 triangles. The scalar of each vertex is its z, hence
    // its x, so the contour for value v is the straight line x = v.
    std::vector<Point3d> points;
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) points.push_back({10.0 * i, 10.0 * j, 10.0 * i});
    tinrec* tin = makeTin("plane", points);
    tnSetActiveTin(tin);
    tnGetDisplayOptions().contours.SetOn(1);
    return tin;
  }
  // Names of the lists compiled since the record was last cleared, in the order they were begun. A
  // list compiled twice appears twice, and one that was compiled empty appears too.
  static std::vector<std::string> begun() {
    std::vector<std::string> names;
    // rfind with position 0 can match only at the start of the text, so it serves as a prefix test
    // here and throughout. For "begin 2dMesh_Edges 0" the last space is at 18, so 18 - 6 = 12
    // characters are taken from position 6: "2dMesh_Edges".
    for (const std::string& call : recordedCalls())
      if (call.rfind("begin ", 0) == 0) names.push_back(call.substr(6, call.rfind(' ') - 6));
    return names;
  }

  // A member, so that it exists from before SetUp until after TearDown. The progress test reads
  // the status texts it collects.
  RecordingUserInterface ui;
};

// Two triangles have 3 + 3 = 6 edges, and the diagonal belongs to both, so drawing it once leaves
// 5. The count is of "draw" calls, one for each line.
TEST_F(TinDisplayTest, TwoTrianglesSharingAnEdgeGiveFiveLines) {
  tinrec* tin = makeTin("square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  ASSERT_EQ(tin->triangles.count, 2);
  bool stopped = false;
  dpDisplayAllTriangles(tin->triangles, &stopped);
  int lines = 0;
  for (const std::string& call : recordedCalls()) lines += call.rfind("draw ", 0) == 0;
  EXPECT_EQ(lines, 5);
  EXPECT_FALSE(stopped);
}

// Edges and vertices are the two options that are on without being asked for. The expected names
// also fix that the edge list is compiled before the vertex list.
TEST_F(TinDisplayTest, NewTinWithDefaultOptionsBuildsOnlyItsEdgesAndVertices) {
  tinrec* tin = makeTin("square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const std::string guid = utGuidToText(tin->guid);
  EXPECT_EQ(dpDisplayAll(), 0);
  EXPECT_EQ(begun(), (std::vector<std::string>{"TIN_" + guid + "_tri", "TIN_" + guid + "_vert"}));

  // Without this the names from the first pass would still be found and the check below could not
  // tell the passes apart.
  recordedCalls().clear();
  dpDisplayAll();
  EXPECT_TRUE(begun().empty()) << "nothing changed, nothing compiled";
}

// The contoured plane already has contours on, and edges and vertices are on by default, so the
// options listed here complete the set.
TEST_F(TinDisplayTest, WithEveryOptionOnTheListsAreBuiltInTheirDrawingOrder) {
  tinrec* tin = makeContouredPlane();
  tinDisplayOptions& o = tnGetDisplayOptions();
  for (EDispAtt* option : std::initializer_list<EDispAtt*>{&o.faces, &o.boundary, &o.circumcircles, &o.thiessen,
                                                         &o.vectors, &o.vertexNumbers, &o.scalarValues})
    option->SetOn(1);
  dpDisplayAll();
  const std::string guid = utGuidToText(tin->guid);
  std::vector<std::string> opaque;
  // Keeps the contour lines but drops the other contour lists, such as the filled one, which are
  // not part of the opaque order compared here.
  for (const std::string& name : begun())
    if (name.find("contour") == std::string::npos || name.find("_lcontour") != std::string::npos) opaque.push_back(name);
  std::vector<std::string> expected;
  // The arrow list is expected although the plane has no vector dataset: it is compiled all the
  // same, with no arrows to show.
  for (const char* list : {"faces", "tri", "vert", "lcontour", "bound", "circs", "polyg", "vect_aro", "vert_num", "scal"})
    expected.push_back("TIN_" + guid + "_" + list);
  EXPECT_EQ(opaque, expected);
}

// Circumcircles and Thiessen polygons belong to the plan view: turning the view away empties their
// lists and turning it back fills them again, however the view was turned.
TEST_F(TinDisplayTest, PlanViewListsFollowTheViewInAndOutOfPlan) {
  tinrec* tin = makeTin("square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  tinDisplayOptions& o = tnGetDisplayOptions();
  o.circumcircles.SetOn(1);
  o.thiessen.SetOn(1);
  const std::string circles = "TIN_" + utGuidToText(tin->guid) + "_circs";
  const std::string polygons = "TIN_" + utGuidToText(tin->guid) + "_polyg";
  // The plan-view lists compiled in the last pass, and the polygon edges drawn into them (the
  // circles go to the window layer directly).
  auto compiled = [&] {
    // Walks the record while remembering which list is open. A "draw" counts only between the
    // "begin" of the polygon list and the next "end", so edges of other lists are left out.
    std::vector<std::string> names;
    int edges = 0;
    std::string inside;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("begin ", 0) == 0) {
        inside = call.substr(6, call.rfind(' ') - 6);
        if (inside == circles || inside == polygons) names.push_back(inside);
      } else if (call == "end") {
        inside.clear();
      } else if (inside == polygons && call.rfind("draw ", 0) == 0) {
        ++edges;
      }
    }
    return std::make_pair(names, edges);
  };
  const std::vector<std::string> both{circles, polygons};
  // Angles (0, 90) are the plan view, which the test needs as its starting point.
  maSetViewAngles(0, 90);
  dpDisplayAll();
  EXPECT_EQ(compiled().first, both);
  EXPECT_GT(compiled().second, 0);

  // The turns build on one another: the second brings the view back to plan, so that the drag in
  // the third really does leave it.
  const struct {
    const char* name;
    void (*turn)();
    bool plan;
  } turns[] = {
      {"view angles away from plan", [] { maSetViewAngles(30, 40); }, false},
      {"view angles back to plan", [] { maSetViewAngles(0, 90); }, true},
      {"dragged away from plan", [] { maRotateByDrag(1, 0, 1); }, false},
  };
  for (const auto& turn : turns) {
    turn.turn();
    recordedCalls().clear();
    dpDisplayAll();
    // Both names are expected in either direction, because emptying a list means compiling it
    // again with nothing inside. Only the number of edges tells an empty list from a filled one.
    EXPECT_EQ(compiled().first, both) << turn.name;
    EXPECT_EQ(compiled().second > 0, turn.plan) << turn.name;
  }
  recordedCalls().clear();
  dpDisplayAll();
  EXPECT_TRUE(compiled().first.empty()) << "an unchanged view compiles nothing";
}

// A lone triangle has no inner Voronoi edge: each of its edges gives a ray from the circumcentre,
// perpendicular to the edge and away from the triangle, as long as the larger side of the window.
TEST_F(TinDisplayTest, VoronoiHullEdgesBecomeRaysAwayFromTheTin) {
  // The circumcentre of this right triangle is (2, 2), the midpoint of its hypotenuse from (4, 0)
  // to (0, 4). The direction of that ray therefore cannot come from the line between centre and
  // edge midpoint, which has no length here; it has to come from the side on which the triangle
  // lies.
  tinrec* tin = makeTin("corner", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
  ASSERT_EQ(tin->triangles.count, 1);
  maSetViewAngles(0, 90);
  // The sides differ so that the result shows which one sets the ray length: it must be 100, the
  // larger, and not 60.
  maGetView().width[kCurrentView] = 100.0;
  maGetView().height[kCurrentView] = 60.0;
  dpiDrawVoronoiEdges(tin->triangles);
  std::vector<Point3d> ends;
  for (const std::string& call : recordedCalls()) {
    std::istringstream fields(call);
    std::string name;
    Point3d p;
    // Calls of other kinds may not hold three numbers. That does no harm, since the point is used
    // only when the name is "move" or "draw".
    fields >> name >> p.x >> p.y >> p.z;
    if (name == "move") {
      EXPECT_TRUE(p.x == 2.0 && p.y == 2.0) << "from the circumcentre: " << call;
    } else if (name == "draw") {
      ends.push_back(p);
    }
  }
  // Below the edge on y = 0, left of the edge on x = 0, beyond the hypotenuse.
  const double d = 100.0 / std::sqrt(2.0);
  const Point3d expected[] = {{2.0, 2.0 - 100.0, 0.0}, {2.0 - 100.0, 2.0, 0.0}, {2.0 + d, 2.0 + d, 0.0}};
  ASSERT_EQ(ends.size(), 3u);
  for (const Point3d& e : expected) {
    // The rays may come in any order, so each expected end is looked for among all of them, within
    // one unit in x and y.
    const bool found = std::any_of(ends.begin(), ends.end(), [&e](const Point3d& p) {
      return std::fabs(p.x - e.x) <= 1.0 && std::fabs(p.y - e.y) <= 1.0;
    });
    EXPECT_TRUE(found) << "no ray towards " << e.x << " " << e.y;
  }
}

// Freeing the data must also replace the compiled lists, or the window would go on showing the old
// TIN. Each list is begun and ended again with at most colour and line style inside; a "move",
// "draw" or "text" fails the loop.
TEST_F(TinDisplayTest, FreeingATinEmptiesItsLists) {
  tinrec* tin = makeTin("square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  tnFreeTinData(*tin);
  const std::vector<std::string> lists = begun();
  EXPECT_EQ(lists.size(), 12u) << "every list of the TIN, the arrows and the draped image too";
  for (const std::string& call : recordedCalls())
    EXPECT_TRUE(call.rfind("begin ", 0) == 0 || call == "end" || call.rfind("color", 0) == 0 ||
                call.rfind("line-style", 0) == 0)
        << call;
}

// Lists are keyed by guid and so stay apart, while CAD layers are keyed by the TIN's name and so
// merge.
TEST_F(TinDisplayTest, TwoTinsOfOneNameHaveTheirOwnListsButOneCadLayer) {
  tinrec* first = makeTin("plane", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  tinrec* second = makeTin("plane", {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}});
  tnSetTinName(second, "plane");
  // The two names have to be equal here, otherwise the single layer expected further down would
  // prove nothing.
  ASSERT_EQ(first->name, second->name);
  dpDisplayAll();
  const std::vector<std::string> lists = begun();
  EXPECT_NE(std::find(lists.begin(), lists.end(), "TIN_" + utGuidToText(first->guid) + "_tri"), lists.end());
  EXPECT_NE(std::find(lists.begin(), lists.end(), "TIN_" + utGuidToText(second->guid) + "_tri"), lists.end());

  // The conversion must draw into the CAD recorder, so the recording table of the fixture is taken
  // out before that recorder is registered.
  dpResetDrawCallbacks();
  dxRegisterRecorder(false);
  dpConvertToCad();
  const dxDrawing& cad = dxGetCADData();
  EXPECT_EQ(cad.layers(), (std::vector<std::string>{"TIN_plane_tri", "TIN_plane_vert"}));
  // Each triangle's three edges continue one another: one polyline round it.
  int lines = 0, vertices = 0;
  for (const dxEntity& e : cad.entities()) {
    lines += e.type == "POLYLINE" && e.layer == "TIN_plane_tri";
    vertices += e.type == "VERTEX" && e.layer == "TIN_plane_tri";
  }
  // One polyline for each TIN's triangle. Going round three edges and back to the start takes 4
  // vertices, which makes 2 * 4 = 8.
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(vertices, 8);
  // The tables are compared by address: after the conversion, drawing must go to the window layer
  // again and no longer to the CAD recorder.
  EXPECT_EQ(&dpGetDrawingCallbacks(), &dpWindowLayerCallbacks());
}

// The range 0 to 100 cut into 16 equal parts gives steps of 6.25. The levels are the 15 inner
// limits, 6.25 to 93.75; the ends of the range, which would be k = 0 and k = 16, get no contour.
TEST_F(TinDisplayTest, ContoursOfAPlaneLieOnEvenSixteenths) {
  tinrec* tin = makeContouredPlane();
  dpDisplayAll();

  // Every point drawn into the contour-line list lies on one of the 15 levels, and each level shows.
  const std::string contourList = "TIN_" + utGuidToText(tin->guid) + "_lcontour";
  bool inContours = false;
  int contourPoints = 0;
  std::set<long> levels;
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("begin ", 0) == 0) inContours = call == "begin " + contourList + " 0";
    if (!inContours || (call.rfind("move ", 0) != 0 && call.rfind("draw ", 0) != 0)) continue;
    // Both "move " and "draw " have five characters, and stod stops at the space after x. Since x
    // equals the contour value, "draw 12.5 ..." gives k = 2, the second level.
    const double k = std::stod(call.substr(5)) / 6.25;
    ++contourPoints;
    EXPECT_NEAR(k, std::round(k), 1e-9) << call;
    levels.insert(std::lround(k));
  }
  EXPECT_GT(contourPoints, 0);
  EXPECT_EQ(levels, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  ASSERT_NE(tin->contours, nullptr) << "the segments are cached with the TIN";
}

// Contouring a TIN of more than 1000 triangles shows its progress; one of 1000 does not.
TEST_F(TinDisplayTest, ContouringALargeTinShowsItsProgress) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  // The sizes sit on either side of the limit: 20 x 25 cells give exactly 1000 triangles, which is
  // not enough, and 3 x 167 cells give 1002.
  const struct {
    int columns, rows;  // lattice cells, two triangles each
    bool shown;
  } cases[] = {{20, 25, false}, {3, 167, true}};
  for (const auto& c : cases) {
    // Each case starts from an empty module, so the first lattice is not drawn again with the
    // second; the active TIN and the contour option are then set anew.
    tnResetTinModule();
    std::vector<Point3d> points;
    for (int j = 0; j <= c.rows; ++j)
      for (int i = 0; i <= c.columns; ++i) points.push_back({double(i), double(j), double(i + j)});
    tinrec* tin = makeTin("lattice", points);
    ASSERT_EQ(tin->triangles.count, 2 * c.columns * c.rows);
    tnSetActiveTin(tin);
    tnGetDisplayOptions().contours.SetOn(1);
    ui.statusTexts.clear();
    dpDisplayAll();
    bool shown = false;
    for (const auto& status : ui.statusTexts) shown = shown || status.text.rfind("Creating contours", 0) == 0;
    EXPECT_EQ(shown, c.shown) << tin->triangles.count << " triangles";
    EXPECT_NE(tin->contours, nullptr) << tin->triangles.count << " triangles";
  }
  // The progress window was given a pointer to the local bar, so it is taken back before the bar
  // goes out of scope.
  utSetProgressWindow(nullptr);
}

// With a dataset on the TIN its contours span the dataset: all its steps, or the step on show when
// the options ask for that, and the options name the dataset.
TEST_F(TinDisplayTest, ContoursSpanTheActiveDataSetOfTheTin) {
  // Step 0 holds x / 10, ranging over 0 to 10, and step 1 holds x, ranging over 0 to 100. The
  // ranges differ so that the contour values reveal which one was used.
  tinrec* tin = makeContouredPlane();
  EDataSetList::ScalarSteps steps;
  steps.name = "heads";
  steps.values.resize(2);
  steps.times = {0.0, 1.0};
  // The values are matched to the vertices by position, so they are added in the order of the
  // vertex list, one per vertex in each step.
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
    steps.values[0].push_back(static_cast<float>(v->x / 10.0));
    steps.values[1].push_back(static_cast<float>(v->x));
  }
  functionrec* heads = tin->vertices.scalars.NewScalarDataSet(MK_TIN, steps, nullptr, nullptr);
  ASSERT_NE(heads, nullptr);
  tin->vertices.scalars.SetActive(heads);
  heads->SetCurrentTimestep(0);
  vrLoadActiveScalars(tin->vertices);

  const struct {
    bool stepRange;
    // Nine contours cut a range into ten parts. Over all steps, 0 to 100, they run from 10 to 90;
    // over step 0 alone, 0 to 10, they run from 1 to 9.
    double first, last;
  } cases[] = {{false, 10.0, 90.0}, {true, 1.0, 9.0}};
  for (const auto& c : cases) {
    EContourOptions& slot = cnGetContourOptions(0);
    slot.intervalOption = kContourByCount;
    slot.numContours = 9;
    slot.useTimeStepRange = c.stepRange;
    // The slot is edited first and selected afterwards, and the values are then read from the
    // current options, where the selection puts them.
    cnSelectContourOptions(0);
    const EContourOptions& shown = cnGetCurrentContourOptions();
    ASSERT_EQ(shown.GetNumValues(kValuesInUse), 9) << c.stepRange;
    EXPECT_NEAR(shown.GetValue(0, kValuesInUse), c.first, 1e-9) << c.stepRange;
    EXPECT_NEAR(shown.GetValue(8, kValuesInUse), c.last, 1e-9) << c.stepRange;
  }
  std::string text;
  bool hasData = false;
  cnGetContourOptions(0).GetDataSetInfo(0, text, 1, hasData);
  EXPECT_TRUE(hasData);
  EXPECT_EQ(text, "heads");
}

TEST_F(TinDisplayTest, FilledContoursComeAfterTheOpaqueListsOfLaterObjects) {
  tinrec* tin = makeContouredPlane();
  cnGetContourOptions(0).method = kContourColorFill;
  // Plays the part of an object drawn after the TINs. Its opaque list must fall between the TIN's
  // contour lines and the TIN's filled contours.
  dpAddSceneStep(dpSceneStep::Mesh2D, [](unsigned char) {
    dpBeginDisplayList("2dMesh_Edges", 0);
    dpEndDisplayList();
  });
  dpDisplayAll();
  const std::vector<std::string> lists = begun();
  const std::string guid = utGuidToText(tin->guid);
  auto at = [&lists](const std::string& name) { return std::find(lists.begin(), lists.end(), name) - lists.begin(); };
  // For a name that was not compiled, at() gives the size of the list, which is larger than any
  // real position. A missing fill list would thus pass the last comparison, so its presence is
  // checked first; either of the other two missing makes a comparison fail.
  ASSERT_LT(at("TIN_" + guid + "_fcontour"), static_cast<long>(lists.size()));
  EXPECT_LT(at("TIN_" + guid + "_lcontour"), at("2dMesh_Edges"));
  EXPECT_LT(at("2dMesh_Edges"), at("TIN_" + guid + "_fcontour"));
}

TEST_F(TinDisplayTest, TheImageLiesOverTheBoxOfTheActiveTin) {
  DrapedImage image;
  tinrec* left = makeTin("left", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  tinrec* right = makeTin("right", {{100, -5, 0}, {120, -5, 0}, {100, 15, 0}});
  tnGetDisplayOptions().textureMap.SetOn(1);
  // The second box runs from (100, -5) to (120, 15), a side of 20. Going back to the first TIN
  // shows that the image follows the active TIN each time and not only on the first change.
  const struct {
    tinrec* active;
    double minX, minY, side;
  } cases[] = {{left, 0, 0, 10}, {right, 100, -5, 20}, {left, 0, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active->name);
    tnSetActiveTin(c.active);
    dpDisplayTranslucentTins(0);
    const ETextureList& textures = imageTextures(TextureSurface::Tin);
    // Still one texture after each change: the placement is replaced and not added to.
    ASSERT_EQ(textures.count, 1);
    const ETexture& texture = *textures.textures.front();
    // Corners 0 and 2 lie opposite each other, at the smallest and the largest x and y, so
    // together they fix the whole box.
    EXPECT_DOUBLE_EQ(texture.worldCorners[0][0], c.minX);
    EXPECT_DOUBLE_EQ(texture.worldCorners[0][1], c.minY);
    EXPECT_DOUBLE_EQ(texture.worldCorners[2][0], c.minX + c.side);
    EXPECT_DOUBLE_EQ(texture.worldCorners[2][1], c.minY + c.side);
  }
}

// The texture list shows only while an image is loaded: once the last image is gone the TIN no
// longer shows what its list compiled with it.
TEST_F(TinDisplayTest, TheTextureListShowsOnlyWhileAnImageIsLoaded) {
  tinrec* tin = makeTin("draped", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  tnSetActiveTin(tin);
  tnGetDisplayOptions().textureMap.SetOn(1);
  // Asks again on every call, so the same test can be made before and after the image goes. The
  // list shows only if all three conditions hold.
  auto shown = [tin] {
    const dpListBuild b = tnTextureMapListBuild(*tin);
    return b.optionOn && b.objectShown && b.shownExtra;
  };
  {
    // The image counts as loaded for the lifetime of this object, so the closing brace of the
    // block is what unloads it.
    DrapedImage image;
    dpDisplayTranslucentTins(0);
    EXPECT_TRUE(shown());
  }
  EXPECT_FALSE(shown()) << "no image loaded";
}

// Uses the plane's z = x once more: a label with value 18.75 has to stand at x = 18.75, wherever
// along the line it is placed.
TEST_F(TinDisplayTest, ShownLabelsPutTheContourValuesOnTheLines) {
  tinrec* tin = makeContouredPlane();
  cnGetLabelOptions().attributes.SetOn(1);
  tnInstallTinContourLabels();
  dpDisplayAll();
  ASSERT_NE(tin->contourLabels, nullptr);
  int labels = 0;
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("text ", 0) != 0) continue;
    ++labels;
    // "text <value> <x> <y> <font>": each label sits on its contour, x = its value.
    std::istringstream fields(call.substr(5));
    double value = 0, x = 0;
    fields >> value >> x;
    EXPECT_NEAR(x, value, 1e-9) << call;
  }
  // Every 3rd of the 15 values is labelled: at least one label on each of those 5 lines.
  EXPECT_GE(labels, 5);
}

// A plane's value triangles carry each vertex's value, and every vertex normal equals the face normal.
TEST_F(TinDisplayTest, ValueTrianglesOfAPlaneCarryValuesAndTheFaceNormal) {
  tinrec* tin = makeTin("tilted", {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}});
  // Static because the callback is a lambda without captures and can reach only such variables.
  // They outlive the test body, hence the clear before use.
  static std::vector<std::vector<double>> drawn;
  drawn.clear();
  // A copy of the recording table with one entry replaced, so all other calls are still recorded
  // as usual.
  dpDrawingCallbacks capture = recordingCallbacks();
  capture.valuePolygon = [](int n, const double* corners, const Point3d* normals, int colorMode, const drColor*,
                            int useNormals, int) {
    ASSERT_EQ(n, 3);
    EXPECT_EQ(colorMode, 0);
    EXPECT_EQ(useNormals, 1);
    // There are four normals, the face normal being the last, but only three corners of four
    // numbers each: x, y, z and value. The corner comparison must therefore stop at i = 2.
    for (int i = 0; i < 4; ++i) {
      if (i < 3) { EXPECT_DOUBLE_EQ(corners[4 * i + 3], corners[4 * i]) << "value is z, z is x"; }
      drawn.push_back({normals[i].x, normals[i].y, normals[i].z});
    }
  };
  dpSetDrawingCallbacks(&capture);
  bool stopped = false;
  dpDisplayValueTriangles(tin->triangles, &stopped);
  EXPECT_FALSE(stopped);
  ASSERT_EQ(drawn.size(), 8u) << "two triangles, three vertex normals and the face normal each";
  for (const auto& n : drawn) {
    // The plane z = x has the upward normal (-1, 0, 1), which has length sqrt(2); scaled to unit
    // length that is (-0.7071, 0, 0.7071).
    EXPECT_NEAR(n[0], -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(n[1], 0.0, 1e-9);
    EXPECT_NEAR(n[2], std::sqrt(0.5), 1e-9);
  }
}

// Vertex numbers are the ids, each on a box of the background colour so that edges do not cross it.
TEST_F(TinDisplayTest, VertexNumbersStandOnBoxesOfTheBackgroundColour) {
  tinrec* tin = makeTin("numbered", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  drColor background;
  drGetBackgroundColor(&background);
  struct Written {
    std::string text;
    bool boxed;
    bool background;
  };
  static std::vector<Written> written;
  static drColor expected;
  written.clear();
  expected = background;
  dpDrawingCallbacks capture = recordingCallbacks();
  capture.text = [](const char* text, const Point3d*, const drColor* fill, const double*, FontHandle, int, int) {
    // The text is copied and the fill colour judged during the call, so neither pointer is needed
    // afterwards. A null fill means a number without a box, and the colour is then not looked at.
    written.push_back({text, fill != nullptr,
                       fill && fill->red == expected.red && fill->green == expected.green && fill->blue == expected.blue});
  };
  dpSetDrawingCallbacks(&capture);
  dpDrawVertexNumbers(*tin);
  ASSERT_EQ(written.size(), 3u);
  std::set<std::string> ids;
  for (const Written& w : written) {
    ids.insert(w.text);
    EXPECT_TRUE(w.boxed && w.background) << w.text;
  }
  std::set<std::string> vertexIds;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) vertexIds.insert(std::to_string(v->id));
  // Compared as sets because the drawing order is not prescribed. With exactly three texts
  // written, a number drawn twice would leave the set short and fail.
  EXPECT_EQ(ids, vertexIds);
}

// A vertex's value stands a pixel right of it and, with the vertex numbers on, 6 pixels below the
// number (the text routine's offsets run down the screen), both at the output's scale.
TEST_F(TinDisplayTest, ScalarValuesStandBelowTheVertexNumbersAtTheOutputScale) {
  // Every vertex has the value 2, written "2.0000". Vertex numbers are plain integers, so the
  // prefix "text 2.0000 " picks out the values alone.
  makeTin("valued", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}});
  tinDisplayOptions& o = tnGetDisplayOptions();
  o.triangles.SetOn(0);
  o.vertices.SetOn(0);
  o.scalarValues.SetOn(1);
  // This table records the offsets of a text in place of its position, which is what the cases
  // compare.
  dpSetDrawingCallbacks(&offsetRecordingCallbacks());
  struct Case {
    unsigned char numbersOn;
    double scale;
    std::string value;
  };
  // The offset is (1, 0) without numbers and (1, 6) with them, multiplied by the output scale: at
  // scale 2 it becomes (2, 12).
  const Case cases[] = {
      {0, 1.0, "text 2.0000 1 0"},
      {1, 1.0, "text 2.0000 1 6"},
      {1, 2.0, "text 2.0000 2 12"},
  };
  for (const Case& c : cases) {
    o.vertexNumbers.SetOn(c.numbersOn);
    drState().outputScaleX = drState().outputScaleY = c.scale;
    // Forces the lists to be compiled in every case, so each one is judged by its own offsets.
    dpSetRebuildAll(1);
    recordedCalls().clear();
    dpDisplayAll();
    std::vector<std::string> values;
    for (const std::string& call : recordedCalls())
      if (call.rfind("text 2.0000 ", 0) == 0) values.push_back(call);
    EXPECT_EQ(values, std::vector<std::string>(3, c.value)) << "numbers " << int(c.numbersOn) << " scale " << c.scale;
  }
}

// The edge colour by "TIN Edge Which Color", faces and contours: the material's, its contrast, or
// the "Triangle" colour.
TEST_F(TinDisplayTest, EdgeColourFollowsTheChoiceFacesAndContours) {
  tinrec* tin = makeTin("edges", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Gives every material the same colour, so the expected texts do not depend on the material of
  // the TIN.
  tnSetMaterialLookup([](int, drColor* color, int* pattern) {
    *color = {120, 0, 0, 0};  // light enough for a dark contrast, index 1
    *pattern = 0;
    return true;
  });
  tinDisplayOptions& o = tnGetDisplayOptions();
  o.triangles.SetColor({0, 0, 255, 0});
  const std::string material = "color 120,0,0", triangle = "color 0,0,255", contrast = "index 1";
  struct Case {
    int which;
    unsigned char faces, contours;
    int method;
    std::string expected;
  };
  // With the material choice, contours drawn as pure colour fill take the triangle colour whether
  // faces are on or off; otherwise faces call for the contrast, and without them the material
  // colour stays. The fill method counts only while contours are on, as the seventh case shows.
  // The last two choices ignore faces and contours.
  const Case cases[] = {
      {kTinEdgeMaterial, 0, 0, kContourLinear, material},
      {kTinEdgeMaterial, 1, 0, kContourLinear, contrast},
      {kTinEdgeMaterial, 0, 1, kContourLinear, material},
      {kTinEdgeMaterial, 1, 1, kContourLinearAndFill, contrast},
      {kTinEdgeMaterial, 1, 1, kContourColorFill, triangle},
      {kTinEdgeMaterial, 0, 1, kContourColorFill, triangle},
      {kTinEdgeMaterial, 0, 0, kContourColorFill, material},
      {kTinEdgeTriangle, 1, 0, kContourLinear, triangle},
      {kTinEdgeMaterialAlways, 1, 1, kContourColorFill, material},
  };
  for (const Case& c : cases) {
    o.edgeWhichColor = c.which;
    o.faces.SetOn(c.faces);
    o.contours.SetOn(c.contours);
    cnGetContourOptions(0).method = c.method;
    recordedCalls().clear();
    tnSetTinEdgeAttributes(*tin);
    // A later colour call overrides an earlier one, so the last is the colour the edges would be
    // drawn in.
    std::string last;
    for (const std::string& call : recordedCalls())
      if (call.rfind("color ", 0) == 0 || call.rfind("index ", 0) == 0) last = call;
    EXPECT_EQ(last, c.expected) << "which " << c.which << " faces " << int(c.faces) << " contours "
                                << int(c.contours) << " method " << c.method;
  }
  tnSetMaterialLookup(nullptr);
}

TEST_F(TinDisplayTest, ActiveVerticesGetAnArrowEachAlongTheirVector) {
  tinrec* tin = makeContouredPlane();
  tnGetDisplayOptions().vectors.SetOn(1);
  dpDisplayAll();
  EXPECT_EQ(tin->arrowGeometry, nullptr) << "no vector dataset, no arrows";

  VectorSteps steps;
  steps.name = "flow";
  // One time step with the vector (2, 0, 0) at each vertex; the minimum and maximum given below
  // are its length, 2.
  steps.values = {std::vector<EVector3f>(tin->vertices.count, EVector3f{2, 0, 0})};
  steps.times = {0.0};
  steps.minima = {2.0f};
  steps.maxima = {2.0f};
  ASSERT_NE(fnNewFunctionToVectorList(&tin->vertices.vectors, 0, steps, nullptr, nullptr, nullptr), nullptr);
  tin->vertices.head->flags &= ~VERTEX_ACTIVE;  // an inactive vertex has no arrow
  arExchangeVectorOptions(2);
  // A fixed length of 5 differs from the vector's own length of 2, so the tip checked below shows
  // that the option decides the size of the arrow.
  arGetVectorOptions().autoComputeLength = false;
  arGetVectorOptions().length = 5;
  // The arrow list was already compiled in the first pass without a dataset, so it is marked stale
  // to be built again.
  tin->rebuildFlags |= TIN_REBUILD_VECTORS;
  recordedCalls().clear();
  dpDisplayAll();
  EXPECT_NE(std::find(begun().begin(), begun().end(), "TIN_" + utGuidToText(tin->guid) + "_vect_aro"), begun().end());
  ASSERT_NE(tin->arrowGeometry, nullptr);
  // Of the 121 vertices one is inactive, which leaves 120 arrows: 120 * 11 = 1320 points and 120 *
  // 8 = 960 triangles.
  EXPECT_EQ(tin->arrowGeometry->numPoints, (tin->vertices.count - 1) * 11);
  EXPECT_EQ(tin->arrowGeometry->numTriangles, (tin->vertices.count - 1) * 8);
  // The tip lies the arrow's length along +x from the foot, midway between stem points 0 and 8.
  const trilistrec& arrows = *tin->arrowGeometry;
  const Point3d foot{(arrows.points[0].x + arrows.points[8].x) / 2, (arrows.points[0].y + arrows.points[8].y) / 2, 0};
  EXPECT_NEAR(arrows.points[1].x - foot.x, 5.0, 1e-9);
  EXPECT_NEAR(arrows.points[1].y, foot.y, 1e-9);
  // The list sets plain thin lines itself rather than drawing in the style of the list before it.
  std::vector<std::string> listCalls;
  bool inArrows = false;
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("begin ", 0) == 0) inArrows = call.find("_vect_aro") != std::string::npos;
    if (inArrows) listCalls.push_back(call);
  }
  const auto style = std::find(listCalls.begin(), listCalls.end(), "line-style 0 1");
  // Compares positions within the list: the style must come before the first "move". If it were
  // missing, its position would be the length of the list and the check would fail.
  EXPECT_LT(style - listCalls.begin(), std::find_if(listCalls.begin(), listCalls.end(), [](const std::string& c) {
                                          return c.rfind("move ", 0) == 0;
                                        }) - listCalls.begin());
  arExchangeVectorOptions(2);
}

// A pass that compiles every list (Refresh with Shift) while a TIN is hidden makes no contours for
// it; once it is shown again its contour lines come back on the next plain pass, whether the
// contours went stale while it was hidden or were never made.
TEST_F(TinDisplayTest, AHiddenTinShowsItsContoursAgainAfterAForcedPass) {
  struct Case {
    const char* name;
    bool drawnBeforeHiding;
    void (*whileHidden)();
  };
  const Case cases[] = {
      {"contour options changed while hidden", true, [] { cnFreeAllContourLists(); }},
      {"contours switched on while hidden", false, [] { tnGetDisplayOptions().contours.SetOn(1); }},
  };
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = makeContouredPlane();
    const std::string contourList = "TIN_" + utGuidToText(tin->guid) + "_lcontour";
    // makeContouredPlane switches contours on, so the second case has to switch them off again to
    // reach a TIN whose contours were never made.
    if (!c.drawnBeforeHiding) tnGetDisplayOptions().contours.SetOn(0);
    dpDisplayAll();
    tnSetTinVisible(tin, false, false);
    c.whileHidden();
    // Two passes run while the TIN is hidden, one by the rebuild flag and one by the forced
    // refresh. Neither may use up the mark that its contours are still to be made.
    dpSetRebuildAll(1);
    dpDisplayAll();
    dpRequestRefresh(true);
    dpDisplayAll();
    tnSetTinVisible(tin, true, false);
    recordedCalls().clear();
    dpDisplayAll();
    bool inContours = false;
    int contourPoints = 0;
    for (const std::string& call : recordedCalls()) {
      // Counts points only between the "begin" and the "end" of the contour-line list, so that
      // edges drawn elsewhere cannot pass for contours.
      if (call.rfind("begin ", 0) == 0) inContours = call == "begin " + contourList + " 0";
      if (call.rfind("end", 0) == 0) inContours = false;
      if (inContours && (call.rfind("move ", 0) == 0 || call.rfind("draw ", 0) == 0 || call.rfind("line ", 0) == 0))
        ++contourPoints;
    }
    EXPECT_GT(contourPoints, 0) << c.name;
    EXPECT_NE(tin->contours, nullptr) << c.name;
  }
}

TEST_F(TinDisplayTest, NewContourOptionsDropTheCachedContoursAndLabels) {
  tinrec* tin = makeContouredPlane();
  cnGetLabelOptions().attributes.SetOn(1);
  dpDisplayAll();
  ASSERT_NE(tin->contours, nullptr);
  ASSERT_NE(tin->contourLabels, nullptr);
  // The pass that made the contours also cleared their flag, so finding it set further down is the
  // work of the two calls that free the caches.
  EXPECT_FALSE(tin->rebuildFlags & TIN_REBUILD_CONTOUR_LINES);
  cnFreeAllContourLists();
  cnFreeAllContourLabels();
  EXPECT_EQ(tin->contours, nullptr);
  EXPECT_EQ(tin->contourLabels, nullptr);
  EXPECT_TRUE(tin->rebuildFlags & TIN_REBUILD_FILLED_CONTOURS);
  EXPECT_TRUE(tin->rebuildFlags & TIN_REBUILD_CONTOUR_LINES);
  // Starts from no flags at all, so the exact comparison shows that marking sets these three bits
  // and no others.
  tin->rebuildFlags = 0;
  cnMarkContoursForRebuild();
  EXPECT_EQ(tin->rebuildFlags,
            unsigned{TIN_REBUILD_FILLED_CONTOURS | TIN_REBUILD_CONTOUR_LINES | TIN_REBUILD_CONTOUR_LABELS});
}

}  // namespace
