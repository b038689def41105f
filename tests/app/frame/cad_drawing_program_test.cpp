// A DXF drawing in the running program: File > Open shows it in plan view in its colours with its
// layers under the CAD root, whose commands frame it, export it and delete it; a layer's tick shows
// it; the project saved and opened again shows the drawing again.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/CadData.h"
#include "display/CadLayers.h"
#include "io/cad/EzdxfFiles.h"

namespace {

constexpr int kCadDrawingProgramFileOpen = 37447, kCadDrawingProgramFileSaveAs = 37451;

class CadDrawingProgramTest : public RunningProgramFixture {
 protected:
  ExplorerTreeCtrl* tree() { return app->frame()->explorerTree()->Tree(); }
  QTreeWidgetItem* entryOf(ETreeItem* node) { return app->frame()->explorerTree()->EntryOf(node); }
  // The next file dialog gets the path typed in and is accepted; its title is kept.
  void answerFileDialog(const std::string& path) {
    whenModal([this, path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialogTitle = dialog->windowTitle().toStdString();
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();
    });
  }
  std::vector<std::string> layerNodes() {
    std::vector<std::string> names;
    for (ETreeItem* n = ptGetFirstChildItem(ptGetRootItem(SLOT_CAD)); n; n = ptGetNextSiblingItem(n))
      names.push_back(n->GetName() + (ptGetItemCheck(n) == 1 ? " ticked" : ""));
    return names;
  }
  // Pixels of the settled picture near the colour (red, green, blue each within 60).
  int pixelsOf(QRgb colour) {
    const QImage picture = settledPicture();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        count += std::abs(qRed(p) - qRed(colour)) < 60 && std::abs(qGreen(p) - qGreen(colour)) < 60 &&
                 std::abs(qBlue(p) - qBlue(colour)) < 60;
      }
    return count;
  }
  bool onScreen(const Point3d& world) {
    const IntPoint2d at = maWorldToScreenRounded(world);
    CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
    return at.x >= 0 && at.y >= 0 && at.x < graphics.record().width && at.y < graphics.record().height;
  }
  DrawingFolder files;
  std::string dialogTitle;
};

TEST_F(CadDrawingProgramTest, AnOpenedDrawingIsShownWithItsLayersAndComesBackWithTheProject) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(runEzdxf(files, kLayeredDrawing));
  startAndShowGraphics();
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  answerFileDialog(inFolder(files, "site.dxf"));
  triggerWhenAccepted(kCadDrawingProgramFileOpen);
  ASSERT_TRUE(processUntil([] { return dxHaveCADData() && ptGetRootItem(SLOT_CAD) != nullptr; }));
  EXPECT_EQ(maGetViewMode(), kViewPlan);
  EXPECT_EQ(layerNodes(), (std::vector<std::string>{"0 ticked", "walls ticked", "pipes"}));
  EXPECT_TRUE(onScreen({0, 0, 0}) && onScreen({100, 60, 0})) << "the open frames the data";
  EXPECT_GT(pixelsOf(red), 0) << "the walls are drawn in red";
  EXPECT_EQ(pixelsOf(blue), 0) << "the frozen pipes are not drawn";

  // Ticking "pipes" in the explorer shows them; Zoom To CAD Extents then takes them in.
  QTreeWidgetItem* pipes = entryOf(ptGetNextSiblingItem(ptGetNextSiblingItem(ptGetFirstChildItem(ptGetRootItem(SLOT_CAD)))));
  ASSERT_NE(pipes, nullptr);
  QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, checkBoxCentre(pipes));
  ASSERT_TRUE(processUntil([] {
    std::vector<unsigned char> flags;
    dxGetCADLayerVisibility(flags);
    return flags == std::vector<unsigned char>{1, 1, 1};
  }));
  maGetView().mode = kViewPlan;
  chooseFromMenu(ptGetRootItem(SLOT_CAD), "Zoom To CAD Extents");
  ASSERT_TRUE(processUntil([this] { return onScreen({0, 0, 5}) && onScreen({100, 100, 5}); }));
  EXPECT_GT(pixelsOf(blue), 0) << "the pipes are drawn in blue";

  // Export... writes the drawing where the user says.
  answerFileDialog(inFolder(files, "export.dxf"));
  chooseFromMenu(ptGetRootItem(SLOT_CAD), "Export...");
  ASSERT_TRUE(processUntil([this] { return std::filesystem::exists(inFolder(files, "export.dxf")); }));
  EXPECT_EQ(dialogTitle, "DWG/DXF Filename");
  // A name of another kind is saved as DXF, not refused without a word.
  answerFileDialog(inFolder(files, "export.v2"));
  chooseFromMenu(ptGetRootItem(SLOT_CAD), "Export...");
  ASSERT_TRUE(processUntil([this] { return std::filesystem::exists(inFolder(files, "export.v2.dxf")); }));

  // Saved with the project, the drawing lies beside it and comes back when the project is opened.
  const std::string project = inFolder(files, "site.kvj");
  daSetProjectName(inFolder(files, ""), "site");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kCadDrawingProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  ASSERT_TRUE(std::filesystem::exists(project));
  stop();
  ASSERT_FALSE(dxHaveCADData());
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] { return dxHaveCADData() && ptGetRootItem(SLOT_CAD) != nullptr; }));
  EXPECT_EQ(layerNodes(), (std::vector<std::string>{"0 ticked", "walls ticked", "pipes ticked"}));
  EXPECT_GT(pixelsOf(red), 0);

  // Delete on the CAD root removes the drawing and its nodes.
  chooseFromMenu(ptGetRootItem(SLOT_CAD), "Delete");
  ASSERT_TRUE(processUntil([] { return !dxHaveCADData() && ptGetRootItem(SLOT_CAD) == nullptr; }));
  EXPECT_EQ(pixelsOf(red), 0);
}

}  // namespace
