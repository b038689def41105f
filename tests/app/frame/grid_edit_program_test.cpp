// Grid frame and grid editing in the running program: the frame's commands, Map -> 3D Grid with the
// frame, Merge Cells, Redistribute Layers, Cell Properties and the "Add i Boundary" tool.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <vector>

#include "RunningProgramFixture.h"
#include "app/grid/ui/CDlgCellProperties.h"
#include "app/grid/ui/CDlgCreateGrid.h"
#include "app/grid/ui/CDlgGridFrame.h"
#include "app/grid/ui/CDlgRedistributeLays.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "core/commands/UpdateRules.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr int kNewGridFrame = 37396, kMapTo2DGrid = 37397, kMapTo3DGrid = 37399, kFrameProperties = 38309, kFitToActiveCoverage = 38481;
constexpr int kMerge3DCells = 37211, kRedistributeLayers = 37733, kModflowCellProperties = 37475;
constexpr int kMt3dCellProperties = 37556, kModpathCellProperties = 37525;
constexpr int kSelect3DI = 34819, kAdd2DIBoundary = 34052;
// Bit of a cell's gridFlags that marks it selected. The tests set it directly instead of clicking
// cells, and leave the other bits as they are.
constexpr unsigned char kSelected = 0x04;

// Adds grid and coverage clean-up to the running program's fixture, with helpers that close
// dialogs, look up display lists, click in the graphics window and build a simple 3D grid.
class GridEditProgramTest : public RunningProgramFixture {
 protected:
  // Grids and coverages are held globally and would carry over into the next test. The order is
  // fixed: both grids go first, then the base class tears down, and the coverage list is freed
  // last.
  void TearDown() override {
    daDelete3DGridData(0);
    daDelete2DGridData();
    RunningProgramFixture::TearDown();
    CoverageBuilder::FreeCoverageList();
  }
  // Clicks the first visible button with exactly this text. If there is none the dialog is closed
  // all the same, so a wrong text cannot leave a modal dialog up and the test waiting.
  static void closeWith(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text && b->isVisible()) return b->click();
    dialog->close();
  }
  CGraphicsWindow& graphics() { return app->frame()->graphicsWindow()->graphics(); }
  // A list that has never been made counts as not shown.
  bool listShown(const char* name) {
    const drDisplayList* list = graphics().record().lists.find(name);
    return list && list->shown;
  }
  // A left click at the window point.
  void click(const IntPoint2d& at, Qt::KeyboardModifiers modifiers) {
    CGraphicsWindow& window = graphics();
    const QPoint point(at.x, at.y);
    // Both events are queued before either is handled, and Qt deletes them. On the release no
    // button is held any more, as with a real mouse, while the modifiers go with both.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(
          &window, new QMouseEvent(type, point, window.mapToGlobal(point), Qt::LeftButton, held, modifiers));
    }
  }
  // Cells measure 10 in each direction, so 4 by 2 by 3 cells make a box of 40 by 20 by 30. The
  // ASSERT needs a void function and on failure returns from this helper, not from the calling
  // test.
  static void build3D(int nx, int ny, int nz) {
    gridcreaterec p;
    p.numCellsX = nx, p.numCellsY = ny, p.numCellsZ = nz;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0 * nz;
    p.iAxis = 1, p.jAxis = 2, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
};

TEST_F(GridEditProgramTest, ANewFrameIsDrawnListedAndGivesMapTo3DGridItsBox) {
  start({"zelt"});
  build3D(2, 2, 2);  // data for the view to show
  FrameAllData(0, 0);
  double minX, minY, minZ, maxX, maxY, maxZ;
  maGetViewExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
  // The grids from the map need a frame or features in the active coverage; the empty default
  // coverage has none.
  const auto mapToGridEnabled = [] {
    // A command without an explicit enabled state counts as enabled here, so the first check
    // passes just when both commands are really turned off.
    return std::vector<bool>{cmUpdateCommand(kMapTo2DGrid).enabled.value_or(true),
                             cmUpdateCommand(kMapTo3DGrid).enabled.value_or(true)};
  };
  EXPECT_EQ(mapToGridEnabled(), (std::vector<bool>{false, false}));
  runInModule(MK_MAP, kNewGridFrame);
  ASSERT_TRUE(processUntil([] { return gdGetGridFrame() != nullptr; }));
  EXPECT_EQ(mapToGridEnabled(), (std::vector<bool>{true, true}));
  ETreeItem* item = ptGetGridFrameItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetName(), "Grid Frame");
  const gridframerec* frame = gdGetGridFrame();
  // The new frame covers about the middle two thirds of the view's extents: with an extent from 0
  // to 30 it starts near 5 and is about 20 long.
  EXPECT_NEAR(frame->origin.x, minX + 0.1667 * (maxX - minX), 1e-6);
  EXPECT_NEAR(frame->dimensions.y, 0.667 * (maxY - minY), 1e-6);
  // The frame exists before it is drawn; its display list appears with the next redraw, so this is
  // waited for.
  EXPECT_TRUE(processUntil([this] { return listShown("map_gridframe"); }));

  whenModal([](QWidget* dialog) {
    auto* properties = dynamic_cast<CDlgGridFrame*>(dialog);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->windowTitle().toStdString(), "Grid Frame Properties");
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_MAP, kFrameProperties);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  // Fit to Active Coverage waits for a coverage; an empty one takes the middle two thirds of the data.
  tnSetCurrentModule(MK_MAP);
  // The actions keep the state of their last update, so they are refreshed before one is read.
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(kFitToActiveCoverage)->isEnabled());
  ASSERT_NE(feCreateDefaultCoverage(), nullptr);
  // A copy, since the fit changes the frame in place and the pointer would show the new origin on
  // both sides of the last comparison.
  const gridframerec drawn = *frame;
  Point3d boxMin, boxMax;
  feGetActiveCoverageExtents(boxMin, boxMax);
  runInModule(MK_MAP, kFitToActiveCoverage);
  ASSERT_TRUE(processUntil([frame, boxMin] { return std::fabs(frame->origin.x - boxMin.x) < 1e-9; }));
  EXPECT_NEAR(frame->dimensions.y, boxMax.y - boxMin.y, 1e-9);
  EXPECT_NE(frame->origin.x, drawn.origin.x);

  whenModal([](QWidget* dialog) { closeWith(dialog, "OK"); });  // replace the 3D grid
  // Two dialogs come in turn: the question whether to replace the 3D grid, then the grid creation
  // dialog. The handlers answer in the order they were registered, so they must not be swapped.
  whenModal([frame](QWidget* dialog) {
    auto* create = dynamic_cast<CDlgCreateGrid*>(dialog);
    ASSERT_NE(create, nullptr);
    EXPECT_NEAR(create->m_params.originX, frame->origin.x, 1e-9);
    EXPECT_NEAR(create->m_params.lengthX, frame->dimensions.x, 1e-9);
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_MAP, kMapTo3DGrid);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(ge3DGrid().exists()) << "a cancelled map command keeps the old grid";
}

TEST_F(GridEditProgramTest, MergeCellsRedistributeLayersAndCellPropertiesRunFromTheMenus) {
  start({"zelt"});
  build3D(4, 2, 3);
  tnSetCurrentModule(MK_GRID3D);
  tnSetCurrentTool(kSelect3DI);
  // Selected after the module and the tool are set, because a change of module clears the
  // selections. Columns 2 and 3 are marked in all their rows and layers, so merging them turns the
  // four columns into three.
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->i() == 2 || c->i() == 3) c->gridFlags |= kSelected;
  runInModule(MK_GRID3D, kMerge3DCells);
  ASSERT_TRUE(processUntil([] { return ge3DGrid().countX == 3; }));

  whenModal([](QWidget* dialog) {
    EXPECT_NE(dynamic_cast<CDlgRedistributeLays*>(dialog), nullptr);
    closeWith(dialog, "OK");
  });
  runInModule(MK_GRID3D, kRedistributeLayers);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  // The grid is 30 high with three layers, so the first inner edge stays at 10 when the dialog's
  // fractions are accepted unchanged.
  EXPECT_NEAR(ge3DGrid().edgesZ[1], 10.0, 1e-9) << "equal fractions keep equal layers";

  whenModal([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "3D Grid Cell Properties");
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_GRID3D, kModflowCellProperties);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  // With both simulations the model pages join as tabs; the MT3D menu's command starts on the second.
  for (GridModel model : {GridModel::Modflow, GridModel::Transport})
    fdiSetGridModelHooks(model, {[] { return true; }, [] {}});
  whenModal([](QWidget* dialog) {
    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "MODFLOW");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "MT3D");
    EXPECT_EQ(tabs->currentIndex(), 1);
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_GRID3D, kMt3dCellProperties);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  fdiResetGridModelHooks();
}

// The last row of the frame's properties edits its line style; OK hands the edited style back.
TEST_F(GridEditProgramTest, GridFramePropertiesEditTheFrameLineInTheDisplayRow) {
  start({"zelt"});
  gridframerec frame;
  frame.Init();
  frame.dimensions = {100, 50, 10};
  frame.line.SetAll(1, 0x00ff0099u, 2, 0);
  whenModal([](QWidget* dialog) {
    auto* properties = dynamic_cast<CDlgGridFrame*>(dialog);
    ASSERT_NE(properties, nullptr);
    CSpreadSheetZELT* sheet = properties->Sheet();
    // Row 0 is the heading, rows 1 to 7 hold values and row 8 is the display row, so nine rows
    // give a last index of 8.
    const int last = sheet->GetRowCount() - 1;
    EXPECT_EQ(last, 8) << "seven value rows and the display row under the heading";
    EXPECT_EQ(sheet->GetItemText(last, 0), "Display:");
    auto* line = dynamic_cast<CGridCellLineCtrl*>(sheet->GetCell(last, 1));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->GetData().has_value());
    EXPECT_EQ(line->GetData()->width, 2);
    // The style is given as colour, line style and width, in that order; the checks after the
    // dialog read back 0xff, 1 and 3.
    line->SetData(LineStyle{0x000000ff, 1, 3});
    closeWith(dialog, "OK");
  });
  // The call returns after the dialog has closed, true for OK and false for Cancel, so the handler
  // above has to be registered first.
  ASSERT_TRUE(gdRunGridFrameDialog(frame));
  EXPECT_EQ(frame.line.width, 3);
  EXPECT_EQ(frame.line.style, 1);
  EXPECT_EQ(frame.line.GetColorRef(), 0x000000ffu);
  EXPECT_EQ(frame.dimensions.x, 100.0) << "the value rows still apply";
}

// Each applied value moves the frame's outline in the view at once: the old outline is drawn again
// with exclusive-or, which takes it off, and the new one drawn.
TEST_F(GridEditProgramTest, GridFramePropertiesMoveTheOutlineAsAValueIsApplied) {
  start({"zelt"});
  // Looking straight down makes the outline the plain rectangle of corners 0 to 3, which the point
  // count below relies on.
  maSetViewAngles(0, 90);
  gridframerec frame;
  frame.Init();
  frame.dimensions = {100, 50, 10};
  // Static so that the recording lambdas can reach them without a capture. They keep their
  // contents between runs in one process, hence the clearing.
  static std::vector<Point3d> drawn;
  static std::vector<int> modes;
  drawn.clear(), modes.clear();
  dpDrawingCallbacks recorder = dpWindowLayerCallbacks();
  // An outline starts with one moveTo followed by four drawTo calls, so modes gets one entry per
  // outline and drawn gets five.
  recorder.moveTo = [](double x, double y, double z) {
    drawn.push_back({x, y, z});
    modes.push_back(drState().drawMode);
  };
  recorder.drawTo = [](double x, double y, double z) { drawn.push_back({x, y, z}); };
  whenModal([&recorder](QWidget* dialog) {
    auto* properties = dynamic_cast<CDlgGridFrame*>(dialog);
    ASSERT_NE(properties, nullptr);
    CSpreadSheetZELT* sheet = properties->Sheet();
    // The recorder is in place just for the edits, so nothing drawn while the dialog opens or
    // closes is counted, and it is taken out before the dialog closes.
    dpSetDrawingCallbacks(&recorder);
    for (const char* x : {"30", "70"}) {
      // Setting the text alone applies nothing; the end-of-edit notice that follows is what makes
      // the dialog take the value over.
      sheet->SetItemText(1, 1, x);  // "Origin x:"
      properties->OnGridNotify(sheet, GRID_END_EDIT, 1, 1);
    }
    properties->OnGridNotify(sheet, GRID_END_EDIT, 8, 1);  // the display row moves nothing
    dpSetDrawingCallbacks(nullptr);
    closeWith(dialog, "Cancel");
  });
  EXPECT_FALSE(gdRunGridFrameDialog(frame));
  EXPECT_EQ(frame.origin.x, 0.0) << "Cancel keeps the frame";
  // The plan outline of each state: corners 0, 1, 2, 3 and back to 0.
  const std::vector<double> startsAt = {30, 30, 70};
  ASSERT_EQ(drawn.size(), 5 * startsAt.size());
  for (size_t n = 0; n < startsAt.size(); ++n) {
    SCOPED_TRACE(n);
    // For the last outline the indices are 10, 11 and 14: it starts at 70, reaches 170 one frame
    // length further and comes back to 70.
    EXPECT_EQ(drawn[5 * n].x, startsAt[n]);
    EXPECT_EQ(drawn[5 * n + 1].x, startsAt[n] + 100);
    EXPECT_EQ(drawn[5 * n + 4].x, startsAt[n]);
    EXPECT_EQ(modes[n], 1) << "exclusive-or";
  }
}

// Cell Properties edits the selected cells: the MODFLOW and MODPATH items are greyed until some are.
TEST_F(GridEditProgramTest, CellPropertiesItemsWaitForSelectedCells) {
  start({"zelt"});
  build3D(2, 2, 1);
  tnSetCurrentModule(MK_GRID3D);
  // Unselected comes first, so the same grid shows the commands greyed and then turned on, with
  // nothing but the selection bit changed.
  for (bool selected : {false, true}) {
    for (gridcellrec* cell : ge3DGrid().cells)
      cell->gridFlags = selected ? (cell->gridFlags | kSelected) : (cell->gridFlags & ~kSelected);
    for (int id : {kModflowCellProperties, kModpathCellProperties})
      EXPECT_TRUE(processUntil([&] {
        app->frame()->actions().updateCommands();
        return command(id)->isEnabled() == selected;
      })) << id << " with cells selected: " << selected;
  }
}

// A set of a material-set simulation keeps its ids: the dialog then offers no material to pick.
TEST_F(GridEditProgramTest, CellPropertiesOffersTheMaterialOnlyOutsideASimulationSet) {
  start({"zelt"});
  const struct {
    bool activeSetInSimulation;
    bool materialControlsEnabled;
    const char* idsShown;
  } cases[] = {{false, true, "1, 2..."}, {true, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activeSetInSimulation);
    build3D(2, 2, 1);
    if (c.activeSetInSimulation) {
      // One material id per cell: the 2 by 2 by 1 grid has four cells, so the set lists four.
      ASSERT_NE(mlNewMaterialSetSim("sim", {{1, 1, 1, 1}}, ptCreateMaterialSetFolder(), false), nullptr);
    }
    tnSetCurrentModule(MK_GRID3D);  // before selecting: a change of module clears the selections
    for (gridcellrec* cell : ge3DGrid().cells) cell->gridFlags |= kSelected;
    whenModal([&c](QWidget* dialog) {
      auto* properties = dynamic_cast<CDlgCellProperties*>(dialog);
      ASSERT_NE(properties, nullptr);
      // Cell Index label, the ids, Edit Materials..., the material list.
      for (int id : {2730, 5, 3, 8}) {
        QWidget* control = kitDialogItem(dialog, id);
        // An item missing from the dialog stops the handler here, with its id in the message,
        // before the pointer is used.
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(control->isEnabled(), c.materialControlsEnabled) << id;
      }
      EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(dialog, 5))->text().toStdString(), c.idsShown);
      EXPECT_EQ(properties->keepMaterials, !c.materialControlsEnabled);
      closeWith(dialog, "Cancel");
    });
    runInModule(MK_GRID3D, kModflowCellProperties);
    ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    // Deleted inside the loop so that the next case builds its grid with none there.
    daDelete3DGridData(0);
  }
}

// "Edit Materials..." opens the materials editor on the material the list shows.
TEST_F(GridEditProgramTest, CellPropertiesEditMaterialsOpensOnTheListsMaterial) {
  start({"zelt"});
  for (int id : {1, 2, 3}) mlGetMaterialById(id);
  ASSERT_GE(mlGetNumMaterials(), 3);
  // The first material is made the default before the grid is built, so an editor opening on index
  // 2 follows the choice made in the list and not the default.
  mlSetDefaultMaterialId(mlGetMaterialId(0));
  build3D(2, 2, 1);
  tnSetCurrentModule(MK_GRID3D);
  for (gridcellrec* cell : ge3DGrid().cells) cell->gridFlags |= kSelected;
  int openedOn = -1;
  whenModal([&openedOn](QWidget* dialog) {
    auto* list = qobject_cast<QComboBox*>(kitDialogItem(dialog, 8));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(2);
    // Registered before the button is clicked, as the editor is modal and opens from that click.
    // The properties dialog is cancelled once the editor has closed.
    whenModal([&openedOn](QWidget* editor) {
      auto* materials = dynamic_cast<CDlgMaterialsEditor*>(editor);
      ASSERT_NE(materials, nullptr);
      openedOn = materials->WorkList().CurrentIndex();
      closeWith(editor, "Cancel");
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 3))->click();
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_GRID3D, kModflowCellProperties);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(openedOn, 2);
  daDelete3DGridData(0);
}

TEST_F(GridEditProgramTest, TheAddIBoundaryToolSplitsTheClickedRowAndTheViewRedraws) {
  start({"zelt"});
  gridcreaterec p;
  p.is2D = 1;
  p.numCellsX = 3, p.numCellsY = 3;
  p.lengthX = 30.0, p.lengthY = 30.0;
  // Three cells over 30 make rows and columns of 10, the size the second click below counts on.
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  tnSetCurrentModule(MK_GRID2D);
  FrameAllData(0, 0);
  tnSetCurrentTool(kAdd2DIBoundary);
  const QImage before = settledPicture();
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  Point3d centre;
  geGet2DCellCentroid(&centre, geGet2DCell(2, 2)->id());
  click(seiScreenPoint(centre), Qt::ControlModifier);
  // The click is just queued, so the row count is polled until it has grown by one; a null pointer
  // is passed for the column count, which is not needed.
  ASSERT_TRUE(processUntil([ni] {
    int now = 0;
    geGet2DGridDimensions(&now, nullptr);
    return now == ni + 1;
  }));
  EXPECT_NE(settledPicture(), before);

  // Without Ctrl the interface goes where the line of sight meets the grid: a quarter into row 1.
  Point3d corner;
  geGet2DCellCentroid(&corner, geGet2DCell(1, 1)->id());
  const double edgesBefore = ge2DGrid().edgesY.size();
  // A row is 10 high, so 2.5 from the centroid is halfway to the row's edge and leaves a quarter
  // of the row on that side.
  click(seiScreenPoint({corner.x, corner.y + 2.5, corner.z}), Qt::NoModifier);
  ASSERT_TRUE(processUntil([ni] {
    int now = 0;
    geGet2DGridDimensions(&now, nullptr);
    return now == ni + 2;
  }));
  // The new row adds one edge along y, which shows that the rows are the divisions in y.
  EXPECT_EQ(ge2DGrid().edgesY.size(), edgesBefore + 1);
}

}  // namespace

namespace {

// A click inside the frame with "Select grid frame" selects it; its corner handles are then found
// where the corners are drawn.
TEST_F(GridEditProgramTest, TheFrameToolSelectsTheFrameAndFindsItsHandles) {
  start({"zelt"});
  build3D(3, 3, 1);
  FrameAllData(0, 0);
  runInModule(MK_MAP, kNewGridFrame);
  ASSERT_TRUE(processUntil([] { return gdGetGridFrame() != nullptr; }));
  gridframerec* frame = gdGetGridFrame();
  tnSetCurrentTool(35341);
  // Screen positions are worked out after the view has settled, or the click could miss the place
  // where the frame is finally drawn.
  settledPicture();
  const auto corners = frame->GetCorners();
  // Corners 0 and 2 lie diagonally across one face, so their mean is its centre: inside the frame
  // and away from the handles.
  const Point3d centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z};
  const IntPoint2d at = seiScreenPoint(centre);
  click(at, Qt::NoModifier);
  ASSERT_TRUE(processUntil([frame] { return frame->selected != 0; }));
  int handle = -1;
  // Corner 6 is asked for and handle 2 is the answer: seen from above the two lie on the same
  // spot, and the lower number is reported.
  ASSERT_TRUE(frame->FindHandle(seiScreenPoint(corners[6]), &handle));
  EXPECT_EQ(handle, 2);
  EXPECT_FALSE(frame->FindHandle(at, &handle));
  seUnselectAll(true);
  EXPECT_EQ(frame->selected, 0) << "Unselect All reaches the frame";
}

// A right click on the selected frame opens "Grid Frame", on one of its handles or with the frame
// hidden "Nothing".
TEST_F(GridEditProgramTest, ARightClickOnTheFrameOpensGridFrameAndOnAHandleNothing) {
  start({"zelt"});
  build3D(3, 3, 1);
  FrameAllData(0, 0);
  runInModule(MK_MAP, kNewGridFrame);
  ASSERT_TRUE(processUntil([] { return gdGetGridFrame() != nullptr; }));
  gridframerec* frame = gdGetGridFrame();
  tnSetCurrentTool(35341);
  settledPicture();
  const auto corners = frame->GetCorners();
  const Point3d centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z};
  // The second item of the pop-up the right click opens, which is then closed.
  auto secondItemAt = [this](IntPoint2d at) {
    // The text is also the sign that the menu came up. A menu with fewer than two items gives "-",
    // so the wait for a text that is not empty still ends.
    std::string second;
    whenPopup([&second](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      second = menu->actions().size() > 1 ? menu->actions()[1]->text().toStdString() : "-";
      menu->close();
    });
    const QPoint point(at.x, at.y);
    QCoreApplication::postEvent(&graphics(), new QContextMenuEvent(QContextMenuEvent::Mouse, point,
                                                                   graphics().mapToGlobal(point)));
    EXPECT_TRUE(processUntil([&second] { return !second.empty(); }));
    return second;
  };
  EXPECT_EQ(secondItemAt(seiScreenPoint(centre)), "Fit to Active Coverage") << "679 \"Grid Frame\"";
  // Nothing had been clicked before, so it was the right click itself that selected the frame; the
  // handle test after it needs that selection.
  EXPECT_EQ(frame->selected, 1);
  EXPECT_EQ(secondItemAt(seiScreenPoint(corners[6])), "Paste Text") << "536 \"Nothing\"";
  gdGridFrameDisp.SetOn(0);
  EXPECT_EQ(secondItemAt(seiScreenPoint(centre)), "Paste Text") << "a hidden frame: 536 \"Nothing\"";
  // The display switch is global, so it is turned on again before the test ends.
  gdGridFrameDisp.SetOn(1);
  seUnselectAll(true);
}

}  // namespace
