// "MODFLOW Output Control" against the choices it edits: Reset brings back the new-simulation
// choices but keeps the echo, the global and list files cannot both be given up, and OK stores
// the echo as an array print code.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/ui/CDlgMfOutputControl.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

// The enum is unscoped with int beneath it, so the ids convert to the int that button and checked
// take, while their names still need the struct in front.
struct OutputControlIds {
  enum : int {
    kReset = 4, kEveryStep = 1053, kLastStep = 1055, kSaveHeads = 1056, kPrintHeads = 1057, kGlobal = 1058,
    kList = 1059, kLink = 1060, kSaveDrawdown = 1061, kPrintDrawdown = 1062, kSaveFlows = 1063, kEcho = 1064,
    kBinary = 2461, kFlowsAll = 2874, kStandard = 3126, kExtended = 3146,
  };
};

// Compared with the whole message shown, so it must match the dialog's wording character for
// character.
constexpr char kBothFilesOff[] = "Either global or list output needs to be selected.";

// Gives each test a new simulation of its own with an output record. The choices under test are
// split between the two, which is why the dialog is built on both, and the warnings it raises are
// read from ui.messages.
class OutputControlDialogTest : public ModflowFixture {
 protected:
  // Runs once before the first test, because Qt needs its application object before any widget is
  // made.
  static void SetUpTestSuite() { ensureApplication(); }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  static bool checked(QWidget* dialog, int id) { return button(dialog, id)->isChecked(); }
  // Every choice away from its new-simulation value, the echo turned on.
  static void chooseAllOtherWay() {
    EMfSimulation& s = *mfSimulation();
    s.outputAtLastStepOnly = true;
    s.saveHeads = false;
    s.printHeads = s.printDrawdown = s.saveDrawdown = true;
    s.listOutputFile = false;
    s.standardLinkHeader = false;
    s.useBinary = true;
    s.computeObsFlow = 0;
    // Zero is the echo turned on here; turned off it is stored as -1.
    s.echoArrays = 0;
    mfoutputrec& output = *mfPackages().output;
    output.saveCellByCell = 0;
    // Global output stays at 1 because the list file is given up above, and one of the two has to
    // remain.
    output.globalOutput = 1;
    // Without the link file the standard and extended header radios are disabled, which the Reset
    // test relies on.
    output.transportLinkFile = 0;
  }
  void SetUp() override {
    ModflowFixture::SetUp();
    newSimulation(2, 2, 1);
    // The record is made only if the new simulation has none. The tests dereference it, and a
    // failed assertion in SetUp keeps the test body from running.
    ASSERT_TRUE(mfPackages().output || mfInitializeOutput());
  }
};

TEST_F(OutputControlDialogTest, ResetBringsBackTheNewSimulationChoicesButKeepsTheEcho) {
  chooseAllOtherWay();
  CDlgMfOutputControl dialog(*mfSimulation(), *mfPackages().output);
  dialog.show();
  // Shows that the dialog really opened on the altered choices; otherwise the checks after Reset
  // could pass without Reset doing anything.
  ASSERT_TRUE(checked(&dialog, OutputControlIds::kLastStep));
  ASSERT_TRUE(checked(&dialog, OutputControlIds::kExtended));
  EXPECT_FALSE(button(&dialog, OutputControlIds::kStandard)->isEnabled()) << "no link file, no header choice";
  button(&dialog, OutputControlIds::kReset)->click();
  for (int id : {OutputControlIds::kLink, OutputControlIds::kSaveHeads, OutputControlIds::kSaveFlows, OutputControlIds::kList, OutputControlIds::kGlobal, OutputControlIds::kEveryStep, OutputControlIds::kFlowsAll, OutputControlIds::kStandard}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(checked(&dialog, id));
  }
  for (int id : {OutputControlIds::kSaveDrawdown, OutputControlIds::kPrintHeads, OutputControlIds::kPrintDrawdown, OutputControlIds::kLastStep, OutputControlIds::kBinary, OutputControlIds::kExtended}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(checked(&dialog, id));
  }
  // The echo was on before Reset and is not among the choices Reset puts back.
  EXPECT_TRUE(checked(&dialog, OutputControlIds::kEcho));
  // Reset checks the link file again, so the header choice has to open with it.
  EXPECT_TRUE(button(&dialog, OutputControlIds::kStandard)->isEnabled());
  EXPECT_TRUE(button(&dialog, OutputControlIds::kExtended)->isEnabled());
  dialog.OnCancel();
}

TEST_F(OutputControlDialogTest, TheLastOfTheGlobalAndListFilesStaysCheckedWithAWarning) {
  for (int last : {OutputControlIds::kGlobal, OutputControlIds::kList}) {
    SCOPED_TRACE(last);
    // Both passes share the message list; without clearing it the second pass would count two
    // warnings instead of one.
    ui.messages.clear();
    CDlgMfOutputControl dialog(*mfSimulation(), *mfPackages().output);
    dialog.show();
    // With kGlobal as the last one, the list file is cleared first and silently; the click on the
    // global file is then the one refused.
    const int first = last == OutputControlIds::kGlobal ? OutputControlIds::kList : OutputControlIds::kGlobal;
    button(&dialog, first)->click();
    EXPECT_TRUE(ui.messages.empty()) << "the other one is still there";
    button(&dialog, last)->click();
    // A click unchecks the box before the dialog can object, so the dialog has to check it again.
    EXPECT_TRUE(checked(&dialog, last));
    EXPECT_FALSE(checked(&dialog, first));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kBothFilesOff);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    // Leaving by Cancel keeps the cleared file out of the simulation, so the next pass opens with
    // both files chosen again.
    dialog.OnCancel();
  }
}

TEST_F(OutputControlDialogTest, BinaryArraysWarnOfModpathAndStayChosen) {
  CDlgMfOutputControl dialog(*mfSimulation(), *mfPackages().output);
  dialog.show();
  ASSERT_FALSE(checked(&dialog, OutputControlIds::kBinary));
  button(&dialog, OutputControlIds::kBinary)->click();
  EXPECT_TRUE(checked(&dialog, OutputControlIds::kBinary));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "MODPATH does not support binary file input.  "
                                 "You will not be able to run MODPATH with binary MODFLOW output.");
  // The messages are not cleared in between, so a count still at 1 means this click added none.
  button(&dialog, OutputControlIds::kBinary)->click();
  EXPECT_EQ(ui.messages.size(), 1u) << "clearing it says nothing";
  dialog.OnCancel();
}

TEST_F(OutputControlDialogTest, OkStoresEveryChoiceAndMarksTheModelCancelNothing) {
  chooseAllOtherWay();
  // Starts from an unmarked model, so that a mark found later can come only from the dialog.
  setProjectModifiedFlags(PM_MODFLOW, 0);
  // The handler is set before the call that opens the dialog, since it is what presses the button
  // while the dialog is up.
  whenModal([](QWidget* dialog) { button(dialog, IDC_KIT_CANCEL)->click(); });
  mfEditOutputControl();
  EXPECT_EQ(mfSimulation()->echoArrays, 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);

  whenModal([](QWidget* dialog) {
    button(dialog, OutputControlIds::kReset)->click();
    // Reset leaves the echo on, so this single click turns it off and the stored code goes from 0
    // to -1.
    button(dialog, OutputControlIds::kEcho)->click();
    button(dialog, IDC_KIT_OK)->click();
  });
  mfEditOutputControl();
  const EMfSimulation& s = *mfSimulation();
  EXPECT_EQ(s.echoArrays, -1) << "no echo";
  EXPECT_FALSE(s.outputAtLastStepOnly);
  EXPECT_TRUE(s.saveHeads);
  EXPECT_FALSE(s.printHeads || s.printDrawdown || s.saveDrawdown || s.useBinary);
  EXPECT_TRUE(s.listOutputFile);
  EXPECT_TRUE(s.standardLinkHeader);
  EXPECT_EQ(s.computeObsFlow, 1);
  // The cell-by-cell and link file codes were 0 before, so their 1 comes from Reset followed by
  // OK.
  const mfoutputrec& output = *mfPackages().output;
  EXPECT_EQ(output.saveCellByCell, 1);
  EXPECT_EQ(output.globalOutput, 1);
  EXPECT_EQ(output.transportLinkFile, 1);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), PM_MODFLOW);
}

}  // namespace
