// Refine Elements in the running program: in the 3D Mesh module Mesh > Refine Elements... shows the
// options dialog and OK redraws the refined mesh; in the 2D Mesh module Mesh > Advanced > Refine
// Elements refines the whole mesh after asking.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kRefine3D = 37469, kRefine2D = 37892, kRetainTypes = 11;

class RefineProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    daDelete2DMeshData();
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Starts the program on a file of the given text and makes the module current once the command is
  // enabled.
  void startIn(const std::string& text, int module, int id) {
    std::ofstream(file) << text;
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count + me3DMesh().elements.count > 0; }));
    tnSetCurrentModule(module);
    ASSERT_TRUE(processUntil([this, id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
  }
  // Chooses the command in the menu bar, as the user does, and returns the item's text.
  QString choose(int id) {
    QAction* item = findMenuItem(app->frame()->menuBar(), id);
    if (!item) return {};
    item->trigger();
    return item->text();
  }

  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-refine-" + std::to_string(QCoreApplication::applicationPid()) + ".txt");
};

TEST_F(RefineProgramTest, OkOnASelectedHexahedronRedrawsTheRefinedMesh) {
  std::string text = "MESH3D\nE8H 1 1 2 5 4 7 8 11 10 1\nE8H 2 2 3 6 5 8 9 12 11 1\n";
  for (int z = 0, id = 1; z <= 1; ++z)
    for (int y = 0; y <= 1; ++y)
      for (int x = 0; x <= 2; ++x, ++id)
        text += "ND " + std::to_string(id) + ' ' + std::to_string(10 * x) + ' ' + std::to_string(10 * y) + ' ' +
                std::to_string(10 * z) + '\n';
  startIn(text, MK_MESH3D, kRefine3D);
  ASSERT_TRUE(processUntil([this] { return app->frame()->graphicsWindow()->graphics().record().isOpenGL(); }));
  const QImage before = settledPicture();
  me3DMesh().elements.head->flags |= ELEMENT_SELECTED;

  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    if (auto* retain = qobject_cast<QRadioButton*>(kitDialogItem(dialog, kRetainTypes))) retain->click();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  EXPECT_EQ(choose(kRefine3D).remove('&'), "Refine Elements...");
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count > 2; })) << me3DMesh().elements.count;
  EXPECT_EQ(title, "3D Mesh Refinement Options");
  int hexahedra = 0;
  for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) hexahedra += e->numNodes == 8;
  EXPECT_EQ(hexahedra, 8) << "the selected hexahedron became eight";
  EXPECT_NE(settledPicture(), before) << "the refined mesh is drawn";
}

TEST_F(RefineProgramTest, TheWholeTwoDMeshIsRefinedAfterTheQuestion) {
  startIn("MESH2D\nE4Q 1 1 2 4 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\nND 4 10 10 0\n", MK_MESH2D, kRefine2D);
  QString asked;
  whenModal([&asked](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (!box) {
      dialog->close();
      return;
    }
    asked = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == "OK") b->click();
  });
  EXPECT_EQ(choose(kRefine2D).remove('&'), "Refine Elements");
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 4; })) << me2DMesh().elements.count;
  EXPECT_EQ(asked, "No elements are selected.  Do you want to refine the entire mesh?");
  EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
}

}  // namespace
