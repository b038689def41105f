// The 2D mesh in the running program: a MESH2D file opened from the command line shows its root in
// the explorer and its elements in the main window; Triangulate asks before replacing them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "support/ModalDialogs.h"
#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kTriangulate2DMesh = 37886;
constexpr int k2DMeshRootSlot = 4;

class MeshProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // A 4 x 4 lattice of nodes with two elements on its lower-left corner.
    std::ofstream out(path);
    out << "MESH2D\nE3T 1 1 2 6 1\nE3T 2 1 6 5 1\n";
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) out << "ND " << 4 * j + i + 1 << ' ' << 10 * i << ' ' << 10 * j << " 0\n";
    out.close();
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(path);
  }
  const drDisplayList* cellList() {
    return app->frame()->graphicsWindow()->graphics().record().lists.find("2dMesh_Cells");
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-mesh-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_F(MeshProgramTest, OpenedMeshIsInTheTreeAndDrawnAndTriangulateAsksFirst) {
  EXPECT_EQ(me2DMesh().elements.count, 2);
  EXPECT_NE(ptGetRootItem(k2DMeshRootSlot), nullptr);
  EXPECT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));

  QString asked;
  whenModal([&asked](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (!box) return;
    asked = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == "Cancel") b->click();
  });
  ASSERT_TRUE(command(kTriangulate2DMesh)->isEnabled());
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  command(kTriangulate2DMesh)->trigger();
  ASSERT_TRUE(processUntil([&asked] { return !asked.isEmpty(); }))
      << me2DMesh().elements.count << " elements, " << me2DMesh().nodes.numNodes << " nodes";
  EXPECT_EQ(asked, "Retriangulating will delete existing elements.  Continue???");
  EXPECT_EQ(me2DMesh().elements.count, 2);
  EXPECT_GT(me2DMesh().nodes.scalarDataSets.count(), 0);

  whenModal([](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == "OK") b->click();
  });
  command(kTriangulate2DMesh)->trigger();
  EXPECT_TRUE(processUntil([] { return me2DMesh().elements.count == 18; })) << me2DMesh().elements.count;
  EXPECT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));
}

}  // namespace
