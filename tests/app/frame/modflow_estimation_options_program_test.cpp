// MODFLOW > Parameter Estimation... and Sensitivity... in the running program: the sheet opens on
// the engine's page and keeps PHIMACCEPT and the power factor within their rules; the sensitivity
// boxes store the array units.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <string>
#include <vector>

#include "ModflowProgramFixture.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {

// Opens the two estimation dialogs from their menu commands, works their controls by id and checks
// what reaches the simulation's settings. run() carries a test through: it selects the run mode,
// waits for the command, queues the action and returns after the dialog has closed. Values seen in
// the dialog are copied into locals of the test, because the controls are not available after
// that. The expected numbers after OK therefore cover both the correction made in an edit and its
// storage.
constexpr int kParameterEstimation = 37488;
constexpr int kSensitivity = 37496;
constexpr int kPhimlim = 2133, kPhimaccept = 2135, kPower = 2164;

class EstimationOptionsProgramTest : public ModflowSettingsProgramFixture {
 protected:
  // Opens the command once enabled, acts on its dialog and waits for the dialog to close.
  void run(int id, const std::function<void(QWidget*)>& action) {
    mfSimulation()->SetRunMode(2);  // the estimation run with sensitivities: both items open
    ASSERT_TRUE(processUntil([this, id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
    bool acted = false;
    // Queued before the command is triggered, so that the handler is waiting when the dialog
    // appears.
    whenModal([&acted, action](QWidget* dialog) {
      acted = true;
      action(dialog);
    });
    triggerWhenAccepted(id);
    // acted alone is already true while the dialog is open; the second half waits until it has
    // gone and the settings can be compared.
    ASSERT_TRUE(processUntil([&acted] { return acted && !QApplication::activeModalWidget(); }));
  }
  // Gives null unless the id is a real-number edit on the page passed in; the callers dereference
  // the result.
  static CEditZELTFloat* edit(QWidget* page, int id) { return dynamic_cast<CEditZELTFloat*>(kitDialogItem(page, id)); }
  // Types the value and leaves the edit.
  static void enter(QWidget* page, int id, double value) {
    // Setting a value from code moves no focus, so the signal that leaving the edit would give is
    // emitted by hand; the rules that adjust the value are expected to act on it.
    edit(page, id)->SetDouble(value, -1);
    emit edit(page, id)->editingFinished();
  }
};

TEST_F(EstimationOptionsProgramTest, PestSheetKeepsTheRegularisationRules) {
  // Has to be set before the sheet opens, as the opening page depends on the engine: index 1 is
  // expected here.
  mfSimulation()->inverseModel = true;
  QString title;
  int page = -1;
  double accepted = 0.0, lowPower = 0.0, highPower = 0.0, keptAccept = 0.0;
  run(kParameterEstimation, [&](QWidget* dialog) {
    auto* sheet = dynamic_cast<CPropertySheetZELT*>(dialog);
    ASSERT_NE(sheet, nullptr);
    title = sheet->windowTitle();
    page = sheet->GetActiveIndex();
    QWidget* pest = sheet->GetActivePage();
    // Entering PHIMLIM moves PHIMACCEPT to 1.1 times its value: 0.002 gives 0.0022.
    enter(pest, kPhimlim, 0.002);
    accepted = edit(pest, kPhimaccept)->GetDouble();
    enter(pest, kPhimaccept, 0.0005);  // not above PHIMLIM
    // 0.0005 lies below the 0.002 of PHIMLIM, so the edit is expected to show 0.0022 again.
    keptAccept = edit(pest, kPhimaccept)->GetDouble();
    // The power factor is held between 0.1 and 10: 0.05 comes back as 0.1, and 12 as 10.
    enter(pest, kPower, 0.05);
    lowPower = edit(pest, kPower)->GetDouble();
    enter(pest, kPower, 12.0);
    highPower = edit(pest, kPower)->GetDouble();
    qobject_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(title, "Parameter Estimation");
  EXPECT_EQ(page, 1) << "PEST is the engine";
  EXPECT_DOUBLE_EQ(accepted, 0.0022);
  EXPECT_DOUBLE_EQ(keptAccept, 0.0022);
  EXPECT_DOUBLE_EQ(lowPower, 0.1);
  EXPECT_DOUBLE_EQ(highPower, 10.0);
  EXPECT_DOUBLE_EQ(mfSimulation()->estimation.regulFirst, 0.002);
  EXPECT_DOUBLE_EQ(mfSimulation()->estimation.regulSecond, 0.0022);
  EXPECT_DOUBLE_EQ(mfSimulation()->estimation.priorpow, 10.0);
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(EstimationOptionsProgramTest, IterationCountsTakeWholeNumbersOnBothPages) {
  // Control ids are unique within a page and not across the sheet: 24 occurs on both pages, hence
  // the page index beside the list.
  const struct {
    int page;
    std::vector<int> integers;
  } pages[] = {{0, {24}}, {1, {24, 2113, 2114, 25}}};
  std::vector<std::string> notInteger;
  run(kParameterEstimation, [&](QWidget* dialog) {
    auto* sheet = dynamic_cast<CPropertySheetZELT*>(dialog);
    ASSERT_NE(sheet, nullptr);
    for (const auto& p : pages) {
      // The page is made active first because the lookup below goes through GetActivePage().
      sheet->SetActivePage(p.page);
      for (int id : p.integers)
        if (!dynamic_cast<CEditZELTInt*>(kitDialogItem(sheet->GetActivePage(), id)))
          notInteger.push_back(std::to_string(p.page) + ":" + std::to_string(id));
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_OK))->click();
  });
  // The message is evaluated on failure alone, when the list has a first element to show.
  EXPECT_TRUE(notInteger.empty()) << notInteger.front();
  // Nothing was typed, so these counts show that OK writes the integer edits back unchanged.
  EXPECT_EQ(mfSimulation()->estimation.maxIterations, 500);
  EXPECT_EQ(mfSimulation()->estimation.noptmax, 20);
  EXPECT_EQ(mfSimulation()->estimation.nphistp, 3);
}

TEST_F(EstimationOptionsProgramTest, SensitivityBoxesStoreTheArrayUnits) {
  QString title;
  bool allThere = false;
  std::vector<bool> opened;
  run(kSensitivity, [&](QWidget* dialog) {
    title = dialog->windowTitle();
    allThere = true;
    for (int id : {1022, 1023, 1024}) allThere = allThere && qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
    if (!allThere) return;
    for (int id : {1022, 1023, 1024}) opened.push_back(qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->isChecked());
    // setChecked() sets a state where click() would toggle it, so the result does not hang on how
    // the boxes opened. Box 1024 is left alone and stays off, which matches the zero text unit
    // below.
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1022))->setChecked(false);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1023))->setChecked(true);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(title, "Sensitivity");
  EXPECT_TRUE(allThere);
  EXPECT_EQ(opened, (std::vector<bool>{true, true, false})) << "a new simulation saves the arrays, prints none";
  EXPECT_FALSE(mfSimulation()->estimation.scratchSensitivities);
  EXPECT_EQ(mfSimulation()->sensitivityArrayUnit, 60);
  EXPECT_EQ(mfSimulation()->sensitivityArrayText, 0);
}

}  // namespace
