// The 2D grid in the running program: its vector dataset draws arrows, and its "Contour Labels" tool
// places a label with a click and removes it with a Shift click.
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/geometry/TriList.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/GridNodes.h"
#include "data/tree/TreeKinds.h"
#include "display/ContourLabels.h"
#include "display/VectorOptions.h"
#include "display/ui/VectorOptionsCommand.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/selection/AreaTests.h"
#include "edit/tools/GridContourLabels.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/records/XSection.h"
#include "support/ModalDialogs.h"
#include "support/Flat2DGrid.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGrid2DContourLabels = 34054;

class GridVectorsAndLabelsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
    tnSetCurrentModule(MK_GRID2D);
    FrameAllData(0, 0);
  }
  void TearDown() override {
    gdExchange2DGridDispOpts(2);
    cnGetLabelOptions().placement = 0;
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
  // A one-step vector dataset "Flow" on the 2D grid's four nodes, of lengths 1 to 2.
  static void addFlowVectors() {
    VectorSteps steps;
    steps.name = "Flow";
    steps.values = {{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}}};
    steps.times = {0.0};
    steps.minima = {1.0f};
    steps.maxima = {2.0f};
    fnNewFunctionToVectorList(&ge2DGrid().vectorData, kGridModule2D, steps, nullptr, nullptr, nullptr);
  }
  void click(const IntPoint2d& at, Qt::KeyboardModifiers modifiers) {
    CGraphicsWindow& window = app->frame()->graphicsWindow()->graphics();
    const QPoint point(at.x, at.y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(
          &window, new QMouseEvent(type, point, window.mapToGlobal(point), Qt::LeftButton, held, modifiers));
    }
  }
  // Every node valued 5, the label tool clicked at the first cell's centre; true once its label stands.
  bool placeLabelOnFirstCell() {
    cnGetLabelOptions().placement = 1;
    for (gridnoderec* node : ge2DGrid().nodes) node->setScalar(5.0f);
    tnSetCurrentTool(kGrid2DContourLabels);
    Point3d centre;
    geGet2DCellCentroid(&centre, geGet2DCell(1, 1)->id());
    click(seiScreenPoint(centre), Qt::NoModifier);
    return processUntil([] { return ge2DGrid().contourLabels != nullptr; });
  }
};

TEST_F(GridVectorsAndLabelsTest, TheActiveVectorDatasetDrawsOneArrowPerCell) {
  addFlowVectors();
  gd2DGridDisp.vectors.SetOn(1);
  ge2DGrid().displayDirty |= kGridListVectors;
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([this] { return displayListShown("2dGrid_Vector_Arrows"); }));
  ASSERT_NE(ge2DGrid().vectorArrowTrilist, nullptr);
  EXPECT_EQ(ge2DGrid().vectorArrowTrilist->numPoints, 4 * 11) << "eleven points per arrow";
}

TEST_F(GridVectorsAndLabelsTest, NewVectorOptionsRebuildTheArrowsOfGridsMeshesAndCrossSections) {
  addFlowVectors();
  arGetVectorOptions().autoComputeLength = false;
  arGetVectorOptions().length = 1.0;
  gd2DGridDisp.vectors.SetOn(1);
  ge2DGrid().displayDirty |= kGridListVectors;
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([] { return ge2DGrid().vectorArrowTrilist != nullptr; }));
  // The first arrow points along +x: from its foot, between the stem corners 0 and 8, to its tip.
  const auto shaft = [] {
    const trilistrec* arrows = ge2DGrid().vectorArrowTrilist;
    return arrows ? arrows->points[1].x - (arrows->points[0].x + arrows->points[8].x) / 2 : 0.0;
  };
  ASSERT_NEAR(shaft(), 1.0, 1e-9);
  for (EDispAtt* vectors : {&mdGet2DMeshDispOpts().vectors, &mdGet3DMeshDispOpts().vectors}) vectors->SetDirty(0);
  xsectrec* section = xsNewXSection(0, XSECT_GRID);
  section->displayFlags = 0;
  whenModal([](QWidget* dialog) {
    qobject_cast<QCheckBox*>(kitDialogItem(dialog, 33))->click();  // "Auto-compute length"
    qobject_cast<QPushButton*>(kitDialogItem(dialog, 1))->click();
  });
  arVectorOptions();
  EXPECT_TRUE(mdGet2DMeshDispOpts().vectors.IsDirty() && mdGet3DMeshDispOpts().vectors.IsDirty());
  EXPECT_TRUE(section->displayFlags & XSECT_VECTORS_LIST) << "the cross section's arrows are built again";
  // A twentieth of the plan diagonal of the 20 by 20 grid.
  EXPECT_TRUE(processUntil([&] { return std::abs(shaft() - std::sqrt(2.0)) < 1e-9; }))
      << "the grid's arrows take the new length, not " << shaft();
  xsDeleteAllXSections();
  arExchangeVectorOptions(2);
}

// The label reads the value under the cursor, so that no contour values are needed.
TEST_F(GridVectorsAndLabelsTest, AClickPlacesALabelAndAShiftClickRemovesIt) {
  ASSERT_TRUE(placeLabelOnFirstCell());
  EXPECT_FLOAT_EQ(static_cast<float>(ge2DGrid().contourLabels->value), 5.0f);
  // The label's text box is centred on its midpoint's rounded pixel.
  // The window takes no click while the first one's redraw keeps the program busy.
  ASSERT_TRUE(processUntil([] { return !ouIsBusy() && FrameAcceptsCommands(); }));
  click(maWorldToScreenRounded(ge2DGrid().contourLabels->midpoint), Qt::ShiftModifier);
  EXPECT_TRUE(processUntil([] { return ge2DGrid().contourLabels == nullptr; }));
}

// The grid record stays across a new project, its placed labels do not.
TEST_F(GridVectorsAndLabelsTest, ANewProjectDropsThePlacedLabels) {
  ASSERT_TRUE(placeLabelOnFirstCell());
  ASSERT_TRUE(processUntil([] { return !ouIsBusy() && FrameAcceptsCommands(); }));
  daDeleteAllData(0);
  EXPECT_EQ(ge2DGrid().contourLabels, nullptr);
}

}  // namespace

// Values typed into the value editor reach the 2D grid's value labels: their list is built again.
TEST_F(GridVectorsAndLabelsTest, ValuesTypedIntoTheValueEditorRelabelTheGrid) {
  gridrec& g = ge2DGrid();
  const int n = g.gridType == kCellCentred ? g.NumCells() : g.NumNodes();
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {std::vector<float>(static_cast<std::size_t>(n), 1.0f)};
  EDataSetNodePool nodes;
  functionrec* head = g.scalarData.NewScalarDataSet(MK_GRID2D, steps, g.treeItem, nodes.Make(false));
  ASSERT_NE(head, nullptr);
  gd2DGridDisp.scalarValue.SetOn(1);
  // Hidden, the grid builds no list, so the flag the editor leaves stays to be seen.
  g.visible = 0;
  g.displayDirty &= ~kGridListScalarValues;
  whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
  functionrec* edited = fnGetDataSetItemServices().editValues(*head, 1000, n, g.NumCells(), true);
  g.visible = 1;
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(g.scalarData.GetActive(false), edited);
  EXPECT_NE(g.displayDirty & kGridListScalarValues, 0u);
}
