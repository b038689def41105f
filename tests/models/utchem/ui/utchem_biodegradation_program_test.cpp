// The UTCHEM biodegradation menu in the running program: General Species Options opens the chemical
// species and combination commands as types are set, every item opens its dialog, and a species
// picked in the products' picker marks the project modified even when the dialog is cancelled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>

#include "UtchemProgramFixture.h"
#include "core/project/ProjectState.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgUtEntryGrids.h"
#include "models/utchem/ui/CDlgUtGenSpec.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// The cast is unchecked, so the id must be that of a button.
void clickItem(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }

// Commands are run here through their menu items, so the enabling rules and the write-back after
// OK are tested along with the dialogs. A test registers the dialog's callback, triggers the item
// and then processes events until the callback has run and no modal dialog is left.
class UtchemBiodegradationProgramTest : public UtchemProgramTest {
 protected:
  void startWithSimulation() {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
    ASSERT_TRUE(chNewSimulation(true));
  }
  // Sets the type of the species in the 1-based row through General Species Options, as its list ends.
  void setTypeThroughTheMenu(int row, int type) {
    // Being static, the flag can be used by the callback and the wait without a capture, and it
    // outlives this call if the wait gives up first. It keeps its value between calls, hence the
    // reset on the next line.
    static bool done = false;
    done = false;
    whenModal([row, type](QWidget* d) {
      auto* table = static_cast<CSpreadSheetZELT*>(kitDialogItem(d, IDC_TABLE_GRID));
      dynamic_cast<CGridCellCombo*>(table->GetCell(row, 1))->SetData(type);
      dynamic_cast<CDlgUtGenSpec*>(d)->OnGridNotify(table, GRID_END_EDIT, row, 1);
      clickItem(d, IDC_KIT_OK);
      done = true;
    });
    utchemItem(CH_CMD_GENERAL_SPECIES_OPTIONS)->trigger();
    // The callback sets the flag while the dialog may still be closing, so the wait also asks that
    // no modal widget remain.
    ASSERT_TRUE(processUntil([] { return done && !QApplication::activeModalWidget(); }));
  }
  // Looking the item up brings its menu up to date, so the answer reflects the current simulation.
  bool enabled(int id) { return utchemItem(id)->isEnabled(); }
};

TEST_F(UtchemBiodegradationProgramTest, TypesOpenTheSpeciesCommandsAndEveryItemOpensItsDialog) {
  ASSERT_NO_FATAL_FAILURE(startWithSimulation());
  EXPECT_FALSE(enabled(CH_CMD_CHEMICAL_SPECIES));
  EXPECT_FALSE(enabled(CH_CMD_DEFINE_COMBINATIONS));
  // Row 2 is oil, after the header and water, and 1 makes it chemical.
  ASSERT_NO_FATAL_FAILURE(setTypeThroughTheMenu(2, 1));
  EXPECT_EQ(chGetSimulation()->standard[CH_OIL].bio.ITYPE, 1);
  EXPECT_TRUE(enabled(CH_CMD_CHEMICAL_SPECIES));
  EXPECT_FALSE(enabled(CH_CMD_DEFINE_COMBINATIONS));
  // Combinations need a biological species too, and products need a combination, so both items
  // stay closed.
  EXPECT_FALSE(enabled(CH_CMD_PRODUCTS));
  // Water becomes biological, which gives the simulation one species of each type.
  ASSERT_NO_FATAL_FAILURE(setTypeThroughTheMenu(1, 2));
  EXPECT_TRUE(enabled(CH_CMD_DEFINE_COMBINATIONS));
  EXPECT_TRUE(enabled(CH_CMD_BIOLOGICAL_SPECIES));
  // One default combination, added directly, is enough to open the items that work on existing
  // combinations.
  chGetSimulation()->biology.combinations.resize(1);
  const std::pair<int, const char*> items[] = {
      {CH_CMD_GENERAL_SPECIES_OPTIONS, "Properties"},
      {CH_CMD_BIOLOGICAL_SPECIES, "Properties"},
      {CH_CMD_CHEMICAL_SPECIES, "Chemical Species"},
      {CH_CMD_KINETICS, "Kinetics Parameters"},
      {CH_CMD_DEFINE_COMBINATIONS, "Define Metabolic Combinations"},
      {CH_CMD_COMBINATION_PARAMETERS, "Metabolic Combination Parameters"},
      {CH_CMD_AEROBIC_COMETABOLISM, "Properties"},
      {CH_CMD_PRODUCTS, "Metabolic Combination Products"},
      {CH_CMD_INHIBITORS, "Reaction Inhibitors"},
      {CH_CMD_LIMITING_NUTRIENTS, "Limiting Nutrients"},
      {CH_CMD_COMPETING_SUBSTRATES, "Competing Substrates"},
      {CH_CMD_TRACER_PROPERTIES, "Tracer Properties"},
      {CH_CMD_BULK_DENSITY, "Bulk Density"},
  };
  for (const auto& [id, expected] : items) {
    static QString caption;
    // Cleared for each item, or the previous caption would end the wait before the new dialog had
    // appeared.
    caption.clear();
    QAction* item = utchemItem(id);
    ASSERT_TRUE(item && item->isEnabled()) << expected;
    whenModal([](QWidget* dialog) {
      caption = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    });
    item->trigger();
    ASSERT_TRUE(processUntil([] { return !caption.isEmpty() && !QApplication::activeModalWidget(); })) << expected;
    EXPECT_EQ(caption, expected);
  }
  // The bulk density question came last in the list and was rejected, so the value is unchanged.
  EXPECT_EQ(chGetSimulation()->biology.DENBLK, 1.65) << "the cancelled question";
}

TEST_F(UtchemBiodegradationProgramTest, APickedSpeciesMarksTheProjectModifiedThoughTheDialogIsCancelled) {
  ASSERT_NO_FATAL_FAILURE(startWithSimulation());
  // A chemical species must exist for the menu item to be enabled.
  chGetSimulation()->standard[CH_OIL].bio.ITYPE = 1;
  // Cleared after the set-up, so that a flag found later comes from the dialog.
  setProjectModifiedFlags(PM_ALL, 0);
  static bool cancelled = false;
  cancelled = false;
  whenModal([](QWidget* chemical) {
    // Registered from within the outer callback, just before Add opens the picker.
    whenModal([](QWidget* picker) {
      picker->findChild<QListWidget*>()->item(0)->setSelected(true);
      clickItem(picker, IDC_KIT_OK);
    });
    clickItem(chemical, CDlgUtEntryGrids::IDC_ADD);
    clickItem(chemical, IDC_KIT_CANCEL);
    cancelled = true;
  });
  utchemItem(CH_CMD_CHEMICAL_SPECIES)->trigger();
  ASSERT_TRUE(processUntil([] { return cancelled && !QApplication::activeModalWidget(); }));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
  // The pick went into the dialog's own list, which Cancel drops, while the modified flag stays
  // set.
  EXPECT_TRUE(chGetSimulation()->standard[CH_OIL].bio.pairs.empty()) << "Cancel keeps the products";
}

}  // namespace
