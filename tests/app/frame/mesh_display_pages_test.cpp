// The 2D and 3D mesh pages of Display > Display Options in the running program: both are listed
// while both meshes exist, "Material" in "Color:" disables the element edge colour at once, OK
// redraws the mesh with the new colouring, and Cancel leaves the global records alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromGrid.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kDisplayOptions = 37322;
constexpr int kColorCombo = 1778, kEdgeColor = 2755, kShell = 2183, kFeatureAngle = 1876;

class MeshDisplayPagesTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ofstream(path) << "MESH2D\nE4Q 1 1 2 3 4 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 10 10 0\nND 4 0 10 0\n";
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 1; }));
    ge3DGrid().gridType = kMeshCentred;
    ASSERT_TRUE(fdiBuildUnit3DGrid(2, 1, 1));
    ASSERT_TRUE(bmBuild3DMeshFromGrid());
  }
  // The meshes and options go back while the program and its explorer still run.
  void TearDown() override {
    daDelete3DMeshData();
    daDelete3DGridData(0);
    mdExchange2DMeshDispOpts(2);
    mdExchange3DMeshDispOpts(2);
    RunningProgramFixture::TearDown();
    std::filesystem::remove(path);
  }
  // Opens Display Options, runs the action on the dialog once it is shown and waits until the command
  // is over. The dialog lives on the command's stack, so once closed it is gone, not merely hidden; the
  // command ends after it on the module thread, and the program takes the next one only then.
  void withDialog(std::function<void(CDlgDisplayOptions*)> action) {
    static QPointer<CDlgDisplayOptions> shown;
    shown = nullptr;
    bool acted = false;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return !shown.isNull();
        },
        [action, &acted] {
          acted = true;
          action(shown.data());
        },
        "the Display Options dialog did not come up");
    ASSERT_TRUE(processUntil([this] { return command(kDisplayOptions)->isEnabled(); }));
    triggerWhenAccepted(kDisplayOptions);
    ASSERT_TRUE(processUntil([&acted] {
      return acted && shown.isNull() && !QApplication::activeModalWidget() && (wnWaitFlags() & WN_WAIT_COMMANDS);
    }));
  }
  static QWidget* page(CDlgDisplayOptions* dialog, const char* entry) {
    CTabDialogZELT* tab = dialog->TabOf(entry);
    return tab ? tab->widget(0) : nullptr;
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-mesh-pages-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_F(MeshDisplayPagesTest, MaterialColoursDisableTheEdgeButtonAndOkRedrawsTheMesh) {
  QString captions;
  bool disabledAtOnce = false;
  withDialog([&](CDlgDisplayOptions* dialog) {
    for (const char* entry : {" 2D Mesh Data", " 3D Mesh Data"})
      if (CTabDialogZELT* tab = dialog->TabOf(entry)) captions += tab->tabText(0) + "|";
    QWidget* page2D = page(dialog, " 2D Mesh Data");
    ASSERT_NE(page2D, nullptr);
    qobject_cast<QComboBox*>(kitDialogItem(page2D, kColorCombo))->setCurrentIndex(2);
    disabledAtOnce = !kitDialogItem(page2D, kEdgeColor)->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(captions, "2D Mesh|3D Mesh|");
  EXPECT_TRUE(disabledAtOnce);
  EXPECT_EQ(mdGet2DMeshDispOpts().elementColorMethod, 2);
  // The redraw rebuilds the element list, which clears its dirty mark.
  EXPECT_TRUE(processUntil([] { return mdGet2DMeshDispOpts().meshElement.IsDirty() == 0; }));
  const drDisplayList* cells = app->frame()->graphicsWindow()->graphics().record().lists.find("2dMesh_Cells");
  ASSERT_NE(cells, nullptr);
  EXPECT_TRUE(cells->shown);
}

// The feature angle is exchanged while its edit is disabled; "Material" disables the 3D page's edge
// colour too; Cancel stores nothing.
TEST_F(MeshDisplayPagesTest, AShellOffKeepsTheFeatureAngleAndCancelStoresNothing) {
  mdGet3DMeshDispOpts().meshShell.SetOn(1);
  bool angleDisabled = false, edgeColorDisabled = false;
  withDialog([&](CDlgDisplayOptions* dialog) {
    QWidget* page3D = page(dialog, " 3D Mesh Data");
    ASSERT_NE(page3D, nullptr);
    qobject_cast<QAbstractButton*>(kitDialogItem(page3D, kShell))->click();
    angleDisabled = !kitDialogItem(page3D, kFeatureAngle)->isEnabled();
    qobject_cast<QComboBox*>(kitDialogItem(page3D, kColorCombo))->setCurrentIndex(2);
    edgeColorDisabled = !kitDialogItem(page3D, kEdgeColor)->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_CANCEL))->click();
  });
  EXPECT_TRUE(angleDisabled);
  EXPECT_TRUE(edgeColorDisabled) << "\"Material\" on the 3D page as well";
  EXPECT_EQ(mdGet3DMeshDispOpts().meshShell.IsOn(), 1);
  EXPECT_EQ(mdGet3DMeshDispOpts().elementColorMethod, 0);

  mdGet3DMeshDispOpts().shellFeatureAngle = 35.0;
  withDialog([&](CDlgDisplayOptions* dialog) {
    QWidget* page3D = page(dialog, " 3D Mesh Data");
    ASSERT_NE(page3D, nullptr);
    qobject_cast<QAbstractButton*>(kitDialogItem(page3D, kShell))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(mdGet3DMeshDispOpts().meshShell.IsOn(), 0);
  EXPECT_DOUBLE_EQ(mdGet3DMeshDispOpts().shellFeatureAngle, 35.0);
}

}  // namespace
