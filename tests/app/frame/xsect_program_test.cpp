// Cross sections in the running program: the solids' Create Cross Section tool drawn across a cube
// in plan view, the section in the explorer and in the picture, the Cross Section Options entry of
// the Data menu, the section kept by a saved and reopened project, and a grid section painted in the
// contour colours of its values.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/FrameGate.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/XSectionPicking.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/solid/records/Solid.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/XSectFixture.h"
#include "geom/xsect/records/XSection.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSolidsModule = 32771, kGridModule = 32776, kGridCrossSectionTool = 34818, kMeshModule = 32775,
              kMeshCrossSectionTool = 34567, kCube = 37625, kSolidCrossSectionTool = 33538,
              kCrossSectionOptions = 37827, kXsectProgramFileSaveAs = 37451, kFrameImage = 37315;

class XSectProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    xsDeleteAllXSections();
    soDeleteAllSolids();
    RunningProgramFixture::TearDown();
  }
  // The default cube, made through its dialog and drawn.
  solidrec* makeCube() {
    whenModal([](QWidget* dialog) {
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "OK") return button->click();
    });
    triggerWhenAccepted(kCube);
    EXPECT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
    solidrec* cube = soGetFirstSolid();
    EXPECT_TRUE(processUntil([cube] { return (cube->displayFlags & SOLID_EDGES_LIST) == 0; }));
    return cube;
  }
  // Clicks the two ends of a segment with the current tool and ends the polyline with Enter.
  void drawSegment(CGraphicsWindow& graphics, QPoint from, QPoint to) {
    for (QPoint end : {from, to}) {
      postMouse(graphics, QEvent::MouseMove, end, Qt::NoButton);
      postMouse(graphics, QEvent::MouseButtonPress, end, Qt::LeftButton);
      postMouse(graphics, QEvent::MouseButtonRelease, end, Qt::LeftButton);
    }
    QCoreApplication::postEvent(&graphics, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(&graphics, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
  }
  // Picks the module's cross-section tool and draws it across the box's plan along its middle, from
  // just beside it to just beside it (kept inside the window), once the view has settled.
  void cutAcross(CGraphicsWindow& graphics, int module, int tool, const Point3d& low, const Point3d& high) {
    triggerWhenAccepted(module);
    ASSERT_TRUE(processUntil([this, tool] { return command(tool)->isEnabled(); }));
    triggerWhenAccepted(tool);
    ASSERT_TRUE(processUntil([tool] { return tnGetCurrentTool() == tool; }));
    const auto inWindow = [&graphics](QPoint p) {
      return QPoint(std::clamp(p.x(), 2, graphics.width() - 3), std::clamp(p.y(), 2, graphics.height() - 3));
    };
    const double midY = (low.y + high.y) / 2, margin = (high.x - low.x) / 20;
    QPoint from{-1, -1};
    int unchanged = 0;
    ASSERT_TRUE(processUntil([&] {
      const QPoint now = inWindow(screenOf(low.x - margin, midY, high.z));
      unchanged = now == from ? unchanged + 1 : 0;
      from = now;
      return unchanged >= 5;
    }));
    drawSegment(graphics, from, inWindow(screenOf(high.x + margin, midY, high.z)));
  }
  static QPoint screenOf(double x, double y, double z) {
    const IntPoint2d p = maWorldToScreenRounded({x, y, z});
    return {p.x, p.y};
  }
};

TEST_F(XSectProgramTest, TheToolDrawnAcrossACubeMakesASectionThatIsListedDrawnAndSaved) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  ASSERT_EQ(maGetViewMode(), kViewPlan);
  const QImage empty = graphics.grabPicture();
  solidrec* cube = makeCube();
  ASSERT_TRUE(processUntil([&] { return graphics.grabPicture() != empty; })) << "the cube shows";
  // The display pages the list out again: only its extents are kept.
  trilistrec* list = soGetSolidTriList(cube);
  soComputeTriListExtents(list);
  const Point3d low = list->min, high = list->max;
  const double width = high.x - low.x;
  cutAcross(graphics, kSolidsModule, kSolidCrossSectionTool, low, high);
  ASSERT_TRUE(processUntil([] { return xsGetXSectionCount() == 1; })) << "the cut made no section";
  xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->name, "A-A'");
  ASSERT_NE(section->treeItem, nullptr);
  EXPECT_EQ(ptGetParentItem(section->treeItem), ptGetXSectFolder(ptGetParentItem(cube->treeItem)))
      << "under the solids' cross-section folder";
  ASSERT_NE(section->layers, nullptr);
  trilistrec* layer = section->layers->sectionList;
  soComputeTriListExtents(layer);
  EXPECT_NEAR(layer->min.z, low.z, 1e-6 * width);
  EXPECT_NEAR(layer->max.z, high.z, 1e-6 * width) << "the layer spans the cube's height";
  EXPECT_TRUE(processUntil([section] { return (section->displayFlags & (XSECT_FACES_LIST | XSECT_EDGES_LIST)) == 0; }))
      << "faces and edges drawn";

  // Selected, the section shows its highlight in the picture; unselected, the picture is as before.
  const QImage unselected = settledPicture();
  seInsertXSectionIntoSelectedXSections(section, false);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture() != unselected; })) << "the highlight shows";
  seUnselectAll(true);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture() == unselected; })) << "the highlight goes";

  // Data > Cross Section Options... opens the dialog at the cross-section page.
  static CDlgDisplayOptions* shown = nullptr;
  shown = nullptr;
  std::string page;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return shown != nullptr;
      },
      [&page] {
        page = shown->ShownText();
        qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
      },
      "the Display Options dialog did not come up");
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && command(kCrossSectionOptions)->isEnabled(); }));
  triggerWhenAccepted(kCrossSectionOptions);
  EXPECT_TRUE(processUntil([&page] { return !page.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(page, " Cross Sections");

  // Saved and reopened, the project keeps the section.
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "sections.kvj";
  daSetProjectName(dir.folder(), "sections");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(qobject_cast<QFileDialog*>(modal))->accept(); });
  triggerWhenAccepted(kXsectProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  stop();
  EXPECT_EQ(xsGetXSectionCount(), 0);

  start({"zelt", "-f", path});
  ASSERT_EQ(xsGetXSectionCount(), 1);
  EXPECT_EQ(xsGetFirstXSection()->name, "A-A'");
  EXPECT_NE(xsGetFirstXSection()->treeItem, nullptr);
  EXPECT_NE(xsGetFirstXSection()->layers, nullptr);
}

// The 3D grid's tool cuts the grid cell by cell: one layer per material, under the grid's folder.
TEST_F(XSectProgramTest, TheGridToolDrawnAcrossTheGridMakesAGridSection) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 3));
  const int materials = 2;
  for (gridcellrec* cell : ge3DGrid().cells) cell->material = 1 + cell->k() % materials;
  Point3d low{1e30, 1e30, 1e30}, high{-1e30, -1e30, -1e30};
  for (int id = 1; id <= ge3DGrid().NumNodes(); ++id) {
    Point3d p;
    geGet3DNodeLocation(&p, id);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  triggerWhenAccepted(kFrameImage);
  cutAcross(graphics, kGridModule, kGridCrossSectionTool, low, high);
  ASSERT_TRUE(processUntil([] { return xsGetXSectionCount() == 1; })) << "the cut made no section";
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->sourceKind, XSECT_GRID);
  EXPECT_EQ(ptGetParentItem(section->treeItem), ptGetXSectFolder(ptGetModuleRoot(MK_GRID3D)));
  int layers = 0;
  for (const xlayerrec* l = section->layers; l; l = l->next) ++layers;
  EXPECT_EQ(layers, materials);
  xsDeleteAllXSections();
  daDelete3DGridData(0);
}

// The 3D mesh's tool cuts the mesh element by element: one layer per material, under the mesh's folder.
TEST_F(XSectProgramTest, TheMeshToolDrawnAcrossTheMeshMakesAMeshSection) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  xsTestStackedHexahedra();
  triggerWhenAccepted(kFrameImage);
  cutAcross(graphics, kMeshModule, kMeshCrossSectionTool, {0, 0, 0}, {10, 10, 20});
  ASSERT_TRUE(processUntil([] { return xsGetXSectionCount() == 1; })) << "the cut made no section";
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->sourceKind, XSECT_MESH);
  EXPECT_EQ(ptGetParentItem(section->treeItem), ptGetXSectFolder(ptGetModuleRoot(MK_MESH3D)));
  std::vector<int> materials;
  for (const xlayerrec* l = section->layers; l; l = l->next) materials.push_back(l->materialId);
  EXPECT_EQ(materials, (std::vector<int>{2, 1}));
  xsDeleteAllXSections();
  me3DMesh().Reset();
}

// Under colour fill a grid section shows the grid's values through the contour colours: its low
// and high ends differ, where its material alone would paint it in one colour.
TEST_F(XSectProgramTest, AGridSectionUnderColourFillShowsItsValuesInTheContourColours) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  ASSERT_TRUE(fdiBuildUnit3DGrid(1, 8, 2));
  EDataSetList::ScalarSteps steps;
  steps.name = "x";
  steps.values.emplace_back();
  for (int id = 1; id <= ge3DGrid().NumCells(); ++id) {
    Point3d centre;
    geGet3DCellCentroid(&centre, id);
    steps.values.back().push_back(static_cast<float>(centre.x));
  }
  EDataSetNodePool pool;
  functionrec* x = ge3DGrid().scalarData.NewScalarDataSet(MK_GRID3D, steps, ge3DGrid().treeItem, pool.Make(false));
  ASSERT_NE(x, nullptr);
  ge3DGrid().scalarData.SetActive(x);
  fnRefreshActiveFunction(false, MK_GRID3D);
  Point3d low{1e30, 1e30, 1e30}, high{-1e30, -1e30, -1e30};
  for (int id = 1; id <= ge3DGrid().NumNodes(); ++id) {
    Point3d p;
    geGet3DNodeLocation(&p, id);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  ASSERT_GT(high.x - low.x, high.y - low.y) << "the cut runs along the eight cells";
  triggerWhenAccepted(kFrameImage);
  cutAcross(graphics, kGridModule, kGridCrossSectionTool, low, high);
  ASSERT_TRUE(processUntil([] { return xsGetXSectionCount() == 1; })) << "the cut made no section";

  EContourOptions& contours = cnGetContourOptions(4);
  const int method = contours.method;
  xsDisplayOptions().gridContours.SetOn(1);
  contours.method = kContourColorFill;
  contours.ComputeValues(false);
  maSetViewAngles(0, 0);  // the section faces the viewer
  triggerWhenAccepted(kFrameImage);
  xsGetFirstXSection()->displayFlags = ~0;
  drRequestRedraw(0);
  const QImage picture = settledPicture();
  // Inside the end cells, away from the cell and layer edges.
  const double midY = (low.y + high.y) / 2, z = low.z + 0.3 * (high.z - low.z), width = high.x - low.x;
  const QPoint left = screenOf(low.x + 0.07 * width, midY, z), right = screenOf(high.x - 0.07 * width, midY, z);
  EXPECT_NE(picture.pixel(left) & 0xFFFFFF, picture.pixel(right) & 0xFFFFFF)
      << "one colour, " << picture.pixelColor(left).name().toStdString() << ", from end to end";
  contours.method = method;
  xsDisplayOptions().gridContours.SetOn(0);
  xsDeleteAllXSections();
  daDelete3DGridData(0);
}

}  // namespace
