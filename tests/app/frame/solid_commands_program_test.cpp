// Solids in the running program: a cube from the Solids menu, a prism outside plan view, and a SOLID
// card file opened from the command line.
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/records/Solid.h"

namespace {

constexpr int kCube = 37625, kPrism = 37630;

void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

class SolidCommandsTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    soDeleteAllSolids();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-solids-" + std::to_string(QCoreApplication::applicationPid()) + ".sol");
};

TEST_F(SolidCommandsTest, TheDefaultCubeIsAddedUnderSolidsAndDrawn) {
  start({"zelt"});
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  const QImage empty = graphics.grabPicture();

  whenModal([](QWidget* dialog) { clickButton(dialog, "OK"); });
  ASSERT_TRUE(command(kCube)->isEnabled());
  command(kCube)->trigger();
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  solidrec* cube = soGetFirstSolid();
  EXPECT_EQ(cube->name, "New Cube");
  EXPECT_NEAR(cube->volume, 1e6, 1e-6);
  EXPECT_EQ(soGetSolidTriangleCount(cube), 12);
  ASSERT_NE(cube->treeItem, nullptr);
  EXPECT_EQ(cube->treeItem->GetName(), "New Cube");
  EXPECT_EQ(ptGetParentItem(cube->treeItem)->GetModuleKind(), MK_SOLID);

  EXPECT_TRUE(processUntil([cube] { return (cube->displayFlags & SOLID_EDGES_LIST) == 0; })) << "edges built";
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture() != empty; })) << "the cube shows";
}

TEST_F(SolidCommandsTest, APrismNeedsPlanView) {
  start({"zelt"});
  QString warning;
  whenModal([&warning](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) warning = message->text();
    clickButton(box, "OK");
  });
  command(kPrism)->trigger();
  EXPECT_TRUE(processUntil([&warning] { return !warning.isEmpty(); }));
  EXPECT_EQ(warning.toStdString(), "You must be in planview to create a prism.");
  EXPECT_EQ(soGetSolidCount(), 0);
}

TEST_F(SolidCommandsTest, ASolidCardFileOpensFromTheCommandLine) {
  std::ofstream(file) << "SOLID\nBEGS\nID 1\nMAT 1\nSNAM \"wedge\"\nVERT 4\n  0\t0\t0\n  10\t0\t0\n  0\t10\t0\n"
                         "  0\t0\t10\nTRI 4\n  0\t2\t1\t0\n  0\t1\t3\t0\n  1\t2\t3\t0\n  0\t3\t2\t0\n"
                         "LAYERS 1 2\nTOPCELLBIAS 0 0.800000\nMINCELLTHICK 0.1\nENDS\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  solidrec* wedge = soGetFirstSolid();
  EXPECT_EQ(wedge->name, "wedge");
  EXPECT_EQ(wedge->endLayer, 2);
  EXPECT_NEAR(wedge->volume, 1000.0 / 6.0, 1e-9);
  EXPECT_NE(wedge->treeItem, nullptr);
}

}  // namespace
