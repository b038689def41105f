// Map polygons meshed into the 2D mesh in the running program: two paved squares sharing an arc come
// out as one drawn mesh with one node per place on the shared arc, and Relax Elements... on it moves
// interior nodes only.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <map>
#include <utility>

#include "RunningProgramFixture.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/CoverageList.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingCases.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kRelaxElements = 37893;

class MapMeshProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    RunningProgramFixture::TearDown();
  }
};

TEST_F(MapMeshProgramTest, TwoPolygonsMakeOneMeshThatRelaxesInsideOnly) {
  startAndShowGraphics();
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  const MeshingCase squares = meshingCases().back();
  ASSERT_EQ(squares.name, "two squares sharing an arc");
  ASSERT_DOUBLE_EQ(buildCase(b, squares, MESH_PAVE, 1, 1.0), 200.0);
  meshrec& mesh = me2DMesh();
  // The driver as Map -> 2D Mesh runs it, on a coverage without attributes of its own.
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, true, mesh));
  EXPECT_TRUE(processUntil([this] { return displayListShown("2dMesh_Cells"); }));

  std::map<std::pair<double, double>, int> onSharedArc;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->x == 10.0) ++onSharedArc[{n->x, n->y}];
  EXPECT_EQ(onSharedArc.size(), 11u);
  for (const auto& [place, count] : onSharedArc) EXPECT_EQ(count, 1) << place.second;

  std::map<const noderec*, std::pair<double, double>> before;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) before[n] = {n->x, n->y};
  bool asked = false;
  whenModal([&asked](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Relax Elements");
    whenModal([&asked](QWidget* question) {
      auto* box = qobject_cast<QMessageBox*>(question);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "No elements are selected. Do you want to relax the entire mesh?");
      asked = true;
      for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&') == "Yes") button->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  tnSetCurrentModule(3);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kRelaxElements)->isEnabled();
  }));
  triggerWhenAccepted(kRelaxElements);
  ASSERT_TRUE(processUntil([&asked] { return asked && !QApplication::activeModalWidget(); }));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  int moved = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const bool still = before[n] == std::pair{n->x, n->y};
    if (elIsBoundaryNode(n)) {
      EXPECT_TRUE(still) << n->x << " " << n->y;
    }
    moved += still ? 0 : 1;
  }
  EXPECT_GT(moved, 0);
  mesh.Reset();
}

}  // namespace
