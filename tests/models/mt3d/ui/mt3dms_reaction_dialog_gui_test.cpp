// "MT3DMS Chemical Reaction Package" on screen: the controls each sorption code enables, layer by
// layer against cell by cell, the layer shown, what OK writes back, and the refusal without species.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/CDlgMt3dChemicalPackage.h"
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

// Checks the reaction dialog both as a directly built object and through its command. The sorption
// code, the kinetic choice and the layer or cell mode together decide which controls and grid rows
// can be used. Edits collect in the dialog's working record, layer by layer, and OK moves them to
// the shared simulation. The ids here name the dialog's items. The fixture supplies three layers
// and two species, and individual tests change the species or flavour.
enum { kSorption = 5, kKinetic = 9, kCellByCell = 13, kInitialPhase = 14, kLayer = 1853, kBulkDensity = 19,
       kEditDensity = 31, kPorosity = 20, kEditPorosity = 37 };

class Mt3dmsReactionDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    mtSimulation().basic->layers.resize(3);
    mtSpecies() = {{"a", 1}, {"b", 1}};
  }
  void TearDown() override {
    mtSimulation().mt3dmsReaction.reset();
    mtSimulation().basic.reset();
    // The last test switches the flavour, so it is set back here for whatever runs next.
    mtSimulation().flavour = kMt3dms;
    mtSpecies().clear();
  }
  static double edit(QWidget* d, int id) { return dynamic_cast<CEditZELTFloat*>(kitDialogItem(d, id))->GetDouble(); }
  // Finds a label by its text, since labels are not reached by id here. A missing label is
  // reported as a failure of its own; otherwise the false returned would satisfy a check that
  // expects a disabled label.
  static bool labelOn(QWidget* d, const QString& text) {
    for (const QLabel* label : d->findChildren<QLabel*>())
      if (label->text() == text) return label->isEnabled();
    ADD_FAILURE() << text.toStdString();
    return false;
  }
  RecordingUserInterface ui;
};

TEST_F(Mt3dmsReactionDialogTest, SorptionCodesEnableTheirPropertiesLayerByLayerAndCellByCell) {
  CDlgMt3dChemicalPackage dialog(mtSimulation().mt3dmsReaction, mtSpecies(), kMt3dms);
  ASSERT_TRUE(mtSimulation().mt3dmsReaction);  // made for the dialog
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "MT3DMS Chemical Reaction Package");
  EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(&dialog, kSorption))->count(), 7);
  CSpreadSheetZELT* grid = dialog.Grid();
  // A header and ten rows: five properties, each with an odd row for the value and an even row for
  // its "Edit..." cell.
  EXPECT_EQ(grid->GetRowCount(), 11);
  EXPECT_EQ(grid->GetItemText(0, 3), "b");
  // Set before the table runs, because rows 7 and 9 are expected to be enabled for each code in
  // it.
  choose(&dialog, kKinetic, 1);
  struct {
    int code;
    bool density, porosity, initialBox;
    // Row 1 is in none of the lists because the initial phase box is still off. Code 5, for
    // example, needs porosity but no bulk density, and so leaves row 3 out.
    std::vector<int> rows;  // the enabled value rows of a species column
  } const cases[] = {
      {0, false, false, false, {7, 9}},        {1, true, false, false, {3, 7, 9}},
      {3, true, false, false, {3, 5, 7, 9}},   {4, true, false, true, {3, 5, 7, 9}},
      {5, false, true, true, {5, 7, 9}},       {6, true, true, true, {3, 5, 7, 9}},
  };
  for (const auto& c : cases) {
    choose(&dialog, kSorption, c.code);
    EXPECT_EQ(on(&dialog, kBulkDensity), c.density) << c.code;
    EXPECT_EQ(on(&dialog, kPorosity), c.porosity) << c.code;
    EXPECT_EQ(labelOn(&dialog, "Bulk density:"), c.density) << c.code;
    EXPECT_EQ(labelOn(&dialog, "Immobile porosity:"), c.porosity) << c.code;
    EXPECT_EQ(on(&dialog, kInitialPhase), c.initialBox) << c.code;
    std::vector<int> rows;
    // Steps by two to visit just the value rows 1, 3, 5, 7 and 9.
    for (int r = 1; r <= 10; r += 2)
      if (!grid->GetCell(r, 2)->IsDisabled()) rows.push_back(r);
    EXPECT_EQ(rows, c.rows) << c.code;
  }
  // The loop ended on code 6, which makes this box available; ticking it brings row 1 into use.
  click(&dialog, kInitialPhase);
  EXPECT_EQ(grid->GetItemText(1, 0), "IC immobile phase");
  EXPECT_FALSE(grid->GetCell(1, 2)->IsDisabled());
  EXPECT_FALSE(grid->isRowHidden(1));
  EXPECT_TRUE(grid->isRowHidden(2));

  // Changing the mode swaps each pair of rows: value row 3 is hidden and its button row 4 appears.
  // The layer control goes off because it has no meaning for whole arrays.
  click(&dialog, kCellByCell);
  EXPECT_TRUE(grid->isRowHidden(3));
  EXPECT_FALSE(grid->isRowHidden(4));
  EXPECT_EQ(grid->GetItemText(4, 2), "Edit...");
  EXPECT_FALSE(on(&dialog, kBulkDensity));
  EXPECT_TRUE(on(&dialog, kEditDensity) && on(&dialog, kEditPorosity));
  EXPECT_FALSE(on(&dialog, kLayer));
  EXPECT_FALSE(labelOn(&dialog, "Layer:"));
  // Cell by cell the value goes through the array editor; its label stays with the button.
  EXPECT_TRUE(labelOn(&dialog, "Bulk density:") && labelOn(&dialog, "Immobile porosity:"));
  // Without kinetics the button row 8 is disabled too, so the rule holds in this mode as well.
  choose(&dialog, kKinetic, 0);
  EXPECT_TRUE(grid->GetCell(8, 2)->IsDisabled());
}

TEST_F(Mt3dmsReactionDialogTest, LayersShowTheirValuesAndOkWritesTheModesShare) {
  mtSpecies() = {{"a", 1}};
  // A reference to the owning pointer, not to the record, so it stays valid if the command
  // replaces the record.
  std::unique_ptr<chemicalrec>& slot = mtSimulation().mt3dmsReaction;
  whenModal([](QWidget* d) {
    auto* dialog = dynamic_cast<CDlgMt3dChemicalPackage*>(d);
    ASSERT_TRUE(dialog);
    // Code 6 enables bulk density and porosity together, so both can be filled in one visit.
    choose(d, kSorption, 6);
    dlgSetItemDouble(d, kBulkDensity, 1.5, -1);
    dialog->Grid()->SetItemText(3, 2, "0.25");
    // Changing the layer first keeps what was entered for the layer being left, here the 1.5 and
    // 0.25 of layer 1.
    dialog->ShowLayer(9);  // beyond the layers: the last one
    EXPECT_EQ(dialog->layer, 3);
    dlgSetItemDouble(d, kPorosity, 0.3, -1);
    dialog->ShowLayer(1);
    EXPECT_DOUBLE_EQ(edit(d, kBulkDensity), 1.5);
    // Only the first four characters are compared, so further digits in the cell do not matter.
    EXPECT_EQ(dialog->Grid()->GetItemText(3, 2).substr(0, 4), "0.25");
    dialog->OnGridNotify(dialog->Grid(), GRID_BEGIN_EDIT, 5, 2);
    dialog->Grid()->SetItemText(5, 2, "x");
    dialog->OnGridNotify(dialog->Grid(), GRID_END_EDIT, 5, 2);
    EXPECT_EQ(dialog->Grid()->GetItemText(5, 2), "0.0");
    click(d, kCellByCell);
    click(d, 1);
  });
  mtChemicalReactionDialog();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->sorptionType, 6);
  EXPECT_EQ(slot->cellByCell, 1);
  // Each value sits at the layer that was shown when it was typed: 1.5 in the first, 0.3 in the
  // third. Both are written although the mode is cell by cell, unlike the 0.25 in the grid.
  EXPECT_EQ(slot->bulkDensity, (std::vector<double>{1.5, 0.0, 0.0}));
  EXPECT_EQ(slot->immobilePorosity, (std::vector<double>{0.0, 0.0, 0.3}));
  EXPECT_EQ(slot->sorptionConst1[0][0], 0.0);  // cell by cell keeps the layer values

  whenModal([](QWidget* d) {
    auto* dialog = dynamic_cast<CDlgMt3dChemicalPackage*>(d);
    dialog->Grid()->SetItemText(3, 2, "0.5");  // opens cell by cell: the value rows are hidden
    // Back to layer by layer before OK, which now writes the grid's 0.5 to the first species and
    // layer.
    click(d, 12);
    click(d, 1);
  });
  mtChemicalReactionDialog();
  EXPECT_EQ(slot->cellByCell, 0);
  EXPECT_EQ(slot->sorptionConst1[0][0], 0.5);
}

TEST_F(Mt3dmsReactionDialogTest, Seam3dBiodegradationKeepsSorptionOnAndNoSpeciesRefuses) {
  mtSimulation().flavour = kSeam3d;
  mtSimulation().biodegradation = std::make_unique<biodegradationrec>();
  CDlgMt3dChemicalPackage dialog(mtSimulation().mt3dmsReaction, mtSpecies(), kSeam3d);
  dialog.show();
  // With biodegradation present a new record starts with sorption 1.
  EXPECT_EQ(dialog.work.sorptionType, 1);
  // Codes 5 and 0 are both refused with one message each, and the working record stays at 1.
  choose(&dialog, kSorption, 5);
  EXPECT_EQ(ui.takeMessageTexts().size(), 1u);
  EXPECT_EQ(dialog.work.sorptionType, 1);
  choose(&dialog, kSorption, 0);
  EXPECT_EQ(ui.takeMessageTexts().size(), 1u);
  // Code 3 is accepted silently: the message list at the end of the test has no entry for it.
  choose(&dialog, kSorption, 3);
  click(&dialog, 12 + 1);
  // Reset asks before it deletes, so the answer is queued first. Afterwards sorption is 1 again,
  // not 0, and the mode is layer by layer.
  ui.queueAnswer(1);
  click(&dialog, 4);  // Reset
  EXPECT_EQ(dialog.work.sorptionType, 1);
  EXPECT_EQ(dialog.work.cellByCell, 0);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, 12))->isChecked());
  dialog.OnCancel();
  // The fixture's teardown does not clear this record, so the test does it.
  mtSimulation().biodegradation.reset();

  mtSpecies().clear();
  // No handler for a modal dialog is registered, because without species the command only gives
  // its message.
  mtChemicalReactionDialog();
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"This will delete current Chemical Reaction Package data. "
                                      "Do you wish to continue?",
                                      "You must define species before entering data in this package."}));
}

}  // namespace
