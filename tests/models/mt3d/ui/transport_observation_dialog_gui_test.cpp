// "Transport Observation Package" on screen: without observation coverages the note stands in for
// the list, OK stores both switches and Cancel keeps them.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/mt3d/TransportSimulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "models/mt3d/ui/CDlgMtTobsPackage.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// The observation record hangs on the global simulation. Dropping it after each test makes the
// next dialog start from a new record with its default switches.
class TransportObservationDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void TearDown() override { mtSimulation().transportObservation.reset(); }
  RecordingUserInterface ui;
};

TEST_F(TransportObservationDialogTest, WithoutCoveragesTheNoteShowsAndOkStoresTheSwitches) {
  // Both start as the opposite of what is expected, so the checks below also fail if the callback
  // never ran.
  bool noteShown = false, gridShown = true;
  whenModal([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Transport Observation Package");
    // Visibility is read while the dialog is open, since the items of a closed dialog count as not
    // visible.
    noteShown = kitDialogItem(d, 2087)->isVisible();
    gridShown = kitDialogItem(d, 2086)->isVisible();
    auto* concentrations = qobject_cast<QAbstractButton*>(kitDialogItem(d, 2874));
    EXPECT_TRUE(concentrations->isChecked()) << "a new record computes concentrations";
    concentrations->setChecked(false);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2875))->setChecked(true);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1))->click();
  });
  // Cleared right before the dialog opens, so that a bit found afterwards was set by the dialog
  // and not by the setup.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_TRUE(mtTransportObservationDialog());
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2) << "OK marks the project's data modified";
  EXPECT_EQ(testProjectModifiedFlags(PM_TRANSPORT), 0) << "not the transport bit that Delete Simulation clears";
  EXPECT_TRUE(noteShown);
  EXPECT_FALSE(gridShown);
  // Stops the test here if OK stored no record, because the next lines go through the pointer.
  ASSERT_TRUE(mtSimulation().transportObservation);
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0);
  EXPECT_EQ(mtSimulation().transportObservation->massFluxAtSourceSinks, 1);

  whenModal([](QWidget* d) {
    // Sets the switch to the opposite of the 0 stored by the first OK. Only then does the check
    // after Cancel tell a kept value from one written back.
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2874))->setChecked(true);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2))->click();
  });
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_FALSE(mtTransportObservationDialog());
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0) << "Cancel keeps the switches";
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0) << "and marks nothing modified";
}

TEST_F(TransportObservationDialogTest, CoveragesObservingASpeciesAreListedAndOkStoresTheirUse) {
  fcInstallAttributeLayer();
  // Makes a concept model of its own for each coverage, always with the species benzene. The two
  // coverages differ only in name and in what they measure, so it is the measured set that decides
  // which one is listed: "benzene" matches a species, "Head" does not.
  auto coverageOf = [](const std::string& name, const std::set<std::string>& measured) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    model->GetModel()->SetSpecies({{"benzene", 1}});
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    coverage->name = name;
    // A new coverage may already have its attributes, so they are made only when they are absent.
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    fcGetCoverageAtts(coverage)->SetObsTypes(measured);
    fcGetCoverageAtts(coverage)->RebuildTables();
    return coverage;
  };
  coveragerec* listed = coverageOf("plume wells", {"benzene"});
  coverageOf("head wells", {"Head"});
  std::vector<std::string> cells;
  whenModal([&](QWidget* d) {
    auto* grid = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(d, 2086));
    // Collects all cells row by row. Two columns and two rows give four strings: the two headings,
    // the empty text of the check box cell, and the one listed name. Comparing the whole list also
    // proves that "head wells" got no row.
    for (int r = 0; r < grid->GetRowCount(); ++r)
      for (int c = 0; c < grid->GetColumnCount(); ++c) cells.push_back(grid->GetItemText(r, c));
    auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(1, 0));
    ASSERT_TRUE(box && box->GetData());
    box->SetData(0);
    // The cell is changed in code, not by a click, so the notice for row 1, column 0 is sent to
    // the dialog by hand before OK is pressed.
    dynamic_cast<GridNotifyHandler*>(d)->OnGridNotify(grid, 0, 1, 0);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1))->click();
  });
  EXPECT_TRUE(mtTransportObservationDialog());
  EXPECT_EQ(cells, (std::vector<std::string>{"Use", "Coverage", "", "plume wells"}));
  EXPECT_FALSE(fcGetCoverageAtts(listed)->m_useForMt3d);
  // Coverages, their attributes and the tree are global, and TearDown() resets only the
  // observation record, so this test clears up what it made.
  CoverageBuilder::FreeCoverageList();
  fcDeleteAllCoverageAtts();
  ptResetTree();
}

}  // namespace
