// Transport point sources in the running program: selected cells with a well source show their
// symbol and, with the legend on, the transport symbol legend; MT3D > Point Sources/Sinks... opens
// the dialog on those cells, and the mixing and areal items open theirs.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "ModflowProgramFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/CDlgPointSourceSink.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Puts well sources on two selected cells and follows them into the picture and then into the
// dialogs. The display is checked through the names of the display lists, the dialogs through
// their titles and, for the point sources, the number of rows. Each dialog is cancelled by a
// handler queued before its command runs. The grid must exist before the flow simulation and the
// transport simulation are made, and the mixing switch is on before sources are set.
constexpr int kPointSources = 37567, kMixing = 37575, kArealSources = 37553;

class Mt3dPointSourcesProgramTest : public ModflowProgramFixture {
 protected:
  // The display options are global like the simulation and the species, so the legend turned on
  // here is put back to its defaults.
  void TearDown() override {
    gdMt3dDisp = mtgriddisprec();
    mtDeleteSimulation();
    mtSpecies().clear();
    ModflowProgramFixture::TearDown();
  }
};

TEST_F(Mt3dPointSourcesProgramTest, WellSourcesShowTheirSymbolsAndTheMenuItemOpensTheDialogOnTheSelection) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 1, 100.0, 100.0, 10.0}));
  ASSERT_TRUE(mfNewSimulation());
  mtNewSimulation();
  ASSERT_TRUE(mtSimulation().exists);
  mtSimulation().packages[mtpkg::ssm] = true;
  mtSpecies() = {{"a", 1}};
  const std::vector<int> ids{static_cast<int>(geGet3DCell(1, 1, 1)->id()),
                             static_cast<int>(geGet3DCell(2, 3, 1)->id())};
  // The selection made here is used twice: the loop below puts a source on each selected cell, and
  // the dialog later lists the same cells.
  for (int id : ids) seSelectGridCell(id, false, false);
  for (const gridcellrec* cell : seGetSelectedGridCells())
    mtSetCellPointSource(-1, cell->i(), cell->j(), cell->k(), 1, {{5.0, 5.0}}, kPointSourceWell);
  gdMt3dDisp.symbolLegend.SetOn(1);
  // The options were changed directly in the record, so the displays are marked out of date before
  // the redraw is asked for.
  gdMarkModelDisplaysDirty();
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([this] { return displayListShown("Mt3d_SourceSinks"); }));
  EXPECT_TRUE(processUntil([this] { return displayListShown("Legend_Mt3d"); }));

  QString title;
  int rows = 0;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // If another dialog comes up the cast gives null and rows stays 0, which fails the row check
    // instead of crashing.
    if (auto* d = dynamic_cast<CDlgPointSourceSink*>(dialog)) rows = d->Grid()->GetRowCount();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  });
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DGRID, kPointSources));
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && commandsAccepted(); }));
  EXPECT_EQ(title, "Point Source/Sink BC");
  EXPECT_EQ(rows, 2 + 2) << "titles, All and the two selected cells";
  EXPECT_EQ(mfModelData()->GetNumMt3dSources(), 2) << "Cancel changes nothing";

  // The mixing package and, once recharge carries concentrations, the areal sources of the cells.
  mfGetGridData()->rechargeInUse = true;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  ASSERT_EQ(mtiInitializeRechargeConcentrations(), 1);
  for (const auto& [id, expected] : {std::pair{kMixing, "Source/Sink Mixing Package"}, {kArealSources, "Properties"}}) {
    // Declared inside the loop so that it starts empty for each item; a title left from the first
    // dialog would end the second wait too soon.
    QString shown;
    whenModal([&shown](QWidget* dialog) {
      shown = dialog->windowTitle();
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
    });
    ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DGRID, id));
    ASSERT_TRUE(processUntil([&] { return !shown.isEmpty() && commandsAccepted(); }));
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
