// "MODFLOW Layers -> 2D Scatter Points" chosen from the 3D Grid module's Grid menu of the running
// program, with a MODFLOW model on the grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "data/DataSet.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterSet.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Builds a small 3D grid in the running program, gives its cells MODFLOW elevations and follows
// the menu command from disabled to a finished scatter set. The command is looked up through the
// menu bar of the current module, so the 3D grid module has to be current first. It is checked as
// disabled before the model hooks are set and as enabled afterwards. Its dialog is answered by a
// callback armed before the trigger, and the new set is then read from the 2D scatter list.
constexpr int kModflowLayersTo2DScatter = 37212, kModflowLayersProgramCountEdit = 6;

class ModflowLayersProgramTest : public RunningProgramFixture {
 protected:
  // The array access, the model hooks and the 3D grid are global, so they are put back before the
  // program itself is taken down; otherwise they would reach the next test.
  void TearDown() override {
    mfSetArrayAccess({});
    fdiResetGridModelHooks();
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  // The item in the Grid menu of the current module's menu bar as the menu shows it when opened;
  // null when there is none.
  QAction* gridMenuItem() {
    for (QAction* title : app->frame()->menuBar()->actions()) {
      QMenu* menu = title->menu();
      if (!menu || title->text().remove('&') != "Grid") continue;
      emit menu->aboutToShow();
      return findMenuItem(menu, kModflowLayersTo2DScatter);
    }
    return nullptr;
  }
  bool offered() {
    QAction* item = gridMenuItem();
    return item && item->isEnabled();
  }
};

TEST_F(ModflowLayersProgramTest, TheGridMenuCommandMakesTheLayersSet) {
  start({"zelt"});
  // Three columns of two layers, every cell active: 20 to 10 and 10 to 0.
  gridcreaterec p;
  p.numCellsX = 3, p.numCellsY = 1, p.numCellsZ = 2;
  p.lengthX = 30.0, p.lengthY = 10.0, p.lengthZ = 20.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    // Layers count from 1 at the top: k 1 gets top 20 - 10 * 0 = 20 and bottom 10, k 2 gets top 10
    // and bottom 0.
    mfCellRecord(c)->top = 20.0 - 10.0 * (c->k() - 1);
    mfCellRecord(c)->bottom = mfCellRecord(c)->top - 10.0;
  }
  tnSetCurrentModule(MK_GRID3D);
  ASSERT_TRUE(processUntil([this] { return gridMenuItem() != nullptr; }));
  EXPECT_FALSE(offered()) << "no MODFLOW simulation yet";

  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  ModflowArrayAccess access;
  // The six entries match the 3 x 1 x 2 cells. assign returns nothing, so the comma expression
  // supplies the lambda's true.
  access.getIbound = [](std::vector<int>& ibound) { return ibound.assign(6, 1), true; };
  mfSetArrayAccess(access);
  whenModal([](QWidget* dialog) {
    dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, kModflowLayersProgramCountEdit))->SetInt(2);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  QAction* item = nullptr;
  ASSERT_TRUE(processUntil([&] {
    item = offered() ? gridMenuItem() : nullptr;
    return item && FrameAcceptsCommands();
  }));
  EXPECT_EQ(item->text().remove('&'), "MODFLOW Layers -> 2D Scatter Points");
  item->trigger();

  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1; }));
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "Layers");
  EXPECT_NE(set->treeItem, nullptr);
  // One point for each of the three columns, not for each of the six cells.
  EXPECT_EQ(set->points.count, 3);
  std::vector<std::string> names;
  for (const functionrec* d = set->points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  // Two model layers with a count of 2 give four bottoms, and the single top makes five datasets.
  EXPECT_EQ(names, (std::vector<std::string>{"Top Elevation Layer 1", "Bottom Elevation Layer 1",
                                             "Bottom Elevation Layer 2", "Bottom Elevation Layer 3",
                                             "Bottom Elevation Layer 4"}));
  for (const vertexrec* v = set->points.head; v; v = v->next) EXPECT_NEAR(v->z, 0.0, 1e-6) << "the lowest bottom";
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
}

}  // namespace
