// The GMG, LMG and output control dialogs in the running program: the solver item names the chosen
// solver and opens its dialog; the enable rules follow the coarsening and the acceleration type; OK
// stores the copy, Cancel leaves the record as it was; one of the global and list files stays on, and
// the output control's Reset restores the defaults but the echo.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>

#include "ModflowProgramFixture.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// Menu command ids. The solver item is the default of runSolverItem; tests of other items pass
// their own id.
constexpr int kSolverPackage = 37497;
constexpr int kGlobalOptions = 37479;

// Each test prepares the records, then hands runSolverItem a lambda that works on the open dialog.
// What can be seen only while the dialog is open is copied to locals there and checked after it
// has closed; stored values are read from the records afterwards.
class Mf2kSetupProgramTest : public ModflowSettingsProgramFixture {
 protected:
  // The solver's number goes into its iunit slot, and the menu item's text is derived from it when
  // the commands are next updated: 3 gives "GMG Package...", 4 gives "LMG Package...".
  static void chooseSolver(int solver) { mfPackages().basic->iunit[mfIunitSlots().slvr] = solver; }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  // Opens the solver item once its text is the expected one, acts on the dialog and waits for it to close.
  void runSolverItem(const QString& text, const std::function<void(QWidget*)>& action, int id = kSolverPackage) {
    // The commands are updated on each pass because the item's text follows the records. Waiting
    // for both the text and the enabled state keeps the trigger from reaching an item that still
    // names the solver chosen before.
    ASSERT_TRUE(processUntil([this, &text, id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled() && command(id)->text() == text;
    })) << command(id)->text().toStdString();
    // Having no active modal widget is true before the dialog opens as well as after it closes;
    // this flag tells the two apart in the wait below.
    bool acted = false;
    // The handler is set before the trigger, since a modal dialog runs its own event loop and the
    // code after the trigger may not continue until it closes.
    whenModal([&acted, action](QWidget* dialog) {
      acted = true;
      action(dialog);
    });
    triggerWhenAccepted(id);
    ASSERT_TRUE(processUntil([&acted] { return acted && !QApplication::activeModalWidget(); }));
  }
};

TEST_F(Mf2kSetupProgramTest, GmgRelaxationOpensForCoarseningFour) {
  chooseSolver(3);
  QString title;
  // The flags start at the values that fail the checks below, so a rule that was never read cannot
  // pass.
  bool relaxBefore = true, relaxAfter = false;
  runSolverItem("GMG Package...", [&](QWidget* dialog) {
    title = dialog->windowTitle();
    relaxBefore = item(dialog, 21)->isEnabled();
    // The coarsening is changed with the dialog open, so the second reading of item 21 shows the
    // rule reacting to an edit and not just to the values loaded at opening.
    dynamic_cast<CEditZELTFloat*>(item(dialog, 10))->SetInt(4);
    relaxAfter = item(dialog, 21)->isEnabled();
    // 77 is a marker: finding it in maxInnerIterations shows that OK stored a field that has no
    // part in the enable rule.
    dynamic_cast<CEditZELTFloat*>(item(dialog, 6))->SetInt(77);
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(title, "GMG Solver");
  EXPECT_FALSE(relaxBefore);
  EXPECT_TRUE(relaxAfter);
  EXPECT_EQ(mfSimulation()->gmg.coarsening, 4);
  EXPECT_EQ(mfSimulation()->gmg.maxInnerIterations, 77);
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(Mf2kSetupProgramTest, LmgAccelerationTypeRulesAndCancel) {
  chooseSolver(4);
  QString title;
  // Again each flag starts opposite to its expected value: damping is open and item 16 closed at
  // first, and the change of type swaps them.
  bool dampOpen = false, dupOpen = true, dampAfter = true, dupAfter = false;
  runSolverItem("LMG Package...", [&](QWidget* dialog) {
    title = dialog->windowTitle();
    dampOpen = item(dialog, 14)->isEnabled();
    dupOpen = item(dialog, 16)->isEnabled();
    qobject_cast<QComboBox*>(item(dialog, 50))->setCurrentIndex(2);
    dampAfter = item(dialog, 14)->isEnabled();
    // Items 16 and 17 must open together, so one flag stands for both.
    dupAfter = item(dialog, 16)->isEnabled() && item(dialog, 17)->isEnabled();
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_CANCEL))->click();
  });
  EXPECT_EQ(title, "LINK-AMG (LMG) Package");
  EXPECT_TRUE(dampOpen);
  EXPECT_FALSE(dupOpen);
  EXPECT_FALSE(dampAfter);
  EXPECT_TRUE(dupAfter);
  EXPECT_EQ(mfSimulation()->lmg.accelerationType, 0) << "Cancel keeps the record";
  // Changing the combo box and cancelling must not mark the project as modified either, which is
  // checked over all the flags.
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);

  // The solver is still 4, so the same item opens the dialog again. The combo indexes are stored
  // as they stand: index 1 becomes accelerationType 1 and index 3 becomes printing 3.
  runSolverItem("LMG Package...", [&](QWidget* dialog) {
    qobject_cast<QComboBox*>(item(dialog, 50))->setCurrentIndex(1);
    qobject_cast<QComboBox*>(item(dialog, 40))->setCurrentIndex(3);
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(mfSimulation()->lmg.accelerationType, 1);
  EXPECT_EQ(mfSimulation()->lmg.printing, 3);
}

TEST_F(Mf2kSetupProgramTest, OutputControlKeepsOneOutputFile) {
  QString title, warning;
  bool listStillOn = false, headersBefore = false, headersAfter = true;
  runSolverItem("Output Control...", [&](QWidget* dialog) {
    title = dialog->windowTitle();
    // The warning comes up inside the click that provokes it, so its handler has to be waiting
    // before the buttons are pressed. Unless the box is answered, that click does not return.
    whenModal([&warning](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      warning = message ? message->text() : QString();
      if (message) message->button(QMessageBox::Ok)->click();
    });
    // The order matters: with the global file switched off first, the list file is the last one
    // on, and clearing it is what gets refused.
    qobject_cast<QAbstractButton*>(item(dialog, 1058))->click();  // global off
    qobject_cast<QAbstractButton*>(item(dialog, 1059))->click();  // list off: refused
    listStillOn = qobject_cast<QAbstractButton*>(item(dialog, 1059))->isChecked();
    // Read before the link file is switched off, to show that the header choice is open while
    // there is a link file and greys with it.
    headersBefore = item(dialog, 3126)->isEnabled();
    qobject_cast<QAbstractButton*>(item(dialog, 1060))->click();  // no link file
    headersAfter = item(dialog, 3126)->isEnabled();
    qobject_cast<QAbstractButton*>(item(dialog, 1055))->click();  // last step only
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click();
  }, modflowmenu::kOutputControl);
  EXPECT_EQ(title, "MODFLOW Output Control");
  EXPECT_EQ(warning, "Either global or list output needs to be selected.");
  EXPECT_TRUE(listStillOn);
  EXPECT_TRUE(headersBefore);
  EXPECT_FALSE(headersAfter);
  EXPECT_EQ(mfPackages().output->globalOutput, 0);
  EXPECT_EQ(mfPackages().output->transportLinkFile, 0);
  // The refused click must leave its mark in the record too: the list file is still on after OK,
  // while the global file is off.
  EXPECT_TRUE(mfSimulation()->listOutputFile);
  EXPECT_TRUE(mfSimulation()->outputAtLastStepOnly);
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(Mf2kSetupProgramTest, OutputControlResetKeepsTheEchoAndBinaryArraysWarnOfModpath) {
  // The output record may not exist yet; it is made here because the reference to it below needs
  // one.
  ASSERT_TRUE(mfPackages().output || mfInitializeOutput());
  // These references stay bound to the live records, so after the dialog has closed they read what
  // OK stored.
  EMfSimulation& s = *mfSimulation();
  mfoutputrec& output = *mfPackages().output;
  // The choices are set against the defaults that Reset should bring back, so each has to change:
  // print heads goes from true to false, save heads from false to true. Two differ: the global
  // file stays on because the list file is off, and binary arrays start off and are switched on in
  // the dialog.
  s.printHeads = s.printDrawdown = s.saveDrawdown = s.outputAtLastStepOnly = true;
  s.saveHeads = s.standardLinkHeader = s.listOutputFile = s.useBinary = false;
  s.computeObsFlow = 0;
  // Zero has to survive Reset, unlike the choices around it.
  s.echoArrays = 0;
  output.saveCellByCell = output.transportLinkFile = 0;
  output.globalOutput = 1;
  QString warning;
  bool binaryStaysOn = false;
  runSolverItem("Output Control...", [&](QWidget* dialog) {
    // Set before binary arrays are clicked, as the MODPATH warning appears during that click.
    whenModal([&warning](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      warning = message ? message->text() : QString();
      if (message) message->button(QMessageBox::Ok)->click();
    });
    qobject_cast<QAbstractButton*>(item(dialog, 2461))->click();  // binary arrays on
    // Read after the warning was answered and before Reset: the warning informs but does not take
    // the choice back.
    binaryStaysOn = qobject_cast<QAbstractButton*>(item(dialog, 2461))->isChecked();
    qobject_cast<QAbstractButton*>(item(dialog, 4))->click();  // Reset
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click();
  }, modflowmenu::kOutputControl);
  EXPECT_EQ(warning, "MODPATH does not support binary file input.  "
                     "You will not be able to run MODPATH with binary MODFLOW output.");
  EXPECT_TRUE(binaryStaysOn);
  // The table is filled after the dialog has closed, so its value column holds the stored results.
  // Records kept as integers are compared with zero to fit the bool column.
  const struct {
    const char* choice;
    bool value, expected;
  } after[] = {
      {"print heads", s.printHeads, false},         {"print drawdown", s.printDrawdown, false},
      {"save drawdown", s.saveDrawdown, false},     {"last step only", s.outputAtLastStepOnly, false},
      {"binary arrays", s.useBinary, false},        {"save heads", s.saveHeads, true},
      {"standard header", s.standardLinkHeader, true}, {"list file", s.listOutputFile, true},
      {"computed flows", s.computeObsFlow != 0, true}, {"cell-by-cell flows", output.saveCellByCell != 0, true},
      {"link file", output.transportLinkFile != 0, true}, {"global file", output.globalOutput != 0, true},
  };
  // A failed EXPECT lets the loop go on, so one run names all the choices that are wrong.
  for (const auto& c : after) EXPECT_EQ(c.value, c.expected) << c.choice;
  EXPECT_EQ(s.echoArrays, 0) << "Reset leaves the echo as it was";
}

TEST_F(Mf2kSetupProgramTest, GlobalOptionsCutTheHeadingAndStoreTheRunMethod) {
  // Longer than the 80 characters that title1 keeps: 100 typed, 80 stored.
  const QString heading(100, 'h');
  QString title, infoTitle;
  // A stochastic inverse run needs sets to take in turn.
  ASSERT_NE(mlNewMaterialSetSim("Run", {std::vector<int>(ge3DGrid().cells.size(), 1)}, ptCreateMaterialSetFolder(), false),
            nullptr);
  runSolverItem("Global Options...", [&](QWidget* dialog) {
    title = dialog->windowTitle();
    dynamic_cast<CEditZELT*>(item(dialog, 1845))->setText(heading);
    qobject_cast<QAbstractButton*>(item(dialog, 1836))->click();  // "Stochastic Inverse Model"
    // "Packages...": choosing LMG shows its conditions of use first.
    whenModal([&infoTitle](QWidget* packages) {
      // Set from inside the handler of the packages dialog and before LMG is clicked, because the
      // information dialog opens on top during that click.
      whenModal([&infoTitle](QWidget* info) {
        infoTitle = info->windowTitle();
        qobject_cast<QAbstractButton*>(kitDialogItem(info, IDC_KIT_OK))->click();
      });
      qobject_cast<QAbstractButton*>(kitDialogItem(packages, 2819))->click();
      qobject_cast<QAbstractButton*>(kitDialogItem(packages, IDC_KIT_OK))->click();
    });
    // This click opens the packages dialog and comes back once it and the information dialog have
    // closed; after that the options can be accepted.
    qobject_cast<QAbstractButton*>(item(dialog, 1839))->click();
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click();
  }, kGlobalOptions);
  EXPECT_EQ(title, "MODFLOW Global/Basic Package");
  EXPECT_EQ(infoTitle, "AMG1R5 solver");
  EXPECT_EQ(mfPackages().basic->title1, std::string(80, 'h'));
  // Method 4 comes from the stochastic inverse button clicked above; it reaches the record with
  // the OK of the options.
  EXPECT_EQ(mfSimulation()->runMethod, 4);
  EXPECT_EQ(mfSimulation()->sto1, 1) << "the stochastic method of material sets";
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
  // No chooseSolver call precedes this: the item reads "LMG Package..." only if the choice made in
  // the packages dialog reached the solver slot.
  runSolverItem("LMG Package...", [](QWidget* dialog) {
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_CANCEL))->click();
  });
}

// "Packages..." choosing BCF while "Parameter Estimation" is chosen: "Forward Run" shows, the two
// estimation radios grey, and the run method the flags give stays stored until OK of the options.
TEST_F(Mf2kSetupProgramTest, PackagesWithBcfShowAForwardRunAndKeepTheStoredMethod) {
  bool forwardShown = false, greyed = false;
  // -1 is not the expected method, so the check fails if the dialog was never worked on.
  int storedInside = -1;
  runSolverItem("Global Options...", [&](QWidget* dialog) {
    // The estimation has to be chosen before the packages dialog opens, for its OK to have
    // something to turn back into a forward run.
    qobject_cast<QAbstractButton*>(item(dialog, 1792))->click();  // "Parameter Estimation"
    whenModal([](QWidget* packages) {
      qobject_cast<QAbstractButton*>(kitDialogItem(packages, 2813))->click();  // BCF
      qobject_cast<QAbstractButton*>(kitDialogItem(packages, IDC_KIT_OK))->click();
    });
    qobject_cast<QAbstractButton*>(item(dialog, 1839))->click();
    forwardShown = qobject_cast<QAbstractButton*>(item(dialog, 1832))->isChecked();
    greyed = !item(dialog, 1833)->isEnabled() && !item(dialog, 1792)->isEnabled();
    // Read while the options are still open, after OK of the packages: the buttons already show a
    // forward run, yet the record holds 2. Cancel then leaves that 2 in place.
    storedInside = mfSimulation()->runMethod;
    qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_CANCEL))->click();
  }, kGlobalOptions);
  EXPECT_TRUE(forwardShown);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(storedInside, 2);
  EXPECT_EQ(mfSimulation()->runMethod, 2);
}

}  // namespace
