// "RT3D Chemical Reaction Package" on screen: the lists and columns each reaction model and solver
// shows, the sorption cells of immobile species, the parameter columns, and what OK writes back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/CDlgRt3dChemReaction.h"
#include "platform/RecordingUserInterface.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;

// Ids of the two lists, the buttons and the edit fields; the bare id 1 is OK.
enum { kSorption = 5, kSolver = 7, kVaryAll = 28, kDefine = 29, kLayer = 1853, kBulkDensity = 18, kCellByCell = 14 };

class Rt3dReactionDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    // The simulation, species and parameters are shared by the whole program, so the tests start
    // from a known RT3D setup: two layers, species "a" mobile and "b" immobile.
    mtSimulation().flavour = kRt3d;
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    mtSimulation().basic->layers.resize(2);
    mtSpecies() = {{"a", 1}, {"b", 0}};
  }
  // Puts back the shared state that SetUp and the tests changed, so that nothing of RT3D is left
  // for tests that run later in the same program.
  void TearDown() override {
    mtSimulation().rt3dReaction.reset();
    mtSimulation().basic.reset();
    mtSimulation().flavour = kMt3dms;
    mtSimulation().reactionModel = 0;
    mtSimulation().variableParameters = false;
    mtSpecies().clear();
    mtReactionParameters().clear();
  }
  // Types as a user does, between the begin and end notifications. The dialog judges the text when
  // the edit ends: it may store it or put the old one back.
  static void type(CSpreadSheetZELT* grid, CDlgRt3dChemReaction* d, int row, int column, const std::string& text) {
    d->OnGridNotify(grid, GRID_BEGIN_EDIT, row, column);
    grid->SetItemText(row, column, text);
    d->OnGridNotify(grid, GRID_END_EDIT, row, column);
  }
  RecordingUserInterface ui;
};

TEST_F(Rt3dReactionDialogTest, ModelsAndSolversChooseTheListsAndColumns) {
  // Each row gives a model and solver, then what must be usable or visible. Model 5 offers both
  // lists, and its solver 2 shows one tolerance column, renamed "rktol", where solver 1 shows
  // "atol" and "rtol".
  struct {
    int model, solver;
    bool sorptionList, solverList, atol, rtol;
    const char* atolTitle;
  } const cases[] = {
      {0, 0, true, false, false, false, "atol"}, {2, 0, true, false, false, false, "atol"},
      {4, 0, false, true, true, true, "atol"},   {5, 2, true, true, true, false, "rktol"},
      {5, 1, true, true, true, true, "atol"},
  };
  for (const auto& c : cases) {
    // Set before the dialog is made, so that it opens with this model.
    mtSimulation().reactionModel = c.model;
    CDlgRt3dChemReaction dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "RT3D Chemical Reaction Package");
    choose(&dialog, kSolver, c.solver);
    CSpreadSheetZELT* grid = dialog.SpeciesGrid();
    EXPECT_EQ(on(&dialog, kSorption), c.sorptionList) << c.model;
    EXPECT_EQ(on(&dialog, kSolver), c.solverList) << c.model;
    // The table states what is visible and the grid reports what is hidden, hence the negation.
    // Columns 1 and 2 are the two tolerances.
    EXPECT_EQ(!grid->isColumnHidden(1), c.atol) << c.model << c.solver;
    EXPECT_EQ(!grid->isColumnHidden(2), c.rtol) << c.model << c.solver;
    EXPECT_EQ(grid->GetItemText(0, 1), c.atolTitle) << c.solver;
    // Cancelled, not accepted, so that a case does not hand its choices on to the next.
    dialog.OnCancel();
  }
}

TEST_F(Rt3dReactionDialogTest, ImmobileSpeciesHaveNoSorptionAndOkStoresTheirTolerancesOnly) {
  mtSimulation().reactionModel = 5;
  whenModal([](QWidget* w) {
    auto* d = dynamic_cast<CDlgRt3dChemReaction*>(w);
    ASSERT_TRUE(d);
    CSpreadSheetZELT* grid = d->SpeciesGrid();
    EXPECT_DOUBLE_EQ(dynamic_cast<CEditZELTFloat*>(kitDialogItem(w, kBulkDensity))->GetDouble(), 1600000.0);
    // Sorption 0 needs no constants, 1 needs the first (column 3) and 3 needs both (columns 3 and
    // 5).
    choose(w, kSorption, 0);
    EXPECT_TRUE(grid->isColumnHidden(3) && grid->isColumnHidden(5));
    choose(w, kSorption, 1);
    EXPECT_FALSE(grid->isColumnHidden(3));
    EXPECT_TRUE(grid->isColumnHidden(5));
    choose(w, kSorption, 3);
    EXPECT_FALSE(grid->isColumnHidden(5));
    // Row 2 is the immobile "b": its sorption cell is disabled and blank, while "a" in row 1 can
    // be edited.
    EXPECT_TRUE(grid->GetCell(2, 3)->IsDisabled());
    EXPECT_EQ(grid->GetItemText(2, 3), "");
    EXPECT_FALSE(grid->GetCell(1, 3)->IsDisabled());
    type(grid, d, 1, 3, "0.5");
    type(grid, d, 1, 5, "-1");  // refused: the old text comes back
    EXPECT_EQ(grid->GetItemText(1, 5), "0.0");
    // Tolerances apply to immobile species as well, so both are accepted in the same row.
    type(grid, d, 2, 1, "0.001");
    type(grid, d, 2, 2, "0.002");
    // Layers count from 1 in the dialog, so a request for 0 is held at 1.
    d->ShowLayer(0);
    EXPECT_EQ(d->layer, 1);
    // Entering cell by cell swaps the constant in column 3 for column 4 and disables the single
    // bulk density.
    click(w, kCellByCell);
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_FALSE(grid->isColumnHidden(4));
    EXPECT_FALSE(on(w, kBulkDensity));
    // OK is pressed with column 3 hidden, and the 0.5 typed there is still stored.
    click(w, 1);
  });
  mtRt3dChemicalReactionDialog();
  const rt3dchemicalrec& rec = *mtSimulation().rt3dReaction;
  EXPECT_EQ(rec.sorptionType, 3);
  EXPECT_EQ(rec.cellByCell, 1);
  // The -1 was refused and the immobile row took no constant, so 0.5 is the one sorption value
  // typed in.
  EXPECT_EQ(rec.sorptionConst1[0], (std::vector<double>{0.5, 0.0}));
  EXPECT_DOUBLE_EQ(mtSpecies()[1].atol, 0.001);
  EXPECT_DOUBLE_EQ(mtSpecies()[1].rtol, 0.002);
}

TEST_F(Rt3dReactionDialogTest, ParameterColumnsFollowWhichParametersVary) {
  mtSimulation().reactionModel = 10;
  // The middle field says whether a parameter varies in space: "k1" does and gets an "edit"
  // button, "k2" does not and shows its value 2.5. As the two differ, both columns are visible.
  mtReactionParameters() = {{"k1", 1, 0.0}, {"k2", 0, 2.5}};
  CDlgRt3dChemReaction dialog;
  dialog.show();
  CSpreadSheetZELT* grid = dialog.ParameterGrid();
  EXPECT_FALSE(grid->isColumnHidden(1) || grid->isColumnHidden(2));
  EXPECT_EQ(grid->GetItemText(1, 2), "edit");
  EXPECT_EQ(grid->GetItemText(2, 1), "2.5");
  // Model 10 lets the user define parameters and choose for each whether it varies; model 4 below
  // has only the one switch for all.
  EXPECT_FALSE(on(&dialog, kVaryAll));
  EXPECT_TRUE(on(&dialog, kDefine));
  type(grid, &dialog, 2, 1, "-3");  // parameter values may be negative
  EXPECT_DOUBLE_EQ(dialog.parameters[1].value, -3.0);
  dialog.OnCancel();

  mtSimulation().reactionModel = 4;
  CDlgRt3dChemReaction fixed;
  fixed.show();
  EXPECT_TRUE(on(&fixed, kVaryAll));
  EXPECT_FALSE(on(&fixed, kDefine));
  EXPECT_TRUE(fixed.ParameterGrid()->isColumnHidden(2));
  // The switch exchanges the value column for the "edit" buttons in every row.
  click(&fixed, kVaryAll);
  EXPECT_TRUE(fixed.ParameterGrid()->isColumnHidden(1));
  EXPECT_EQ(fixed.ParameterGrid()->GetItemText(2, 2), "edit");
  EXPECT_TRUE(fixed.variableParameters);
  fixed.OnCancel();

  // Without species the command stops at its warning, so no handler is needed for a dialog.
  mtSpecies().clear();
  mtRt3dChemicalReactionDialog();
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"You must define species before entering data in this package."}));
}

}  // namespace
