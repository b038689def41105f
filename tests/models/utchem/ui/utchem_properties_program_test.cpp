// The UTCHEM property dialogs in the running program: each item of the menu opens its dialog, and a
// Kd typed in Adsorption's array sheet reaches the organic adsorption cards of the input file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UtchemProgramFixture.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSpecies.h"
#include "platform/process/FakeProgram.h"
#include "support/SheetTyping.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Both sheets have the same control id in different dialogs. An id is unique within one dialog
// only, so each lookup must be given the right one.
constexpr int kKdTable = 1783, kArraySheet = 1783;

// Ends the next modal window with Cancel once it is up, keeping its caption.
void cancelNextKeepingCaption(QString& caption) {
  // The reference is used later, when the dialog comes up, so the caller's string must live until
  // then; the test below passes a static.
  whenModal([&caption](QWidget* dialog) {
    caption = dialog->windowTitle();
    static_cast<QDialog*>(dialog)->reject();
  });
}

TEST_F(UtchemProgramTest, EveryPropertyItemOpensItsDialog) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // Each menu command is paired with the caption its dialog must show, so a command wired to
  // another dialog is noticed, not just one that opens nothing.
  const std::pair<int, const char*> items[] = {
      {CH_CMD_RESERVOIR_PROPERTIES, "Reservoir Properties"},
      {CH_CMD_PHASE_BEHAVIOR, "Surfactant/Cosolvent Phase Behavior Data"},
      {CH_CMD_INTERFACIAL_TENSION, "Interfacial Tension"},
      {CH_CMD_VISCOSITY, "Viscosity"},
      {CH_CMD_COMPONENT_DENSITY, "Component Density"},
      {CH_CMD_COMPRESSIBILITY, "Fluid Compressibility"},
      {CH_CMD_CAPILLARY_PRESSURE, "Capillary Pressure"},
      {CH_CMD_RELATIVE_PERMEABILITY, "Relative Permeability"},
      {CH_CMD_MASS_TRANSFER, "Organic Mass Transfer"},
      {CH_CMD_DIFFUSION, "Diffusion & Dispersion"},
      {CH_CMD_ADSORPTION, "Adsorption"},
  };
  for (const auto& [id, expected] : items) {
    // One static serves all rounds and is cleared in each. Without that, the caption of the dialog
    // before would end the wait at once.
    static QString caption;
    caption.clear();
    QAction* item = utchemItem(id);
    ASSERT_TRUE(item && item->isEnabled()) << expected;
    cancelNextKeepingCaption(caption);
    item->trigger();
    ASSERT_TRUE(processUntil([] { return !caption.isEmpty() && !QApplication::activeModalWidget(); })) << expected;
    EXPECT_EQ(caption, expected);
  }
}

// With no cell selected the command answers with a message box in place of its dialog. The blank
// at the end of the expected text is part of the message.
TEST_F(UtchemProgramTest, CellPropertiesWithoutASelectionWarns) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  static QString text;
  text.clear();
  whenModal([](QWidget* box) {
    text = qobject_cast<QMessageBox*>(box)->text();
    qobject_cast<QMessageBox*>(box)->accept();
  });
  utchemItem(CH_CMD_CELL_PROPERTIES)->trigger();
  ASSERT_TRUE(processUntil([] { return !text.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(text, "Must first select cells to edit attributes ");
}

// Takes one number the whole way: typed into the array sheet, accepted by that sheet and then by
// Adsorption, stored in the simulation and written to the input file.
TEST_F(UtchemProgramTest, AKdTypedInAdsorptionReachesTheOrganicAdsorptionCards) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  // The Kd table has one row for each NAPL below its headings, so without this species there would
  // be no cell to click. IADSO = 1 switches linear sorption on, which is what enables the table.
  chspeciesrec napl;
  chSetSpeciesName(napl, "tce", CH_NAPL);
  sim.napl.push_back(napl);
  sim.physical.adsorption.IADSO = 1;
  sim.time.periods.assign(1, chinjperiodrec{});
  static QString sheetTitle;
  static bool accepted = false;
  sheetTitle.clear(), accepted = false;
  whenModal([](QWidget* adsorption) {
    auto* table = static_cast<CSpreadSheetZELT*>(kitDialogItem(adsorption, kKdTable));
    // Set before the mouse click further down, because clicking the cell opens the array sheet as
    // a second modal dialog on top of Adsorption.
    whenModal([adsorption](QWidget* spreadsheet) {
      sheetTitle = spreadsheet->windowTitle();
      typeIntoSheet(static_cast<CSpreadSheetZELT*>(kitDialogItem(spreadsheet, kArraySheet)), 2, 3, "0.125");
      qobject_cast<QAbstractButton*>(kitDialogItem(spreadsheet, IDC_KIT_OK))->click();
      // Adsorption's OK is queued so that it is pressed after the array sheet's own modal call has
      // returned and its values are taken over. Pressed directly, it would close Adsorption while
      // the sheet opened from it is still on the stack.
      QMetaObject::invokeMethod(
          adsorption,
          [adsorption] {
            accepted = true;
            qobject_cast<QAbstractButton*>(kitDialogItem(adsorption, IDC_KIT_OK))->click();
          },
          Qt::QueuedConnection);
    });
    // Row 1, column 2 is the first NAPL's Kd cell. visualRect gives viewport coordinates, so the
    // click goes to the viewport and not to the table itself.
    const QRect cell = table->visualRect(table->model()->index(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  });
  utchemItem(CH_CMD_ADSORPTION)->trigger();
  ASSERT_TRUE(processUntil([] { return accepted && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(sheetTitle, "Kd");
  const std::string superFile = (std::filesystem::path(dir.folder()) / "kd.uts").string();
  // The given path names the super file; the cards land beside it in a file with the same base
  // name, kd.utc.
  ASSERT_TRUE(chWriteInputFiles(*chGetSimulation(), superFile, nullptr));
  std::ifstream input(std::filesystem::path(dir.folder()) / "kd.utc");
  std::stringstream text;
  text << input.rdbuf();
  const std::string cards = text.str();
  for (const char* marker : {"*----AD21(I,KO)", "*----AD22(I,KO)"}) {
    const std::size_t at = cards.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    // A card's section runs from its marker to the next "CC". Searching that slice alone keeps a
    // 0.125 in some other card from passing the test. If no "CC" follows, substr cuts at the end
    // of the text. Both markers must have the value.
    const std::size_t next = cards.find("CC", at);
    EXPECT_NE(cards.substr(at, next - at).find("0.125"), std::string::npos) << cards.substr(at, next - at);
  }
}

}  // namespace
