// The grid tools' rows, the 3D cell under the cursor and the grid node drag's neighbour box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/GridIdSearch.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/GridNodeDragging.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridInterfaceMoves.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/GridQueries.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

class GridRowPickingTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
  }
  void TearDown() override {
    ewSetGridNodeWriteBack(nullptr);
    seUnselectAll(true);
    GridFixture::TearDown();
  }
  static bool selected(const gridcellrec* cell) { return cell->gridFlags & GRID_CELL_SELECTED; }
  static Point3d at2D(const gridnoderec* node) {
    Point3d p;
    geGet2DNodeLocation(&p, node->id());
    return p;
  }
};

TEST_F(GridRowPickingTest, SelectIReversesEachCellOfTheRow) {
  build2D(3, 4);
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  ASSERT_GE(nj, 3);
  gridcellrec* first = geGet2DCell(2, 1);
  seToggle2DGridCell(static_cast<int>(geGet2DCell(2, 2)->id()), true);
  seToggle2DGridCell(static_cast<int>(geGet2DCell(2, 3)->id()), true);
  seToggle2DGridRow(*first);
  for (int j = 1; j <= nj; ++j) EXPECT_EQ(selected(geGet2DCell(2, j)), j != 2 && j != 3) << "j = " << j;
  EXPECT_FALSE(selected(geGet2DCell(1, 1))) << "other rows stay";
}

// The box holds the centres of two cells of one row, so a row toggled per centre would end as it
// began; a hidden inactive cell of the row is passed over.
TEST_F(GridRowPickingTest, ABoxTogglesEachRowItTouchesOnceAndPassesOverHiddenInactiveCells) {
  build2D(3, 4);
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  ASSERT_GE(nj, 3);
  gridcellrec* inactive = geGet2DCell(2, 2);
  ge2DGrid().SetCellActive(static_cast<int>(inactive->id()), false);
  gd2DGridDisp.inactiveCell.SetOn(0);
  Point3d first, second;
  geGet2DCellCentroid(&first, static_cast<int>(geGet2DCell(2, 1)->id()));
  geGet2DCellCentroid(&second, static_cast<int>(inactive->id()));
  const IntPoint2d a = seiScreenPoint(first), b = seiScreenPoint(second);
  const IntPoint2d press{std::min(a.x, b.x) - 3, std::min(a.y, b.y) - 3};
  drTrackInput leave, end, up;
  leave.x = press.x + 6, leave.y = press.y + 6, leave.buttons = kTrackLeftButton;
  end.x = std::max(a.x, b.x) + 3, end.y = std::max(a.y, b.y) + 3, end.buttons = kTrackLeftButton;
  up.kind = kTrackLeftUp, up.x = end.x, up.y = end.y;
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{leave, end, up}); });
  tnSetCurrentTool(kToolSelect2DGridI);
  MouseToolEvent left;
  left.button = 1;
  edDispatchToolEvent(left, 0, press.x, press.y);
  inReleaseDragWindow();
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
  gd2DGridDisp.SetDefaults();
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j)
      EXPECT_EQ(selected(geGet2DCell(i, j)), i == 2 && j != 2) << "i = " << i << ", j = " << j;
}

// A plain click with "Select i", "Select j" or "Select k" takes the row, column or layer through the
// cell; a Shift or Control click on that selected cell takes the whole of it off again, not one cell.
TEST_F(GridRowPickingTest, AModifierClickOnASelected3DLineUnselectsTheWholeLine) {
  build3D(3, 3, 2);
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  const IntPoint2d click = seiScreenPoint({15, 15, 0});
  drTrackInput up;
  up.kind = kTrackLeftUp, up.x = click.x, up.y = click.y;
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{up}); });
  const struct {
    int tool;
    int cells;  // on the line through one cell of a 3 x 3 x 2 grid
    bool shift;
  } cases[] = {{kToolSelect3DGridI, 6, true}, {kToolSelect3DGridJ, 6, false}, {kToolSelect3DGridK, 9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    tnSetCurrentTool(c.tool);
    MouseToolEvent event;
    event.button = 1;
    edDispatchToolEvent(event, 0, click.x, click.y);
    inReleaseDragWindow();
    EXPECT_EQ(seCountSelectedGridCells(), c.cells);
    (c.shift ? event.shift : event.control) = 1;
    edDispatchToolEvent(event, 0, click.x, click.y);
    inReleaseDragWindow();
    EXPECT_EQ(seCountSelectedGridCells(), 0);
    seClearSelectedGridCells(false);
  }
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// A rubber line from the centre of cell (2, 1) to that of the selected (2, 2) crosses both: the cell
// tool toggles each, the row tool their one row once (twice would undo it), the column tool each
// of their columns.
TEST_F(GridRowPickingTest, ARubberLineTogglesEachCrossedCellRowOrColumnOnce) {
  build2D(4, 3);
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  ASSERT_GE(nj, 4);
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  const struct {
    const char* tool;
    void (*select)(int, int);
    bool (*expected)(int i, int j);
  } cases[] = {
      {"cells", seLineSelect2DGridCells, [](int i, int j) { return i == 2 && j == 1; }},
      {"rows", seLineSelect2DGridRows, [](int i, int j) { return i == 2 && j != 2; }},
      {"columns", seLineSelect2DGridColumns, [](int i, int j) { return j <= 2 && !(i == 2 && j == 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    seToggle2DGridCell(static_cast<int>(geGet2DCell(2, 2)->id()), true);
    Point3d first, last;
    geGet2DCellCentroid(&first, static_cast<int>(geGet2DCell(2, 1)->id()));
    geGet2DCellCentroid(&last, static_cast<int>(geGet2DCell(2, 2)->id()));
    const IntPoint2d from = seiScreenPoint(first), to = seiScreenPoint(last);
    drSetTrackWindowFactory([&](drDrawingRecord*) { return scriptedLeftDrag(from, to); });
    c.select(from.x, from.y);
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) EXPECT_EQ(selected(geGet2DCell(i, j)), c.expected(i, j)) << i << ", " << j;
    seClearSelected2DGridCells();
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(GridRowPickingTest, TheCellUnderTheCursorIsTheOneWhoseFacingHullFaceHoldsIt) {
  build3D(2, 2, 2);
  const IntPoint2d click = seiScreenPoint({5, 5, 0});
  gridcellrec* cell = nullptr;
  ASSERT_TRUE(seFind3DGridCellUnderCursor(click.x, click.y, &cell));
  Point3d centre;
  geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
  EXPECT_DOUBLE_EQ(centre.x, 5);
  EXPECT_DOUBLE_EQ(centre.y, 5);
  EXPECT_DOUBLE_EQ(centre.z, 15) << "the top layer: the lower cell's top face is inside the grid";
  const gridcellrec* top = cell;
  const IntPoint2d outside = seiScreenPoint({30, 30, 0});
  EXPECT_FALSE(seFind3DGridCellUnderCursor(outside.x, outside.y, &cell));

  // The pick ray meets the top interface first; the row and column interfaces are seen edge-on.
  gridcellrec* byRay = nullptr;
  int axis = -1;
  double coordinate = 0;
  Point3d hit;
  ASSERT_TRUE(seFind3DGridCellByRay(click.x, click.y, &byRay, &axis, &coordinate, &hit));
  EXPECT_EQ(byRay, top);
  EXPECT_EQ(axis, 2);
  EXPECT_DOUBLE_EQ(hit.z, 20);
  gridnoderec* node = nullptr;
  const IntPoint2d corner = seiScreenPoint({10, 10, 20});
  ASSERT_TRUE(seFind3DGridNode(corner.x + 3, corner.y, &node));
  Point3d at;
  geGet3DNodeLocation(&at, node->id());
  EXPECT_DOUBLE_EQ(at.z, 20) << "a corner on the top interface, not the one below it";
  // The pick radius beside the grid: a corner 12 pixels away is found, one 13 pixels away is not.
  const IntPoint2d outer = seiScreenPoint({20, 10, 20});
  for (const auto& [offset, found] : {std::pair{12, true}, {13, false}})
    EXPECT_EQ(seFind3DGridNode(outer.x + offset, outer.y, &node), found) << offset << " pixels";
  // Beside the grid the ray meets nothing: the nearest cell's interface the viewer sees gives the
  // corner, not another node of the same column behind it.
  for (const double dip : {90.0, -90.0}) {
    maSetViewAngles(0, dip);
    const double seen = dip > 0 ? 20 : 0;
    const IntPoint2d edge = seiScreenPoint({20, 10, 20});
    ASSERT_TRUE(seFind3DGridNode(edge.x + 3, edge.y, &node)) << dip;
    geGet3DNodeLocation(&at, node->id());
    EXPECT_DOUBLE_EQ(at.x, 20) << dip;
    EXPECT_DOUBLE_EQ(at.z, seen) << "seen from dip " << dip;
  }
}

TEST_F(GridRowPickingTest, AGridNodeStopsShortOfItsNeighbours) {
  build2D(3, 3);
  gridnoderec* node = geGet2DNode(2, 2);
  const Point3d start = at2D(node);
  const Point3d next = at2D(geGet2DNode(3, 2)), previous = at2D(geGet2DNode(1, 2));
  // Along the axis of the i neighbours, up to (not onto) each of them.
  const bool alongX = next.x != start.x;
  auto moved = [&](double toward) {
    Point3d p = start;
    (alongX ? p.x : p.y) = toward;
    return p;
  };
  const double ahead = alongX ? next.x : next.y, behind = alongX ? previous.x : previous.y;
  const double from = alongX ? start.x : start.y, beyond = 2 * ahead - from;
  struct Case {
    double to;
    int refused;
  } cases[] = {{(ahead + from) / 2, 0}, {ahead, 1}, {beyond, 1}, {behind, 1}};
  for (const Case& c : cases) {
    const Point3d p = moved(c.to);
    EXPECT_EQ(ewiGridNodeMoveAllowed2D(p.x, p.y, p.z, *node), c.refused) << c.to;
  }
  gridnoderec* corner = geGet2DNode(1, 1);
  const Point3d outward = at2D(corner);
  EXPECT_EQ(ewiGridNodeMoveAllowed2D(outward.x - 5, outward.y - 5, 0, *corner) *
                ewiGridNodeMoveAllowed2D(outward.x + 5, outward.y + 5, 0, *corner),
            0)
      << "a boundary node moves freely on a side without neighbours";

  std::vector<Point3d> written;
  ewSetGridNodeWriteBack([&written](bool, int, const Point3d& p) { written.push_back(p); });
  seInsertGridNodeIntoSelecteds(node, 0, kGridModule2D);
  const Point3d across = moved(beyond);
  EXPECT_EQ(ewDragGridNode(0, 0, 0.0, &across, true), 0);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_DOUBLE_EQ(written[0].x, start.x) << "refused: the node keeps its place";
  EXPECT_DOUBLE_EQ(written[0].y, start.y);

  maSetViewAngles(0, 0);
  ge2DGrid().gridType = kCellCentred;
  EXPECT_EQ(ewDragGridNode(0, 0, 0.0, nullptr, true), 1);
  EXPECT_EQ(ui.messages.back().text, "You can only drag grid nodes for cell-centered grids in plan view.");
}

// Outside plan view a cell-centred 2D grid's node refuses a plain drag; Ctrl's free drag moves it
// in the view plane.
TEST_F(GridRowPickingTest, OnlyCtrlDragsACellCentred2DGridNodeOutsidePlanView) {
  build2D(3, 3);
  ge2DGrid().gridType = kCellCentred;
  gridnoderec* node = nullptr;
  for (gridnoderec* n : ge2DGrid().nodes) {
    const Point3d at = at2D(n);
    if (at.x == 10 && at.y == 10) node = n;
  }
  ASSERT_TRUE(node);
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  std::vector<Point3d> written;
  ewSetGridNodeWriteBack([&written](bool, int, const Point3d& at) { written.push_back(at); });
  const struct {
    int control;
    int result;
    bool refusedWithMessage;
  } cases[] = {{0, 1, true}, {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    usePlanViewOnePixelPerUnit();
    maSetViewAngles(0, 0);  // from the front
    const IntPoint2d cursor = seiScreenPoint({15, 10, 0});
    drTrackInput move, up;
    move.x = cursor.x, move.y = cursor.y;
    up.kind = kTrackLeftUp;
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{move, up}); });
    seUnselectAll(true);
    seInsertGridNodeIntoSelecteds(node, 0, kGridModule2D);
    written.clear();
    ui.messages.clear();
    EXPECT_EQ(ewDragGridNode(c.control, 0, 0.0, nullptr, true), c.result);
    const char* refusal = "You can only drag grid nodes for cell-centered grids in plan view.";
    EXPECT_EQ(!ui.messages.empty() && ui.messages.back().text == refusal, c.refusedWithMessage);
    if (c.refusedWithMessage) {
      EXPECT_TRUE(written.empty()) << "nothing moved";
    } else {
      ASSERT_EQ(written.size(), 1u);
      EXPECT_NEAR(written[0].x, 15, 0.5) << "the node follows the cursor across the view plane";
      EXPECT_NEAR(written[0].y, 10, 0.5);
    }
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(GridRowPickingTest, ATypedZOfAMeshCentredGridNodeIsItsValue) {
  build2D(2, 2);
  ge2DGrid().gridType = kMeshCentred;
  gridnoderec* node = geGet2DNode(2, 2);
  seInsertGridNodeIntoSelecteds(node, 0, kGridModule2D);
  const Point3d start = at2D(node);
  struct Case {
    Point3d typed;
    float value;
  } cases[] = {{{start.x, start.y, 7}, 7}, {{start.x + 1, start.y, 7}, 7}};  // x alone leaves the value
  for (const Case& c : cases) {
    EXPECT_EQ(ewDragGridNode(0, 0, 0.0, &c.typed, true), 0);
    EXPECT_EQ(node->scalar(), c.value) << c.typed.x;
    EXPECT_EQ(node->z(), c.value) << c.typed.x;
  }
}

// A 3D grid node taken up its vertical line moves the layer interface: the grid's elevation dataset
// follows at once and the project counts as modified; a refused place changes neither.
TEST_F(GridRowPickingTest, AMoved3DGridNodeRebuildsTheElevationsAndMarksTheProject) {
  build3D(1, 1, 2);
  gridrec& grid = ge3DGrid();
  ASSERT_EQ(grid.gridType, kCellCentred);
  geBuildGridElevations(false);
  ewSetGridNodeWriteBack(
      [](bool, int id, const Point3d& p) { geDrag3DGridNode(ge3DGrid().nodes[id - 1], p.x, p.y, p.z); });
  gridnoderec* middle = nullptr;
  for (gridnoderec* node : grid.nodes)
    if (geGetNodeLocation(node->id(), false).z == 10.0) middle = node;
  ASSERT_TRUE(middle);
  auto elevations = [&grid] {
    std::vector<float> values;
    std::vector<unsigned char> active;
    functionrec* elevation = grid.scalarData.GetActive(false);
    EXPECT_TRUE(elevation && elevation->GetScalarValues(0, values, active));
    return values;
  };
  auto centroids = [&grid] {
    std::vector<float> values;
    for (int id = 1; id <= grid.NumCells(); ++id) {
      Point3d c;
      geGet3DCellCentroid(&c, id);
      values.push_back(static_cast<float>(c.z));
    }
    return values;
  };
  struct {
    double z;
    bool moves;
  } cases[] = {{25.0, false}, {14.0, true}};  // beyond the top neighbour, then between its neighbours
  for (const auto& c : cases) {
    seUnselectAll(true);
    seInsertGridNodeIntoSelecteds(middle, 0, kGridModule3D);
    setProjectModifiedFlags(PM_ALL, 0);
    const std::vector<float> before = elevations();
    Point3d typed = geGetNodeLocation(middle->id(), false);
    typed.z = c.z;
    EXPECT_EQ(ewDragGridNode(0, 0, 0.0, &typed, false), 0);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.moves) << c.z;
    EXPECT_EQ(elevations() != before, c.moves) << c.z;
    EXPECT_EQ(elevations(), centroids()) << c.z;
  }
}

TEST_F(GridRowPickingTest, FindCellListsAndSelectsAWholeColumn) {
  // Ten cells along i, five along j, whichever world axis i runs along.
  build2D(10, 5);
  int counts[3];
  seGridIndexCounts(true, true, counts);
  if (counts[0] != 10) {
    daDelete2DGridData();
    build2D(5, 10);
    seGridIndexCounts(true, true, counts);
  }
  ASSERT_EQ(counts[0], 10);
  const std::vector<int> column = seGetGridIdsInRange(true, true, 0, 3, 1);
  ASSERT_EQ(column.size(), 10u);
  for (int id : column) EXPECT_EQ(ge2DGrid().cells[id - 1]->j(), 3);
  seSelectFoundGridIds(true, true, column);
  EXPECT_EQ(seCountSelected2DGridCells(), 10);

  seGridIndexCounts(true, false, counts);
  EXPECT_EQ(counts[0] * counts[1], 66) << "11 x 6 nodes";

  auto shortText = [](const std::string& text) { return text.size() <= 8; };
  EXPECT_EQ(seGridIdListText({4, 5}, shortText), "4,5");
  EXPECT_EQ(seGridIdListText({10, 20, 30, 40}, shortText), "10,20,...") << "cut after the last whole id";
}

// The MODFLOW tops and bottoms of the 3D cells, kept here for the grid's record access.
std::map<const gridcellrec*, mfcellrec> pickingCellRecords;
mfcellrec* pickingCellRecord(const gridcellrec* cell) {
  const auto found = pickingCellRecords.find(cell);
  return found == pickingCellRecords.end() ? nullptr : &found->second;
}

// Under true layers the grid's top is drawn at the cells' own tops (30), not at the flat top
// interface (20): the ray meets a cell there, seen from straight above or at a slant.
TEST_F(GridRowPickingTest, UnderTrueLayersTheRayMeetsTheCellsOwnTops) {
  build3D(2, 2, 2);
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  fdiSetModflowCellRecordAccess({pickingCellRecord, nullptr});
  pickingCellRecords.clear();
  for (const gridcellrec* c : ge3DGrid().cells) {
    mfcellrec& record = pickingCellRecords[c];
    record.bottom = 30.0 - 10.0 * c->k();
    record.top = record.bottom + 10.0;
  }
  maSetScreenTransform(10.0, -10.0, 500.0, 500.0);
  struct Case {
    double bearing, dip;
  };
  for (const Case& c : {Case{0, 90}, Case{0, 45}, Case{30, 40}}) {
    SCOPED_TRACE(testing::Message() << c.bearing << ", " << c.dip);
    maSetViewAngles(c.bearing, c.dip);
    const gridcellrec* expected = geGet3DCell(1, 1, 1);  // x 0..10, y 10..20
    const IntPoint2d click = seiScreenPoint({5, 15, 30});
    gridcellrec* cell = nullptr;
    int axis = -1;
    double coordinate = 0;
    Point3d hit;
    ASSERT_TRUE(seFind3DGridCellByRay(click.x, click.y, &cell, &axis, &coordinate, &hit));
    EXPECT_EQ(cell, expected);
    EXPECT_EQ(axis, 2);
    EXPECT_DOUBLE_EQ(hit.z, 30.0);
    EXPECT_NEAR(hit.x, 5.0, 0.5);
    EXPECT_NEAR(hit.y, 15.0, 0.5);
  }
}

// Under true layers an ortho column view draws the layers at the cells' own elevations: a click
// picks the layer drawn under it, not the one of the flat layer offsets.
TEST_F(GridRowPickingTest, AClickInATrueLayerSectionPicksTheLayerDrawnThere) {
  build3D(2, 2, 2);  // flat layers: 10..20 and 0..10
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  fdiSetModflowCellRecordAccess({pickingCellRecord, nullptr});
  pickingCellRecords.clear();
  for (const gridcellrec* c : ge3DGrid().cells) {
    mfcellrec& record = pickingCellRecords[c];
    record.bottom = 30.0 - 10.0 * c->k();
    record.top = record.bottom + 10.0;
  }
  // Row 1's layer 1 reaches down to 12: its layer line runs from 12 at the cell centre (y 15) to 16
  // at the node line shared with row 2 (y 10).
  pickingCellRecords[geGet3DCell(1, 1, 1)].bottom = pickingCellRecords[geGet3DCell(1, 1, 2)].top = 12.0;
  maSetScreenTransform(10.0, -10.0, 500.0, 500.0);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoColumn);
  orSetCurrentSlice(orCellIndexToSlice(1));
  orAlignViewToSlice();
  struct Case {
    Point3d at;
    int i, k;
  };
  const Case cases[] = {
      {{5, 11, 14}, 1, 2},  // below the drawn line, in layer 1 of the flat offsets
      {{5, 15, 25}, 1, 1},  // above the flat grid
      {{5, 5, 15}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.y << ", " << c.at.z);
    const IntPoint2d click = seiScreenPoint(c.at);
    gridcellrec* cell = nullptr;
    int axis = -1;
    double coordinate = 0;
    Point3d hit;
    ASSERT_TRUE(seFind3DGridCellByRay(click.x, click.y, &cell, &axis, &coordinate, &hit));
    EXPECT_EQ(cell->i(), c.i);
    EXPECT_EQ(cell->j(), 1);
    EXPECT_EQ(cell->k(), c.k);
  }
  orSetOrthoMode(0);
}

// Dragged outside plan view, a 3D grid node keeps to its own row, column or layer: the plane of the
// ortho slice, else the grid plane facing the view, always through the node itself.
TEST_F(GridRowPickingTest, A3DGridNodeIsDraggedInThePlaneOfItsSliceThroughIt) {
  build3D(2, 2, 2);
  const gridrec& grid = ge3DGrid();
  gridnoderec* node = nullptr;
  for (gridnoderec* n : grid.nodes) {
    const Point3d at = geGetNodeLocation(n->id(), false);
    if (at.x > 0 && at.y > 0 && at.z > 0 && at.x != at.y) node = n;
  }
  ASSERT_TRUE(node);
  const Point3d world = geGetNodeLocation(node->id(), false);
  const Point3d local = geWorldToGrid(grid, world.x, world.y, world.z);
  const double along[3] = {local.x, local.y, world.z};
  auto axisOf = [](int code) { return std::abs(code) - 1; };
  struct Case {
    int ortho, view;
    double bearing, dip;
    int direction;
  } cases[] = {
      {0, 0, 0, 0, 1},                              // front: the plane of constant y
      {0, 0, 90, 0, 0},                             // side: constant x
      {0, 0, 30, 40, 0},                            // oblique: the column plane
      {0, 0, 180, -90, 2},                          // from below: the horizontal plane
      {1, kOrthoLayer, 30, 40, axisOf(grid.kAxis)},  // ortho: the slice's axis, whatever the view
      {1, kOrthoRow, 0, 0, axisOf(grid.iAxis)},
      {1, kOrthoColumn, 90, 0, axisOf(grid.jAxis)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ortho " << c.ortho << " " << c.view << ", view " << c.bearing << "/" << c.dip);
    orSetOrthoMode(c.ortho);
    if (c.ortho) orSetViewDirection(c.view);
    maSetViewAngles(c.bearing, c.dip);
    int direction = -1;
    double coordinate = -1;
    ewGridNodeDragPlane(*node, direction, coordinate);
    EXPECT_EQ(direction, c.direction);
    EXPECT_DOUBLE_EQ(coordinate, along[c.direction]);
  }
  orSetOrthoMode(0);
}

// In a side view the middle node follows the cursor up and across its own column plane; the bar
// shows its place live, and the value too where a node's value is its elevation (mesh-centred).
TEST_F(GridRowPickingTest, ANodeDraggedInASideViewStaysInItsColumnPlaneAndShowsItsPlaceLive) {
  const struct {
    int type;
    bool valueShown;
  } cases[] = {{kCellCentred, false}, {kMeshCentred, true}};
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  std::map<int, int> live;
  ewSetXYZFBarLiveHost([&live](int field, int value) { live[field] = value; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    daDelete3DGridData(0);
    build3D(2, 2, 2);
    ge3DGrid().gridType = c.type;
    geBuildGridElevations(false);
    gridnoderec* middle = nullptr;
    for (gridnoderec* n : ge3DGrid().nodes) {
      const Point3d at = geGetNodeLocation(n->id(), false);
      if (at.x == 10 && at.y == 10 && at.z == 10) middle = n;
    }
    ASSERT_TRUE(middle);
    usePlanViewOnePixelPerUnit();
    maSetViewAngles(90, 0);
    const Point3d aim{10, 13, 12};
    const IntPoint2d cursor = seiScreenPoint(aim);
    drTrackInput move, up;
    move.x = cursor.x, move.y = cursor.y;
    up.kind = kTrackLeftUp;
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{move, up}); });
    std::vector<Point3d> written;
    ewSetGridNodeWriteBack([&written](bool, int, const Point3d& at) { written.push_back(at); });
    seUnselectAll(true);
    seInsertGridNodeIntoSelecteds(middle, 0, kGridModule3D);
    live.clear();
    int direction = -1;
    double coordinate = 0;
    ewGridNodeDragPlane(*middle, direction, coordinate);
    EXPECT_EQ(ewDragGridNode(0, direction, coordinate, nullptr, false), 0);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_DOUBLE_EQ(written[0].x, 10) << "the node stays in its column plane";
    EXPECT_NEAR(written[0].y, aim.y, 0.5);
    EXPECT_NEAR(written[0].z, aim.z, 0.5);
    EXPECT_EQ(live[2], static_cast<int>(written[0].z));
    EXPECT_EQ(live.count(3) == 1, c.valueShown);
    if (c.valueShown) {
      EXPECT_EQ(live[3], live[2]) << "the value follows the elevation";
    }
  }
  ewSetXYZFBarLiveHost(nullptr);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

}  // namespace
