// The UTCHEM option dialogs and Define Species: what OK refuses, what one screen place shows, what
// Cancel leaves, and the species rows the counts and check boxes make.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "UtchemDialogFixture.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgGeneralOptions.h"
#include "models/utchem/ui/CDlgUTChemConvergeOpts.h"
#include "models/utchem/ui/CDlgUTChemOutputControl.h"
#include "models/utchem/ui/CDlgUtDefineSpecies.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// These numbers must equal the ids the dialogs give their controls, since item() finds a control
// by its number alone.
enum {
  kUseRestart = 21, kBrowse = 22, kRestartFile = 23, kRunNumber = 4, kMetric = 16, kTimeStep = 9, kBiorme = 11,
  kBtmin = 12, kBtmax = 13, kFirstLabel = 2950, kNames = 2257, kPolymer = 2252, kOil = 2250, kNaplCount = 2258,
  kPhasePressureData = 8,
};

class UtchemDialogsTest : public UtchemDialogFixture {
 protected:
  // Replaces the whole text in one step, without focus or key strokes. Use type() where the dialog
  // has to see the typing.
  static void setText(QWidget* dialog, int id, const QString& text) {
    qobject_cast<QLineEdit*>(item(dialog, id))->setText(text);
  }
  // The header is included as element 0, so an index into the result is the same as the sheet's
  // row number.
  static std::vector<std::string> rows(QWidget* dialog) {
    auto* sheet = static_cast<CSpreadSheetZELT*>(item(dialog, kNames));
    std::vector<std::string> texts;
    for (int r = 0; r < sheet->GetRowCount(); ++r) texts.push_back(sheet->GetItemText(r, 0));
    return texts;
  }
};

TEST_F(UtchemDialogsTest, GeneralOptionsRefuseARestartWithoutAFile) {
  chtitlerec start;
  // A file name is given but the restart option is left off, so Browse has to start disabled in
  // spite of the name.
  start.restartFile = "old.restart";
  CDlgGeneralOptions dialog(start);
  bool browseOff = false, browseOn = false, openAfterWarning = false;
  whenModal([&](QWidget* d) {
    browseOff = !item(d, kBrowse)->isEnabled();
    click(d, kUseRestart);
    browseOn = item(d, kBrowse)->isEnabled();
    setText(d, kRestartFile, "");
    // This OK is refused: the warning is recorded and the dialog stays open, which lets the same
    // callback correct the name and press OK again.
    click(d, IDC_KIT_OK);
    openAfterWarning = d->isVisible();
    setText(d, kRestartFile, "run.restart");
    setText(d, kRunNumber, "12");
    click(d, kMetric);
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(browseOff);
  EXPECT_TRUE(browseOn);
  EXPECT_TRUE(openAfterWarning);
  // Exactly one message means that the second OK, with a file name, passed without a warning.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must choose a valid restart file.");
  EXPECT_EQ(dialog.record.restartFile, "run.restart");
  EXPECT_EQ(dialog.record.restart, 1);
  EXPECT_EQ(dialog.record.runNumber, "12");
  EXPECT_EQ(dialog.record.IUNIT, 1);
}

TEST_F(UtchemDialogsTest, ConvergenceOptionsShowOneOfTwoValuesInOnePlaceAndKeepBoth) {
  chbiodatarec start;
  start.BTMIN = 0.5;
  start.BIORME = 0.25;
  CDlgUTChemConvergeOpts dialog(start);
  struct Seen {
    bool minShown, errorShown, minEnabled;
    QString label;
  };
  std::vector<Seen> seen;
  whenModal([&](QWidget* d) {
    auto* combo = qobject_cast<QComboBox*>(item(d, kTimeStep));
    // Entry 0 shows the minimum time step disabled, entry 1 shows it enabled, and entry 2 puts the
    // acceptable error in its place.
    for (int selection : {0, 1, 2}) {
      combo->setCurrentIndex(selection);
      // isVisibleTo(d) tells whether the control itself is hidden inside the dialog, whatever the
      // state of the dialog's own window.
      seen.push_back({item(d, kBtmin)->isVisibleTo(d), item(d, kBiorme)->isVisibleTo(d),
                      item(d, kBtmin)->isEnabled(), qobject_cast<QLabel*>(item(d, kFirstLabel))->text()});
    }
    type(d, kBtmax, "9");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].minShown && !seen[0].errorShown && !seen[0].minEnabled);
  EXPECT_EQ(seen[0].label, "Min time step");
  EXPECT_TRUE(seen[1].minShown && !seen[1].errorShown && seen[1].minEnabled);
  EXPECT_TRUE(!seen[2].minShown && seen[2].errorShown);
  EXPECT_EQ(seen[2].label, "Max acceptable error");
  EXPECT_EQ(dialog.record.IBTIM, 2);
  // Entry 2 was selected at OK, so this field was hidden, yet its value is stored unchanged next
  // to the error of 0.25.
  EXPECT_EQ(dialog.record.BTMIN, 0.5);
  EXPECT_EQ(dialog.record.BIORME, 0.25);
  EXPECT_EQ(dialog.record.BTMAX, 9.0);
}

TEST_F(UtchemDialogsTest, CancelOfEachCommandLeavesTheRecordAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> command;
    std::function<void(QWidget*)> edit;
  };
  // Each case pairs a command with one edit that would change a value checked in the loop.
  const std::vector<Case> cases{
      {"general options", [] { chGeneralOptionsCommand(); }, [](QWidget* d) { setText(d, kRunNumber, "99"); }},
      {"output control", chOutputControlCommand, [](QWidget* d) { click(d, kPhasePressureData); }},
      {"convergence", chConvergenceOptionsCommand, [](QWidget* d) { type(d, kBtmax, "4"); }},
  };
  for (const Case& c : cases) {
    whenModal([&c](QWidget* d) {
      c.edit(d);
      click(d, IDC_KIT_CANCEL);
    });
    c.command();
    // All three values are checked after each command, so a change that reached a record of
    // another dialog would be noticed too.
    EXPECT_EQ(sim().title.runNumber, "") << c.name;
    EXPECT_EQ(sim().output.phasePressureData, 0) << c.name;
    EXPECT_EQ(sim().biology.BTMAX, 0.0) << c.name;
  }
  // The same click followed by OK does set the flag, which shows that the zero seen after Cancel
  // was not due to a click without effect.
  whenModal([](QWidget* d) {
    click(d, kPhasePressureData);
    click(d, IDC_KIT_OK);
  });
  chOutputControlCommand();
  EXPECT_EQ(sim().output.phasePressureData, 1) << "the flag is kept though no card writes it";
}

TEST_F(UtchemDialogsTest, DefineSpeciesRowsFollowTheCountsAndChecks) {
  std::vector<std::string> first, raised, withoutOil;
  bool polymerFixed = false;
  // Registered before the dialog is built; it waits for the DoModal below.
  whenModal([&](QWidget* d) {
    first = rows(d);
    polymerFixed = !item(d, kPolymer)->isEnabled();
    // The rows follow the typing at once, with no OK in between: a count of 2 appends NAPL1 and
    // NAPL2 after the standard species.
    type(d, kNaplCount, "2");
    raised = rows(d);
    // Oil is ticked at first, so this click clears it and takes its row out of the middle of the
    // list.
    click(d, kOil);
    withoutOil = rows(d);
    click(d, IDC_KIT_OK);
  });
  CDlgUtDefineSpecies dialog(sim());
  ASSERT_EQ(dialog.DoModal(), 1);
  const std::vector<std::string> standard{"Names",   "water",    "oil",      "surfact",
                                          "chloride", "calcium", "alcohol1", "alcohol2"};
  EXPECT_EQ(first, standard);
  std::vector<std::string> expected = standard;
  expected.insert(expected.end(), {"NAPL1", "NAPL2"});
  EXPECT_EQ(raised, expected);
  // Index 2 is oil, behind the header "Names" at 0 and water at 1.
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(withoutOil, expected);
  EXPECT_TRUE(polymerFixed);
  ASSERT_EQ(sim().napl.size(), 2u);
  // The stored name carries the suffix "_nl", which the list in the dialog leaves out.
  EXPECT_EQ(sim().napl[0].SPNAME, "NAPL1_nl");
  EXPECT_EQ(sim().napl[1].SPNAME, "NAPL2_nl");
  // Unticking oil keeps its record in the standard species and sets its ICF to 0.
  EXPECT_EQ(sim().standard[1].ICF, 0);
}

TEST_F(UtchemDialogsTest, TypedNamesAreCutAndMadeUniqueAndCancelChangesNothing) {
  std::vector<std::string> shown;
  whenModal([&](QWidget* d) {
    auto* sheet = static_cast<CSpreadSheetZELT*>(item(d, kNames));
    // Ten letters are typed and the first eight are kept.
    typeIntoSheet(sheet, 1, 0, "abcdefghij");
    // Row 3 already has this name, so row 2 gets " (2)" added. The result has eleven characters:
    // the limit of eight applies to the typed name, not to the addition.
    typeIntoSheet(sheet, 2, 0, "surfact");
    // The slash is dropped and the rest is kept, giving "surf".
    typeIntoSheet(sheet, 3, 0, "sur/f");
    shown = rows(d);
    click(d, IDC_KIT_OK);
  });
  CDlgUtDefineSpecies dialog(sim());
  ASSERT_EQ(dialog.DoModal(), 1);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], "abcdefgh");
  EXPECT_EQ(shown[2], "surfact (2)");
  EXPECT_EQ(shown[3], "surf");
  // The one message belongs to the slash; cutting a long name and numbering a repeated one happen
  // without a warning.
  EXPECT_EQ(ui.messages.size(), 1u) << "the slash is warned about";
  EXPECT_EQ(sim().standard[0].SPNAME, "abcdefgh");

  // A new callback is needed for the second dialog, as the first one has been used up.
  whenModal([](QWidget* d) {
    type(d, kNaplCount, "3");
    click(d, IDC_KIT_CANCEL);
  });
  CDlgUtDefineSpecies cancelled(sim());
  EXPECT_EQ(cancelled.DoModal(), 2);
  // The three NAPL rows existed in the dialog alone, so Cancel leaves the simulation without any.
  EXPECT_TRUE(sim().napl.empty());
}

}  // namespace
