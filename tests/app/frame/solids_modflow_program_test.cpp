// The Solids menu's MODFLOW conversions in the running program: Solids -> MODFLOW... lays the 3D
// grid's layers on the solids, Solids -> HUF makes the units and moves the grid onto them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <vector>

#include "ModflowProgramFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/records/Solid.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solids/HufSettings.h"
#include "models/modflow/solids/SolidsToModflow.h"
#include "support/HufSimulation.h"

namespace {

constexpr int kSolidsToModflow = 37629, kSolidsToHuf = 37633;

class SolidsModflowProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    soDeleteAllSolids();
    goModflowSettings() = {};
    goHufSettings() = {};
    ModflowProgramFixture::TearDown();
  }
  // The box over the whole 20 x 20 plan from z0 to z1, of the material, in the layers given.
  static void box(double z0, double z1, int material, int begin, int end) {
    solidrec* solid = soNewSolid(true, "", "", nullptr);
    soSetSolidTriList(solid, sgTestBox({-1, -1, z0}, 22, 22, z1 - z0));
    soUpdateSolidMeasures(solid);
    solid->material = material, solid->beginLayer = begin, solid->endLayer = end;
  }
  // Every column's layer boundaries from the top, the same in each column.
  static bool everyColumnIs(const std::vector<double>& boundaries) {
    const gridrec& grid = ge3DGrid();
    for (const gridcellrec* cell : grid.cells) {
      const mfcellrec& b = goiCellModflow(*const_cast<gridcellrec*>(cell));
      if (b.top != boundaries[cell->k() - 1] || b.bottom != boundaries[cell->k()]) return false;
    }
    return true;
  }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
};

TEST_F(SolidsModflowProgramTest, BoundaryMatchingLaysTheLayersOnTheSolids) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 2, 20.0, 20.0, 20.0}));
  box(12, 30, 1, 1, 1);
  box(-10, 12, 2, 2, 2);
  bool offered = false;
  whenModal([&offered](QWidget* dialog) {
    offered = dialog->windowTitle() == "Solids -> MODFLOW";
    click(dialog, 10);
    click(dialog, 1);
  });
  runInModule(MODULE_SOLID, kSolidsToModflow);
  ASSERT_TRUE(processUntil([] { return everyColumnIs({30, 12, -10}) && commandsAccepted(); }));
  EXPECT_TRUE(offered);
  EXPECT_EQ(goModflowSettings().mode, SOLIDS_BOUNDARY_MATCHING);
  for (const gridcellrec* cell : ge3DGrid().cells) EXPECT_EQ(cell->material, cell->k() == 1 ? 1 : 2);
}

TEST_F(SolidsModflowProgramTest, SolidsToHufMakesTheUnitsAndMovesTheGridOntoThem) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 2, 20.0, 20.0, 20.0}));
  switchSimulationToHuf();
  box(20, 40, 1, 1, 1);
  box(0, 20, 2, 1, 1);
  whenModal([](QWidget* dialog) {
    click(dialog, 1945);
    click(dialog, 1);
  });
  runInModule(MODULE_SOLID, kSolidsToHuf);
  ASSERT_TRUE(processUntil([] { return everyColumnIs({40, 20, 0}) && commandsAccepted(); }));
  ASSERT_EQ(mfGetHUFData()->units.size(), 2u);
  EXPECT_EQ(mfGetHUFData()->units[1].materialId, 2);
  EXPECT_EQ(goHufSettings().adjust, 1);
  EXPECT_EQ(goHufSettings().fractions, (std::vector<double>{0.5, 0.5}));
}

}  // namespace
