// MT3D > Cell Properties... in the running program opens "3D Grid Cell Properties" on its MT3D page
// for the selected cell, and OK writes the page's values into the cell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QTabWidget>

#include "ModflowProgramFixture.h"
#include "app/grid/ui/CDlgCellPropertiesMT3D.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr int kCellProperties = 37556, kCellPropertiesProgramOk = 1;

class TransportCellPropertiesProgramTest : public ModflowProgramFixture {
 protected:
  // Waits until the program takes commands again, so that the simulation is not deleted under a
  // command still running. The species list is cleared by itself after the deletion.
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    mtDeleteSimulation();
    mtSpecies().clear();
    ModflowProgramFixture::TearDown();
  }
};

TEST_F(TransportCellPropertiesProgramTest, TheMt3dItemOpensTheTransportPageOfTheSelectedCell) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({2, 2, 1, 20.0, 20.0, 10.0}));
  // The order matters: the flow simulation is made on the grid, and the transport simulation
  // follows once its species are known.
  ASSERT_TRUE(mfNewSimulation());
  mtSpecies() = {{"tracer", 1}};
  mtNewSimulation();
  ASSERT_TRUE(mtSimulation().exists);
  gridcellrec* cell = geGet3DCell(1, 2, 1);
  tnSetCurrentModule(MK_GRID3D);  // before selecting: a change of module clears the selections
  seSelectGridCells({cell}, false);

  QString title, tab;
  // Registered before the command is sent, because the dialog opens while the command runs.
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* tabs = dialog->findChild<QTabWidget*>();
    // The page is taken from the tab in front, not searched for. If another page were in front,
    // nothing would be typed, the tab's name would stay empty and the checks below would fail.
    auto* page = tabs ? dynamic_cast<CDlgCellPropertiesMT3D*>(tabs->currentWidget()) : nullptr;
    if (page) {
      tab = tabs->tabText(tabs->currentIndex());
      page->OnBeginEdit(page->Upper(), CDlgCellPropertiesMT3D::ROW_POROSITY, 1);
      page->Upper()->SetItemText(CDlgCellPropertiesMT3D::ROW_POROSITY, 1, "0.17");
      page->OnEndEdit(page->Upper(), CDlgCellPropertiesMT3D::ROW_POROSITY, 1);
    }
    // Clicked whether or not the page was found, so a failing test does not leave the program
    // waiting in an open dialog.
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kCellPropertiesProgramOk))->click();
  });
  runInModule(MK_GRID3D, kCellProperties);
  // The command is not finished when runInModule returns. A title shows that the dialog appeared,
  // and accepting commands again shows that it has closed and OK has done its work.
  ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && commandsAccepted(); }));
  EXPECT_EQ(title, "3D Grid Cell Properties");
  EXPECT_EQ(tab, "MT3D");
  EXPECT_DOUBLE_EQ(mtCellRecord(cell)->prsity, 0.17);
}

}  // namespace
