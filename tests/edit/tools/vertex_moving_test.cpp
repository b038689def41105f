// Moving selected TIN vertices and scatter points by a typed location, the lock, the refusal of
// coincident results, triangle editing and the Delete command over the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "HeadSteps.h"
#include "base/geom/Tolerance.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "display/RecordingBackEnd.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/TinDuplicateVertices.h"
#include "edit/tools/TinTriangleEditing.h"
#include "edit/tools/TinTriangleTools.h"
#include "edit/tools/TypedValues.h"
#include "edit/tools/VertexDragging.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/records/TinFixture.h"
#include "TinSelectionFixture.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/legacy/GetData.h"

namespace {

class EditToolsTest : public TinSelectionTest {
 protected:
  tinrec* activeTin(std::initializer_list<Point3d> points) {
    tinrec* tin = tnNewTin(false, nullptr, "t");
    vertices = addVertices(*tin, points);
    tnSetActiveTin(tin);
    return tin;
  }
  scatterrec* activeSet(int kind, std::initializer_list<Point3d> points) {
    scatterlisttype& list = scGetScatterList(kind);
    scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
    set->visible = 1;
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      vertices.push_back(v);
    }
    vrNumberVertices(set->points);
    return set;
  }
  void select(std::initializer_list<int> indexes) {
    for (int i : indexes) seInsertVertexIntoSelectedVertices(vertices[i], SE_NO_DRAW);
  }
  std::vector<vertexrec*> vertices;
  RecordingUserInterface ui;
};

TEST_F(EditToolsTest, ATypedZGoesToEverySelectedTinVertexAndKeepsTheirPlaces) {
  activeTin({{0, 0, 1}, {4, 0, 2}, {0, 4, 3}});
  tnSetCurrentTool(kToolSelectVertices);
  select({0, 1});
  const Point3d typed{99, 99, 10};
  tnSetLockAllVertices(1);
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[0]->z, 1) << "locked vertices keep their z";
  tnSetLockAllVertices(0);
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[0]->x, 0);
  EXPECT_EQ(vertices[1]->x, 4);
  EXPECT_EQ(vertices[0]->z, 10);
  EXPECT_EQ(vertices[1]->z, 10);
  EXPECT_EQ(vertices[2]->z, 3);

  seClearSelectedVertices(true);
  select({2});
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectVertices), 0);
  EXPECT_EQ(vertices[2]->x, 99) << "one selected vertex takes the whole point";
}

// A typed coordinate leaves a TIN vertex's z as typed (or as it was), to the last digit: only the
// dataset values hold single precision.
TEST_F(EditToolsTest, ATinVertexKeepsItsZToTheLastDigitWhenACoordinateIsTyped) {
  const struct {
    const char* what;
    int selected;  // the first vertices, this many
    int axis;  // 0 x, 1 y, 2 z
    double typed;
    double z0, z1;  // the two vertices' z after
  } cases[] = {
      {"z of one vertex", 1, 2, 123.456, 123.456, 2.1},
      {"z of two vertices", 2, 2, 77.7001, 77.7001, 77.7001},
      {"x of one vertex", 1, 0, 0.25, 1.123456789, 2.1},
      {"y of one vertex", 1, 1, 0.5, 1.123456789, 2.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vertices.clear();
    tinrec* tin = activeTin({{0, 0, 1.123456789}, {10, 0, 2.1}, {0, 10, 3}});
    addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
    vrBuildVertexElevationFunction(tin->vertices, nullptr);
    tnSetLockAllVertices(0);  // the Z field accepts typing only while the vertices are unlocked
    tnSetCurrentTool(kToolSelectVertices);
    for (int i = 0; i < c.selected; ++i) select({i});
    const double* axes[3] = {nullptr, nullptr, nullptr};
    axes[c.axis] = &c.typed;
    EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectVertices, axes[0], axes[1], axes[2]), 0);
    EXPECT_EQ(vertices[0]->z, c.z0);
    EXPECT_EQ(vertices[1]->z, c.z1);
    EXPECT_EQ(vertices[0]->scalarValue, static_cast<float>(c.z0)) << "the value is the z in single precision";
    seUnselectAll(true);
    tnResetTinModule();
  }
}

// A TIN's elevations are kept in its elevation dataset. A vertex moved while another dataset is shown
// (as a dataset file read with a mapped step leaves it) takes its new z into the elevation dataset
// and keeps its shown value, so the elevations taken up again later keep the vertex where it went.
TEST_F(EditToolsTest, AMovedTinVertexTakesItsZIntoTheElevationDatasetOnly) {
  const auto valueAt = [](functionrec* d, int id) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    EXPECT_TRUE(d->GetScalarValues(d->GetCurrentTimestep(), values, flags));
    return values.at(static_cast<std::size_t>(id - 1));
  };
  const struct {
    const char* what;
    bool concentrationShown;
    double x, y, z;  // typed: NaN leaves the axis alone
    float shown, concentration, elevation;  // the vertex's shown value and both datasets' after
  } cases[] = {
      {"z, concentration shown", true, NAN, NAN, 7, 0.5f, 0.5f, 7},
      {"x, concentration shown", true, 1, NAN, NAN, 0.5f, 0.5f, 1},
      {"z, elevation shown", false, NAN, NAN, 7, 7, 0.5f, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vertices.clear();
    tinrec* tin = activeTin({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
    vrBuildVertexElevationFunction(tin->vertices, nullptr);
    functionlisttype& scalars = tin->vertices.scalars;
    functionrec* elevation = scalars.secondActive();
    ASSERT_NE(elevation, nullptr);
    for (vertexrec* v : vertices) v->scalarValue = 0.5f;
    functionrec* concentration = vrBuildFuncFromScalars(tin->vertices, "concentration", 0, nullptr);
    ASSERT_NE(concentration, nullptr);
    scalars.SetActive(c.concentrationShown ? concentration : elevation);
    scalars.setSecondActive(elevation);
    vrLoadActiveScalars(tin->vertices);
    tnSetCurrentTool(kToolSelectVertices);
    select({0});
    const double x = c.x, y = c.y, z = c.z;
    EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectVertices, std::isnan(x) ? nullptr : &x,
                                     std::isnan(y) ? nullptr : &y, std::isnan(z) ? nullptr : &z),
              0);
    EXPECT_EQ(vertices[0]->scalarValue, c.shown);
    EXPECT_EQ(valueAt(concentration, vertices[0]->id), c.concentration);
    EXPECT_EQ(valueAt(elevation, vertices[0]->id), c.elevation);
    EXPECT_EQ(valueAt(elevation, vertices[1]->id), 2) << "only the moved vertex changes";

    // The elevations taken up again, as after the next dataset file read, leave the vertex in place.
    const double movedZ = vertices[0]->z;
    tnApplyElevationDataset(elevation, tin);
    EXPECT_EQ(vertices[0]->z, movedZ);
    seUnselectAll(true);
    tnResetTinModule();
  }
}

TEST_F(EditToolsTest, AFreeTinVertexMovedIntoATriangleSplitsIt) {
  tinrec* tin = activeTin({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {9, 9, 0}});
  addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
  tnSetCurrentTool(kToolSelectVertices);
  select({3});
  const struct {
    Point3d to;
    int triangles;
  } moves[] = {{{8, 8, 0}, 1}, {{1, 1, 2}, 3}};  // outside the triangulation, then into the triangle
  for (const auto& m : moves) {
    EXPECT_EQ(ewDragVertices(0, &m.to, kToolSelectVertices), 0);
    EXPECT_EQ(tin->triangles.count, m.triangles) << m.to.x;
  }
  EXPECT_NE(vertices[3]->triangleLinks, nullptr);
  expectLinksExact(*tin);
}

// Two selected scatter points: Z blanks when their z differ, F when their values do.
TEST_F(EditToolsTest, TwoScatterPointsBlankTheValueFieldByTheirValuesAndZByTheirElevations) {
  const struct {
    int kind, tool;
    double z2;
    float value2;
    bool zMixed, fMixed;
  } cases[] = {{SCATTER_KIND_3D, kToolSelectScatterPoints3D, 1, 7, false, true},
               {SCATTER_KIND_3D, kToolSelectScatterPoints3D, 4, 5, true, false},
               // A 2D set's Z field is off, so always empty.
               {SCATTER_KIND_2D, kToolSelectScatterPoints2D, 0, 7, true, true},
               {SCATTER_KIND_2D, kToolSelectScatterPoints2D, 4, 5, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " z " << c.z2 << " value " << c.value2);
    vertices.clear();
    scatterrec* set = activeSet(c.kind, {{0, 0, c.kind == SCATTER_KIND_3D ? 1.0 : 0.0}, {1, 0, c.z2}});
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values = {{5, c.value2}};
    steps.times = {0};
    steps.minima = {5};
    steps.maxima = {std::max(5.0f, c.value2)};
    set->points.scalars.SetActive(scNewScatterDataSet(*set, steps));
    vertices[0]->scalarValue = 5, vertices[1]->scalarValue = c.value2;
    tnSetCurrentTool(c.tool);
    select({0, 1});
    XYZFInfo info;
    ASSERT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.text, "Number of selected points: 2");
    EXPECT_EQ(info.f, 5);
    EXPECT_EQ((info.zFlags & XYZF_MIXED) != 0, c.zMixed);
    EXPECT_EQ((info.fFlags & XYZF_MIXED) != 0, c.fMixed);
    seUnselectAll(true);
    scResetScatterModule();
  }
}

// Elevations of a selection are told apart by the z tolerance of the data extents, not by their own
// spread: two TIN vertices 5e-6 apart share a z in wide extents and differ in narrow ones.
TEST_F(EditToolsTest, SelectedVerticesCompareTheirElevationsByTheDataExtentsTolerance) {
  const double kept = gmToleranceZ;
  const struct {
    double tolerance;
    bool mixed;
  } cases[] = {{1e-5, false}, {1e-6, true}};
  activeTin({{0, 0, 100.0}, {4, 0, 100.000005}, {0, 4, 3}});
  tnSetCurrentTool(kToolSelectVertices);
  select({0, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tolerance);
    gmToleranceZ = c.tolerance;
    XYZFInfo info;
    ASSERT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ((info.zFlags & XYZF_MIXED) != 0, c.mixed);
    EXPECT_EQ((info.fFlags & XYZF_MIXED) != 0, c.mixed);
  }
  gmToleranceZ = kept;
}

TEST_F(EditToolsTest, ATypedZOfA2DScatterPointIsItsNewValue) {
  scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}});
  set->points.scalars.SetActive(scNewScatterDataSet(*set, twoPointHeadSteps()));
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  select({1});
  const Point3d typed{1, 0, 6};
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectScatterPoints2D), 0);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  set->points.scalars.head()->GetScalarValues(0, values, flags);
  EXPECT_EQ(values, (std::vector<float>{1, 6}));
}

TEST_F(EditToolsTest, ALocationSharedWithAnotherVertexIsRefusedAndEveryVertexReturns) {
  activeSet(SCATTER_KIND_3D, {{0, 0, 1}, {0, 0, 2}, {5, 5, 5}});
  tnSetCurrentTool(kToolSelectScatterPoints3D);
  select({0, 1});
  const Point3d typed{0, 0, 7};
  EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectScatterPoints3D), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "All vertices must have a unique location");
  EXPECT_EQ(vertices[0]->z, 1);
  EXPECT_EQ(vertices[1]->z, 2);

  // Typed into the bar, the refusal comes back to it (which puts the old text back) and the project
  // stays unmodified.
  setProjectModifiedFlags(PM_ALL, 0);
  const double z = 7;
  EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectScatterPoints3D, nullptr, nullptr, &z), 1);
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(vertices[0]->z, 1);
  EXPECT_FALSE(testProjectModifiedFlags(PM_ALL));
}

// The coincidence test takes the z tolerance of the data extents, not the moved set's own spread:
// a point moved 5e-6 above another is refused in wide extents and kept in narrow ones.
TEST_F(EditToolsTest, CoincidenceComparesElevationsByTheDataExtentsTolerance) {
  const double kept = gmToleranceZ;
  const struct {
    double tolerance;
    int result;
  } cases[] = {{1e-5, 1}, {1e-6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tolerance);
    vertices.clear();
    activeSet(SCATTER_KIND_3D, {{0, 0, 1}, {3, 0, 1.000005}});
    tnSetCurrentTool(kToolSelectScatterPoints3D);
    select({1});
    gmToleranceZ = c.tolerance;
    const Point3d typed{0, 0, 1.000005};
    EXPECT_EQ(ewDragVertices(0, &typed, kToolSelectScatterPoints3D), c.result);
    EXPECT_EQ(vertices[1]->x, c.result == 1 ? 3 : 0);
    seClearSelectedVertices(true);
    scResetScatterModule();
  }
  gmToleranceZ = kept;
}

TEST_F(EditToolsTest, EveryMouseDragTestsTheLockWhateverTheNumberSelected) {
  activeSet(SCATTER_KIND_3D, {{0, 0, 1}, {1, 0, 2}});
  tnSetCurrentTool(kToolSelectScatterPoints3D);
  scGetScatterLocked(SCATTER_KIND_3D) = true;
  select({0, 1});
  EXPECT_EQ(ewDragVertices(0, nullptr, kToolSelectScatterPoints3D), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The vertices must be unlocked before moving them.");
  EXPECT_EQ(vertices[1]->x, 1);
}

TEST_F(EditToolsTest, ADraggedVertexShowsItsPlaceLiveAndATinVertexItsElevationAsValue) {
  usePlanViewOnePixelPerUnit();
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  drTrackInput move, up;
  move.x = 3, move.y = 4;
  up.kind = kTrackLeftUp;
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{move, up}); });
  tnSetLockAllVertices(0);
  scGetScatterLocked(SCATTER_KIND_3D) = false;
  std::map<int, int> live;
  ewSetXYZFBarLiveHost([&live](int field, int value) { live[field] = value; });
  const struct {
    int kind;
    bool valueShown;
  } cases[] = {{kToolSelectVertices, true}, {kToolSelectScatterPoints3D, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    vertices.clear();
    live.clear();
    if (c.kind == kToolSelectVertices)
      activeTin({{0, 0, 5}, {20, 20, 1}});
    else
      activeSet(SCATTER_KIND_3D, {{0, 0, 5}, {20, 20, 1}});
    vertices[0]->scalarValue = 9;  // a value that is not the elevation
    tnSetCurrentTool(c.kind);
    select({0});
    setProjectModifiedFlags(PM_ALL, 0);
    EXPECT_EQ(ewDragVertices(0, nullptr, c.kind), 0);
    EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "a dragged vertex is saved";
    EXPECT_EQ(live[0], static_cast<int>(vertices[0]->x));
    EXPECT_EQ(live[1], static_cast<int>(vertices[0]->y));
    EXPECT_EQ(live[2], 5);
    EXPECT_EQ(live.count(3) == 1, c.valueShown);
    if (c.valueShown) {
      EXPECT_EQ(live[3], 5) << "the value follows the elevation";
    }
    EXPECT_EQ(vertices[0]->x, 3) << "the vertex went under the cursor";
    seUnselectAll(true);
  }
  ewSetXYZFBarLiveHost(nullptr);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// A dragged TIN vertex stays behind while the cursor is past the opposite edge of one of its
// triangles, and follows again when the cursor comes back.
TEST_F(EditToolsTest, ADraggedTinVertexStopsBeforeFoldingItsTriangle) {
  usePlanViewOnePixelPerUnit();  // screen (x, y) is world (x, -y)
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  tnSetLockAllVertices(0);
  auto at = [](int x, int y) {
    drTrackInput input;
    input.x = x, input.y = y;
    return input;
  };
  drTrackInput up;
  up.kind = kTrackLeftUp;
  const struct {
    std::deque<drTrackInput> script;
    double x, y;  // where the vertex ends
  } cases[] = {
      {{at(5, 5), up}, 5, -5},
      {{at(5, 5), at(15, 15), up}, 5, -5},  // past the edge from (0, -20) to (20, 0)
      {{at(5, 5), at(15, 15), at(2, 3), up}, 2, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script.size());
    vertices.clear();
    tinrec* tin = activeTin({{0, 0, 0}, {0, -20, 0}, {20, 0, 0}});
    addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
    tnSetCurrentTool(kToolSelectVertices);
    select({0});
    drSetTrackWindowFactory([&c](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(c.script); });
    EXPECT_EQ(ewDragVertices(0, nullptr, kToolSelectVertices), 0);
    EXPECT_EQ(vertices[0]->x, c.x);
    EXPECT_EQ(vertices[0]->y, c.y);
    EXPECT_FALSE(ewiMoveFoldsTriangles(*vertices[0], 5, -5));
    EXPECT_TRUE(ewiMoveFoldsTriangles(*vertices[0], 10, -10)) << "on the opposite edge the area is zero";
    seUnselectAll(true);
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// Looking straight down, a view turned about the vertical is no plan view, yet there is no elevation
// under the cursor to take: the vertex follows the cursor across the plane at its own elevation.
TEST_F(EditToolsTest, ADragInAViewTurnedWhileLookingStraightDownMovesTheVertexUnderTheCursor) {
  usePlanViewOnePixelPerUnit();
  maSetViewAngles(30, 90);
  ASSERT_EQ(maGetViewMode(), kViewOblique);
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  drTrackInput move, up;
  move.x = 7, move.y = 4;
  up.kind = kTrackLeftUp;
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{move, up}); });
  tnSetLockAllVertices(0);
  scGetScatterLocked(SCATTER_KIND_3D) = false;
  for (int kind : {kToolSelectVertices, kToolSelectScatterPoints3D}) {
    SCOPED_TRACE(kind);
    vertices.clear();
    if (kind == kToolSelectVertices)
      activeTin({{0, 0, 5}, {40, 40, 1}});
    else
      activeSet(SCATTER_KIND_3D, {{0, 0, 5}, {40, 40, 1}});
    tnSetCurrentTool(kind);
    select({0});
    EXPECT_EQ(ewDragVertices(0, nullptr, kind), 0);
    double sx = 0, sy = 0;
    maWorldToScreen({vertices[0]->x, vertices[0]->y, vertices[0]->z}, &sx, &sy);
    EXPECT_NEAR(sx, 7, 1e-6);
    EXPECT_NEAR(sy, 4, 1e-6);
    EXPECT_EQ(vertices[0]->z, 5) << "the elevation stays";
    seUnselectAll(true);
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(EditToolsTest, ATriangleIsMadeCounterClockwiseUnlessFlatOrOverlapping) {
  tinrec* tin = activeTin({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {1, 1, 0}, {3, 3, 0}});
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_FALSE(etAddTriangleFromVertices(*tin, vertices[0], vertices[1], vertices[2]));
  EXPECT_EQ(ui.messages.back().text, "error: triangle would have zero area");
  EXPECT_EQ(tin->triangles.count, 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0) << "a refused triangle changes nothing";

  ASSERT_TRUE(etAddTriangleFromVertices(*tin, vertices[0], vertices[3], vertices[1]));  // clockwise
  EXPECT_GT(trSignedArea2(*tin->triangles.head), 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2) << "the new triangle is asked about before it is lost";
  setProjectModifiedFlags(PM_ALL, 0);

  // The triangle in the way is highlighted: one filled facet drawn.
  dpSetDrawingCallbacks(&recordingCallbacks());
  recordedCalls().clear();
  EXPECT_FALSE(etAddTriangleFromVertices(*tin, vertices[0], vertices[1], vertices[4]));
  dpSetDrawingCallbacks(nullptr);
  EXPECT_EQ(ui.messages.back().text, "error: overlapping triangles");
  EXPECT_EQ(tin->triangles.count, 1);
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);
  EXPECT_EQ(std::count_if(recordedCalls().begin(), recordedCalls().end(),
                          [](const std::string& call) { return call.rfind("facet 3", 0) == 0; }),
            1);
}

// Two triangles of a square share the diagonal from (100, 0) to (0, 100); one pixel is one unit.
TEST_F(EditToolsTest, SwapEdgesTurnsTheDiagonalWithinEightPixelsAndBeepsElsewhere) {
  usePlanViewOnePixelPerUnit();
  const struct {
    const char* name;
    int x, y;
    bool swapped;
  } cases[] = {
      {"on the diagonal", 50, 50, true},
      {"8.49 pixels away rounds to 8", 44, 44, true},
      {"9.9 pixels away", 43, 43, false},
      {"nearest a hull edge", 50, 3, false},
      {"outside the TIN", 150, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tinrec* tin = activeTin({{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}});
    addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
    addTriangle(tin->triangles, vertices[1], vertices[3], vertices[2]);
    ui.beeps = 0;
    setProjectModifiedFlags(PM_ALL, 0);
    EXPECT_EQ(etSwapEdgeAtPoint(c.x, -c.y), c.swapped);
    EXPECT_EQ(ui.beeps, c.swapped ? 0 : 1);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA), c.swapped ? 2 : 0) << "only a swap is a change to save";
    EXPECT_EQ(trTriangleWithEdge(vertices[0], vertices[3]) != nullptr, c.swapped);
    EXPECT_EQ(tin->triangles.count, 2);
  }
}

TEST_F(EditToolsTest, OnlyAVertexWithTrianglesHasTheTriangleListsRebuilt) {
  tinrec* tin = activeTin({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {5, 5, 0}});
  ASSERT_TRUE(etAddTriangleFromVertices(*tin, vertices[0], vertices[1], vertices[2]));
  tin->rebuildFlags = 0;
  ewiRedrawVertexTriangles(*vertices[3], *tin);
  EXPECT_EQ(tin->rebuildFlags, 0u) << "a lone vertex has no triangles to draw";
  ewiRedrawVertexTriangles(*vertices[0], *tin);
  EXPECT_EQ(tin->rebuildFlags, unsigned{TIN_REBUILD_TRIANGLES | TIN_REBUILD_FACES});
}

// Under the select tool and under the create tool (a point just made is selected).
TEST_F(EditToolsTest, DeleteRemovesTheSelectedScatterPointsWithTheirValues) {
  for (const int tool : {kToolSelectScatterPoints2D, kToolCreateScatterPoints2D}) {
    SCOPED_TRACE(tool);
    scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values = {{1, 2, 3}};
    steps.times = {0};
    steps.minima = {1};
    steps.maxima = {3};
    scNewScatterDataSet(*set, steps);
    tnSetCurrentTool(tool);
    EXPECT_FALSE(seCanDeleteSelection());
    select({1});
    ASSERT_TRUE(seCanDeleteSelection());
    gnDeleteSelection();
    EXPECT_EQ(set->points.count, 2);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    set->points.scalars.head()->GetScalarValues(0, values, flags);
    EXPECT_EQ(values, (std::vector<float>{1, 3}));
    EXPECT_TRUE(seSelectedVertices().empty());
    vertices.clear();
    scResetScatterModule();
  }
}

// Every point of the active set selected: the set itself goes, and the next set becomes active.
TEST_F(EditToolsTest, DeletingEveryPointOfASetDeletesTheSet) {
  scatterrec* kept = activeSet(SCATTER_KIND_2D, {{5, 5, 0}});
  vertices.clear();
  scatterrec* emptied = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}});
  scatterlisttype& list = scGetScatterList(SCATTER_KIND_2D);
  scSetActiveScatterSet(list, emptied);
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  select({0, 1});
  gnDeleteSelection();
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.head, kept);
  EXPECT_EQ(list.active, kept);
  EXPECT_TRUE(seSelectedVertices().empty());
  vertices.clear();
  scResetScatterModule();
}

// TIN vertices and scatter points share one selection (it survives a view tool between them):
// Delete takes only those of the object its tool works on, and the others stay. The contour labels
// placed on the TIN go only with its vertices.
TEST_F(EditToolsTest, DeleteTakesOnlyTheVerticesOfItsToolsObject) {
  struct Case {
    int tool;
    int tinVerticesLeft, scatterPointsLeft;
    std::vector<double> scatterXLeft;
    bool tinLabelsKept;
  };
  const Case cases[] = {
      {kToolSelectScatterPoints2D, 3, 2, {0, 1}, true},
      {kToolSelectVertices, 2, 3, {0, 1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    tinrec* tin = activeTin({{10, 10, 0}, {11, 10, 0}, {10, 11, 0}});
    vrNumberVertices(tin->vertices);
    tnContourLabelSink(*tin);
    scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
    tnSetCurrentTool(c.tool);
    select({0, 5});  // the TIN's first vertex and the set's last point
    gnDeleteSelection();
    EXPECT_EQ(tin->contourLabels != nullptr, c.tinLabelsKept);
    EXPECT_EQ(tin->vertices.count, c.tinVerticesLeft);
    ASSERT_EQ(set->points.count, c.scatterPointsLeft);
    std::vector<double> xs;
    for (const vertexrec* v = set->points.head; v; v = v->next) xs.push_back(v->x);
    EXPECT_EQ(xs, c.scatterXLeft);
    EXPECT_TRUE(seSelectedVertices().empty());
    vertices.clear();
    scResetScatterModule();
  }
}

TEST_F(EditToolsTest, ATypedValueGoesToTheSelectedScatterPointsAndATinVertexRefusesIt) {
  activeTin({{0, 0, 1}});
  tnSetCurrentTool(kToolSelectVertices);
  select({0});
  EXPECT_NE(ewApplyTypedValue(kToolSelectVertices, 5.0f, 1.0f), 0);
  seClearSelectedVertices(true);
  vertices.clear();

  scatterrec* set = activeSet(SCATTER_KIND_2D, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}});
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3}};
  steps.times = {0};
  steps.minima = {1};
  steps.maxima = {3};
  set->points.scalars.SetActive(scNewScatterDataSet(*set, steps));
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  select({0, 2});
  const DataSetItemServices saved = fnGetDataSetItemServices();
  std::vector<int> refreshed;
  DataSetItemServices recording;
  recording.refreshActive = [&refreshed](bool, int kind) { refreshed.push_back(kind); };
  fnSetDataSetItemServices(recording);
  EXPECT_EQ(ewApplyTypedValue(kToolSelectScatterPoints2D, 9.0f, 1.0f), 0);
  fnSetDataSetItemServices(saved);
  EXPECT_EQ(refreshed, std::vector<int>{MK_SCAT2D}) << "the set is refreshed from its active dataset";
  std::vector<float> values;
  std::vector<unsigned char> flags;
  set->points.scalars.head()->GetScalarValues(0, values, flags);
  EXPECT_EQ(values, (std::vector<float>{9, 2, 9}));
  EXPECT_EQ(vertices[2]->z, 9) << "a 2D point's z is its value";
  EXPECT_EQ(set->points.scalars.head()->GetTimestepMax(0), 9);
}

// Under the select tool and under the create tool (a vertex just made is selected).
TEST_F(EditToolsTest, DeleteRemovesSelectedTinVerticesWithTheirTriangles) {
  for (const int tool : {kToolSelectVertices, kToolCreateVertices}) {
    SCOPED_TRACE(tool);
    tinrec* tin = activeTin({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    addTriangle(tin->triangles, vertices[0], vertices[1], vertices[2]);
    addTriangle(tin->triangles, vertices[1], vertices[3], vertices[2]);
    tinrec* other = tnNewTin(false, nullptr, "other");
    tnContourLabelSink(*other);
    tnSetCurrentTool(tool);
    EXPECT_FALSE(seCanDeleteSelection());
    select({0});
    ASSERT_TRUE(seCanDeleteSelection());
    gnDeleteSelection();
    EXPECT_EQ(tin->vertices.count, 3);
    EXPECT_EQ(tin->triangles.count, 1);
    EXPECT_EQ(tin->vertices.head->id, 1) << "the rest are numbered again";
    EXPECT_EQ(other->contourLabels, nullptr) << "every TIN's placed labels are let go";
    EXPECT_TRUE(seSelectedVertices().empty());
    EXPECT_EQ(ui.beeps, 0);
  }
}

TEST_F(EditToolsTest, DeletingTinVerticesAsksBeforeTheDataSetsGo) {
  tinrec* tin = activeTin({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  for (int i = 0; i < 2; ++i) tin->vertices.scalars.Append(std::make_unique<functionrec>());
  tin->vertices.dataSetsCurrent = true;
  const bool confirm = prefsrec().general.confirmDeletions;
  prefsrec().general.confirmDeletions = false;
  tnSetCurrentTool(kToolSelectVertices);
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ui.messages.clear();
    select({0});
    ui.queueAnswer(answer);
    gnDeleteSelection();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Deleting a vertex will delete all data sets.");
    EXPECT_EQ(tin->vertices.count, answer == IDOK ? 2 : 3);
    EXPECT_TRUE(seSelectedVertices().empty());
  }
  EXPECT_EQ(tin->vertices.scalars.count(), 0) << "the datasets went with the vertex";
  prefsrec().general.confirmDeletions = confirm;
}

// Triangles picked in one TIN stay selected when another becomes active; Delete must not take them
// out of the active TIN's list.
TEST_F(EditToolsTest, DeleteTakesOnlyTheActiveTinsSelectedTriangles) {
  tinrec* first = activeTin({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  tintrianglerec* elsewhere = addTriangle(first->triangles, vertices[0], vertices[1], vertices[2]);
  seInsertTriangleIntoSelectedTriangles(elsewhere, SE_NO_DRAW);
  tinrec* second = activeTin({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {6, 1, 0}});
  tintrianglerec* gone = addTriangle(second->triangles, vertices[0], vertices[1], vertices[2]);
  addTriangle(second->triangles, vertices[1], vertices[3], vertices[2]);
  seInsertTriangleIntoSelectedTriangles(gone, SE_NO_DRAW);
  const bool confirm = prefsrec().general.confirmDeletions;
  prefsrec().general.confirmDeletions = false;
  tnSetCurrentTool(kToolSelectTriangles);
  gnDeleteSelection();
  prefsrec().general.confirmDeletions = confirm;
  EXPECT_EQ(second->triangles.count, 1);
  ASSERT_EQ(first->triangles.count, 1);
  EXPECT_EQ(first->triangles.head, elsewhere);
  EXPECT_EQ(vertices[0]->triangleLinks, nullptr) << "the deleted triangle left its corners";
}

// Twice the signed plan area of each triangle, and whether a vertex of the TIN lies strictly inside one.
double totalArea(const tinrec& tin, bool& allCounterClockwise, bool& vertexInside) {
  double total = 0;
  allCounterClockwise = true, vertexInside = false;
  for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    const vertexrec &a = *t->corner[0], &b = *t->corner[1], &c = *t->corner[2];
    auto cross = [](const vertexrec& p, const vertexrec& q, const vertexrec& r) {
      return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    };
    const double area = cross(a, b, c) / 2;
    allCounterClockwise = allCounterClockwise && area > 0;
    total += area;
    for (const vertexrec* v = tin.vertices.head; v; v = v->next)
      if (cross(a, b, *v) > 1e-9 && cross(b, c, *v) > 1e-9 && cross(c, a, *v) > 1e-9) vertexInside = true;
  }
  return total;
}

TEST_F(EditToolsTest, DeletingWithRetriangulationFillsTheHoleWithoutOverlaps) {
  struct Case {
    const char* name;
    std::vector<Point3d> ring;  // counter-clockwise around the deleted vertex at the origin
    bool closed;
    double area;  // of what the triangles must cover afterwards
  };
  const Case cases[] = {
      // A non-convex ring: the corner at (0.5, 0.5) may not be cut.
      {"interior", {{2, 0, 0}, {0.5, 0.5, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}}, true, 7},
      // A hull vertex whose fan turns through more than 180 degrees: the first corner's triangle
      // would hold (0, -1) and overlap the triangles made after it.
      {"hull", {{3, -2, 0}, {0, 3, 0}, {-3, -2, 0}, {0, -1, 0}, {1, -3, 0}}, false, -1},
  };
  prefsrec().tins.retriangulateWhenDeleting = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tinrec* tin = tnNewTin(false, nullptr, c.name);
    tnSetActiveTin(tin);
    std::vector<vertexrec*> ring;
    vertexrec* centre = addVertices(*tin, {{0, 0, 0}}).front();
    for (const Point3d& p : c.ring) ring.push_back(addVertices(*tin, {p}).front());
    const size_t fans = c.closed ? ring.size() : ring.size() - 1;
    for (size_t i = 0; i < fans; ++i) addTriangle(tin->triangles, centre, ring[i], ring[(i + 1) % ring.size()]);
    seInsertVertexIntoSelectedVertices(centre, SE_NO_DRAW);
    EXPECT_TRUE(etDeleteSelectedVertices(*tin, true));
    bool counterClockwise = false, vertexInside = true;
    const double area = totalArea(*tin, counterClockwise, vertexInside);
    EXPECT_TRUE(counterClockwise);
    EXPECT_FALSE(vertexInside) << "no triangle overlaps another ring vertex";
    if (c.area > 0) {
      EXPECT_DOUBLE_EQ(area, c.area) << "no hole is left";
    }
    EXPECT_GE(tin->triangles.count, 2);
    expectLinksExact(*tin);
  }
  prefsrec().tins.retriangulateWhenDeleting = false;
}

TEST_F(EditToolsTest, EscapeStopsTheRetriangulatingDeleteBeforeTheNextVertex) {
  prefsrec().tins.retriangulateWhenDeleting = true;
  tinrec* tin = activeTin({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0}});
  addTriangle(tin->triangles, vertices[0], vertices[1], vertices[3]);
  addTriangle(tin->triangles, vertices[1], vertices[2], vertices[3]);
  addTriangle(tin->triangles, vertices[2], vertices[0], vertices[3]);
  select({3});
  ui.escapeHeld = true;
  EXPECT_TRUE(etDeleteSelectedVertices(*tin, true));
  EXPECT_EQ(tin->vertices.count, 4) << "nothing deleted";
  EXPECT_TRUE(seSelectedVertices().empty());
  ui.escapeHeld = false;
  select({3});
  EXPECT_TRUE(etDeleteSelectedVertices(*tin, true));
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->triangles.count, 1);
  prefsrec().tins.retriangulateWhenDeleting = false;
}

TEST_F(EditToolsTest, DuplicateVerticesAreRemovedOrSelectedAndBadTinsRefused) {
  gnDuplicateOptions() = {0.01, 1};  // remove
  tinrec* tin = activeTin({{0, 0, 1}, {5, 5, 2}, {0.005, 0, 3}, {5, 5.02, 4}, {5.001, 5, 9}});
  EXPECT_EQ(etHashAndRemoveVerts(tin->vertices, true), 2) << "z is not compared in 2D";
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->vertices.tail->y, 5.02) << "the first of each group stays";

  gnDuplicateOptions() = {0.01, 0};  // select
  vertexrec* again = addVertices(*tin, {{0, 0.001, 0}}).front();
  EXPECT_EQ(etHashAndRemoveVerts(tin->vertices, true), 1);
  EXPECT_EQ(seSelectedVertices(), std::vector<vertexrec*>{again});

  struct Refusal {
    std::initializer_list<Point3d> points;
    bool triangle;
    const char* message;
  };
  const Refusal refusals[] = {{{}, false, "No vertices to check."},
                              {{{0, 0, 0}}, false, "There is only one vertex in list."},
                              {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true, "Remove triangles first."}};
  for (const Refusal& r : refusals) {
    tinrec* refused = tnNewTin(false, nullptr, "r");
    const std::vector<vertexrec*> v = addVertices(*refused, r.points);
    if (r.triangle) addTriangle(refused->triangles, v[0], v[1], v[2]);
    ui.messages.clear();
    EXPECT_FALSE(etiCheckDuplicateVertices(*refused, true));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, r.message);
  }
}

// The tolerance the user typed is the one compared, whatever the extent of the vertices: 0.0001 (the
// hash tables' own starting tolerance) once stood for a tolerance scaled to the extent.
TEST_F(EditToolsTest, TheDuplicateSearchUsesTheTypedToleranceAsItIs) {
  const struct {
    const char* name;
    double extent;  // of the vertices in x
    double gap;     // between the last vertex and the first
    int duplicates;
  } cases[] = {
      {"small extent, within", 100, 0.00005, 1},
      {"large extent, beyond", 100000, 0.001, 0},
      {"large extent, within", 100000, 0.00005, 1},
  };
  gnDuplicateOptions() = {0.0001, 0};  // select
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tinrec* tin = activeTin({{0, 0, 0}, {c.extent, c.extent, 0}, {c.gap, 0, 0}});
    EXPECT_EQ(etHashAndRemoveVerts(tin->vertices, true), c.duplicates);
    seUnselectAll(true);
  }
}

// The warning says the datasets go when duplicates are removed: a search that finds none, or only
// selects them, keeps every dataset; Cancel changes nothing.
TEST_F(EditToolsTest, TheDuplicateSearchDropsTheDataSetsOnlyWhenItRemovesVertices) {
  etSetDuplicateOptionsDialog([] { return true; });
  const struct {
    const char* name;
    double secondX;
    int action;
    int answer;
    int vertexCount;
    bool dataSetsKept;
  } cases[] = {
      {"cancelled", 0.001, 1, IDCANCEL, 2, true},
      {"none found", 5.0, 1, IDOK, 2, true},
      {"selected", 0.001, 0, IDOK, 2, true},
      {"removed", 0.001, 1, IDOK, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gnDuplicateOptions() = {0.01, c.action};
    tinrec* tin = activeTin({{0, 0, 1}, {c.secondX, 0, 2}});
    functionrec* kept = nullptr;
    for (int i = 0; i < 2; ++i) {
      kept = tin->vertices.scalars.Append(std::make_unique<functionrec>());
      kept->SetName("values " + std::to_string(i));
    }
    tin->vertices.dataSetsCurrent = true;
    ui.messages.clear();
    ui.queueAnswer(c.answer);
    etFindDuplicateVertices();
    EXPECT_EQ(tin->vertices.count, c.vertexCount);
    bool found = false;
    for (const functionrec* f = tin->vertices.scalars.head(); f; f = f->next.get()) found = found || f == kept;
    EXPECT_EQ(found, c.dataSetsKept);
    seUnselectAll(true);
  }
  etSetDuplicateOptionsDialog(nullptr);
}

// A search that leaves every vertex where it was leaves the shown concentration, which an activation in
// the explorer made the TIN's second active dataset, with its values.
TEST_F(EditToolsTest, ADuplicateSearchThatRemovesNothingKeepsTheShownConcentration) {
  etSetDuplicateOptionsDialog([] { return true; });
  const struct {
    const char* name;
    double secondX;
    int action;
  } cases[] = {
      {"none found", 5.0, 1},
      {"selected", 0.001, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gnDuplicateOptions() = {0.01, c.action};
    vertices.clear();
    tinrec* tin = activeTin({{0, 0, 1}, {c.secondX, 0, 2}});
    vrBuildVertexElevationFunction(tin->vertices, nullptr);
    for (vertexrec* v : vertices) v->scalarValue = 0.5f;
    functionrec* concentration = vrBuildFuncFromScalars(tin->vertices, "concentration", 0, nullptr);
    ASSERT_NE(concentration, nullptr);
    tin->vertices.scalars.SetActive(concentration);
    tin->vertices.scalars.setSecondActive(concentration);
    ui.queueAnswer(IDOK);
    etFindDuplicateVertices();
    ASSERT_EQ(tin->vertices.count, 2);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(concentration->GetScalarValues(concentration->GetCurrentTimestep(), values, flags));
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(concentration->GetName(), "concentration");
    seUnselectAll(true);
    tnResetTinModule();
  }
  etSetDuplicateOptionsDialog(nullptr);
}

}  // namespace
