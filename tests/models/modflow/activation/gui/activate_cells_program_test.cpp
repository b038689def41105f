// Feature Objects > Activate Cells in Coverage(s) in the running program without a MODFLOW
// simulation: after OK to its warning the cells outside the boundary polygon are hidden.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "app/frame/ModflowProgramFixture.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridLocation.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/TopologyLinks.h"

namespace {

// The command goes to the map module under this id. A run needs the grid and an active boundary
// coverage to exist first and an answer to the warning armed before the command starts, because
// the result is read from the cells' display flags afterwards.
constexpr int kActivateCells = 37387;

class ActivateCellsProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    // A command may still be working on the coverages, so the teardown waits for it to end before
    // the global coverage list and its attributes are freed.
    processUntil([] { return commandsAccepted(); });
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    ModflowProgramFixture::TearDown();
  }
  // The active coverage of a MODFLOW model, defining the model boundary with the box.
  static void boundaryCoverage(double x0, double y0, double x1, double y1) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.m_defineBoundary = true;
    CoverageBuilder::Box(c, x0, y0, x1, y1);
    // The sync comes after the box is drawn, so the attributes are matched to a coverage that
    // already has its polygon.
    atts.SyncWithCoverage(c);
    feSetActiveCoverage(c, false);
  }
};

TEST_F(ActivateCellsProgramTest, WithoutMODFLOWTheCellsOutsideThePolygonAreHidden) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 1, 40.0, 40.0, 10.0}));
  boundaryCoverage(0.0, 0.0, 20.0, 20.0);
  std::string warning;
  // The answer is armed before the command runs, since a modal box holds the command until it is
  // closed. If no box appears, the warning stays empty and the last check fails.
  whenModal([&warning](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    warning = box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  runInModule(MK_MAP, kActivateCells);
  // Both directions are checked: of the cell centres at 5, 15, 25 and 35, only the four cells with
  // x and y at 5 or 15 may be shown. A grid with all its cells still shown gives false, so the
  // wait cannot end early.
  const auto hiddenOutside = [] {
    for (const gridcellrec* cell : ge3DGrid().cells) {
      Point3d c;
      geGet3DCellCentroid(&c, static_cast<int>(cell->id()));
      if (((cell->gridFlags & GRID_CELL_VISIBLE) != 0) != (c.x < 20.0 && c.y < 20.0)) return false;
    }
    return true;
  };
  ASSERT_TRUE(processUntil([&] { return hiddenOutside() && commandsAccepted(); }));
  EXPECT_EQ(warning.rfind("WARNING!!!  MODFLOW is not initialized", 0), 0u) << warning;
}

}  // namespace
