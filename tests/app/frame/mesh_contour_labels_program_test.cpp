// The 2D mesh's "Contour Labels" tool in the running program: a click places a label on the element
// under it, the label stays when the mesh's contour lines are made again, a Shift click removes it,
// and a newly chosen dataset drops the labels placed on the old values.
#include <QMouseEvent>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/selection/AreaTests.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/SquareMesh.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMesh2DContourLabels = 33802;

class MeshContourLabelsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    makeSquare2DMesh(0.0, 20.0);
    tnSetCurrentModule(MK_MESH2D);
    FrameAllData(0, 0);
    // The first drawing gives the new mesh its elevation dataset; the test's own comes after it.
    settledPicture();
    chooseDataSet("rising x", 5.0, 0.1);
    cnGetLabelOptions().placement = 1;
    tnSetCurrentTool(kMesh2DContourLabels);
  }
  void TearDown() override {
    cnGetLabelOptions().placement = 0;
    mdExchange2DMeshDispOpts(2);
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
  void click(const IntPoint2d& at, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(processUntil([] { return !ouIsBusy() && FrameAcceptsCommands(); }));
    CGraphicsWindow& window = app->frame()->graphicsWindow()->graphics();
    const QPoint point(at.x, at.y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(
          &window, new QMouseEvent(type, point, window.mapToGlobal(point), Qt::LeftButton, held, modifiers));
    }
  }
  static contourlabelrec* placed() { return md2DMeshContours().placed; }
  // A dataset a + b x on the mesh's nodes, made active as a click on its node in the explorer does.
  static void chooseDataSet(const char* name, double a, double b) {
    meshrec& mesh = me2DMesh();
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values.emplace_back();
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      steps.values.back().push_back(static_cast<float>(a + b * n->x));
    EDataSetNodePool pool;
    functionrec* dataset = mesh.nodes.scalarDataSets.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
    ASSERT_NE(dataset, nullptr);
    mesh.nodes.scalarDataSets.SetActive(dataset);
    fnRefreshActiveFunction(false, MK_MESH2D);
  }
};

TEST_F(MeshContourLabelsTest, APlacedLabelOutlivesNewContourLinesUntilShiftClickedOrTheDataChange) {
  click(seiScreenPoint({15.0, 5.0, 0.0}), Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return placed() != nullptr; }));
  // The click lands on the nearest pixel: the label sits there, with the dataset's value there.
  EXPECT_NEAR(placed()->midpoint.x, 15.0, 0.5);
  EXPECT_NEAR(placed()->value, 5.0 + 0.1 * placed()->midpoint.x, 1e-6);

  // The contours drawn again: their lines are made anew, the placed label stays.
  EDispAtt& contours = mdGet2DMeshDispOpts().contours;
  contours.SetOn(1);
  contours.SetDirty(1);
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([&] { return contours.IsDirty() == 0; }));
  ASSERT_NE(placed(), nullptr);

  click(maWorldToScreenRounded(placed()->midpoint), Qt::ShiftModifier);
  ASSERT_TRUE(processUntil([] { return placed() == nullptr; }));

  click(seiScreenPoint({5.0, 15.0, 0.0}), Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return placed() != nullptr; }));
  chooseDataSet("falling x", 5.0, -0.1);
  EXPECT_EQ(placed(), nullptr) << "a newly chosen dataset drops the placed labels";
}

// Off the mesh nothing is placed.
TEST_F(MeshContourLabelsTest, AClickBesideTheMeshPlacesNothing) {
  click(seiScreenPoint({-30.0, 5.0, 0.0}), Qt::NoModifier);
  click(seiScreenPoint({15.0, 5.0, 0.0}), Qt::NoModifier);
  ASSERT_TRUE(processUntil([] { return placed() != nullptr; }));
  EXPECT_EQ(placed()->next, nullptr) << "only the click on the mesh placed a label";
}

}  // namespace
