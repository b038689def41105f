// The MODPATH General Options, ITOP and IFACE dialogs: the controls each choice enables, the refused
// empty output file, what the commands keep on OK and Cancel, the ITOP flags of the packages there
// are, and the face of each IFACE row.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>

#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ui/CDlgMPGeneralOptions.h"
#include "models/modpath/data/ui/CDlgModpathIFACE.h"
#include "models/modpath/data/ui/CDlgModpathITOP.h"
#include "models/modpath/particles/Particles.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// The ids are unique only within one dialog: 6 is a weak sink choice in the general options and a
// recharge choice in the ITOP dialog, and 11 is used twice as well. An id must be looked up in the
// dialog it belongs to.
enum {
  kStopWeak = 6, kStopFraction = 7, kFraction = 11, kFractionSlider = 2315, kStopInZone = 12, kZone = 14,
  kZoneEndpoints = 20, kTempFolder = 3068, kSpecifiedFile = 3069, kFileName = 3067,
  kRechargeInternal = 5, kRechargeTop = 6, kEtInternal = 10, kEtTop = 11,
};

class ModpathOptionDialogsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is made, so this runs ahead of the
  // whole suite.
  static void SetUpTestSuite() { ensureApplication(); }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  // The id must be that of a button, since the cast gives null for other widgets. Qt ignores
  // click() on a disabled button, so a choice that is wrongly disabled shows up as an unchanged
  // record.
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  // Compares the whole text with each message recorded so far in the test, whichever dialog or
  // command raised it.
  bool warned(const std::string& text) const {
    for (const MessageBoxRequest& m : ui.messages)
      if (m.text == text) return true;
    return false;
  }
  RecordingUserInterface ui;
};

TEST_F(ModpathOptionDialogsTest, GeneralOptionsEnableByChoiceAndRefuseAnEmptyFile) {
  mpParticleOptions start;
  start.weakSinkFraction = 0.4;
  // Location 1 with an empty name is the combination that OK must refuse; the rest of the record
  // is valid.
  start.filesLocation = 1;
  start.specifiedFileName = "";
  CDlgMPGeneralOptions dialog(start);
  std::vector<bool> fraction;
  bool zoneOff = false, zoneOn = false, openAfterWarning = false;
  // Set up before DoModal, which does not return until the dialog closes. The steps must therefore
  // end with a click that closes it.
  whenModal([&](QWidget* d) {
    // The first two readings use || and the last &&, so the expected false, false, true means that
    // the field and the slider are off together and on together.
    fraction.push_back(item(d, kFraction)->isEnabled() || item(d, kFractionSlider)->isEnabled());
    click(d, kStopWeak);
    fraction.push_back(item(d, kFraction)->isEnabled() || item(d, kFractionSlider)->isEnabled());
    click(d, kStopFraction);
    fraction.push_back(item(d, kFraction)->isEnabled() && item(d, kFractionSlider)->isEnabled());
    zoneOff = !item(d, kZone)->isEnabled() && !item(d, kZoneEndpoints)->isEnabled();
    click(d, kStopInZone);
    zoneOn = item(d, kZone)->isEnabled() && item(d, kZoneEndpoints)->isEnabled();
    // This OK is refused for the empty file name. The dialog must stay open, as the steps after it
    // still use its controls; the second OK, with the temporary folder chosen, is the one that
    // closes it.
    click(d, IDC_KIT_OK);
    openAfterWarning = d->isVisible();
    click(d, kTempFolder);
    EXPECT_FALSE(item(d, kFileName)->isEnabled());
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(fraction, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(zoneOff);
  EXPECT_TRUE(zoneOn);
  EXPECT_TRUE(warned("You must specify an output directory."));
  EXPECT_TRUE(openAfterWarning);
  // The fraction choice was clicked last and is stored as 2. The fraction itself was never edited
  // and must come back as the 0.4 it started with.
  EXPECT_EQ(dialog.record.weakSink, 2);
  EXPECT_DOUBLE_EQ(dialog.record.weakSinkFraction, 0.4);
  EXPECT_EQ(dialog.record.stopInZone, 1);
  EXPECT_EQ(dialog.record.filesLocation, 0);
  EXPECT_TRUE(dialog.record.specifiedFileName.empty());
}

// OK stores the options and drops every MODFLOW set's pathlines even when nothing was changed;
// Cancel leaves both alone.
TEST_F(ModpathOptionDialogsTest, GeneralOptionsCommandStoresOnOkAndOutdatesThePathlines) {
  ASSERT_EQ(mpiInitializeParticleOptions(), 1);
  // One container shared by the whole program, so the test clears it both before use and at the
  // end.
  EParticles& sets = mpModflowParticles();
  sets.Clear();
  // Two sets, of which one is active, to show that the command reaches beyond the active set.
  for (int s = 0; s < 2; ++s) {
    sets.NewSet(false, true);
    sets.AddParticle(EParticle(), -1);
    sets.ReserveParticlePath(0, -1);
    sets.AddParticlePathPoint(0, 0, 0, 0, 1.0, -1);
    sets.AddParticlePathPoint(0, 1, 0, 0, 2.0, -1);
  }
  ASSERT_TRUE(sets.HasPathlines());
  // Making the sets may have set the flag already; clearing it lets the checks below see the
  // command's own effect.
  setProjectModifiedFlags(PM_DATA, 0);
  whenModal([&](QWidget* d) {
    // A real change before Cancel, so that the unchanged weakSink of 0 proves the choice was
    // thrown away.
    click(d, kStopWeak);
    click(d, IDC_KIT_CANCEL);
  });
  mpGeneralOptionsCommand();
  EXPECT_EQ(mpGetParticleOptions()->weakSink, 0);
  EXPECT_TRUE(sets.HasPathlines());
  EXPECT_FALSE(testProjectModifiedFlags(PM_DATA));

  whenModal([&](QWidget* d) { click(d, IDC_KIT_OK); });
  mpGeneralOptionsCommand();
  EXPECT_FALSE(sets.HasPathlines());
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
  whenModal([&](QWidget* d) {
    click(d, kStopInZone);
    click(d, IDC_KIT_OK);
  });
  // The third run changes an option, to show that OK also writes to the shared options and not
  // just to the dialog's own record.
  mpGeneralOptionsCommand();
  EXPECT_EQ(mpGetParticleOptions()->stopInZone, 1);
  sets.Clear();
  mpiDeleteParticleOptions();
}

TEST_F(ModpathOptionDialogsTest, ItopChangesOnlyThePackagesThereAre) {
  mfevtrec et;
  et.itop = 1;
  // A null package means there is none, and both of its choices are disabled. The dialog writes
  // through the other pointer, so et itself holds the result after OK.
  CDlgModpathITOP dialog(nullptr, &et);
  bool rechargeOff = false, etOn = false;
  whenModal([&](QWidget* d) {
    rechargeOff = !item(d, kRechargeInternal)->isEnabled() && !item(d, kRechargeTop)->isEnabled();
    // An itop of 1 must show as the top choice; clicking the internal one then turns it into 0.
    etOn = item(d, kEtInternal)->isEnabled() && qobject_cast<QAbstractButton*>(item(d, kEtTop))->isChecked();
    click(d, kEtInternal);
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(rechargeOff);
  EXPECT_TRUE(etOn);
  EXPECT_EQ(et.itop, 0);

  // The command finds its packages in the shared records and not through arguments, so one is put
  // there and both are reset at the end.
  mfPackages().evapotranspiration = std::make_unique<mfevtrec>();
  setProjectModifiedFlags(PM_MODPATH, 0);
  whenModal([&](QWidget* d) {
    click(d, kEtTop);
    click(d, IDC_KIT_OK);
  });
  mpItopCommand();
  EXPECT_EQ(mfPackages().evapotranspiration->itop, 1);
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODPATH));

  mfPackages().recharge.reset();
  mfPackages().evapotranspiration.reset();
  // No steps are set up for this call: with neither package defined, the command warns and must
  // not open a dialog that nothing would close.
  mpItopCommand();
  EXPECT_TRUE(warned("Recharge and Evapotranspiration packages are not defined."));
}

TEST_F(ModpathOptionDialogsTest, IfaceFacesFollowTheOption) {
  // Each row carries its face number and its option letter. The three cover the cases: 0 goes with
  // B, a face such as 3 with C, and -1 with A.
  CDlgModpathIFACE dialog({{7, "Well", 0, "B"}, {7, "River", 3, "C"}, {9, "Drain", -1, "A"}});
  std::vector<std::string> before, after;
  bool wellFaceLocked = false, wellFaceOpen = false;
  std::string help;
  whenModal([&](QWidget*) {
    if (auto* button = qobject_cast<QAbstractButton*>(item(&dialog, IDC_KIT_HELP))) help = button->text().toStdString();
    CSpreadSheetZELT* sheet = dialog.Sheet();
    const auto rowTexts = [sheet] {
      std::vector<std::string> texts;
      // Sheet rows count from 1 and the dialog's rows from 0, so sheet row 1 is rows[0]. An empty
      // face cell leaves a blank at the end of the text, which the expected strings include.
      for (int row = 1; row <= 3; ++row)
        texts.push_back(sheet->GetItemText(row, 0) + " " + sheet->GetItemText(row, 1) + " " +
                        sheet->GetItemText(row, 2) + " " + sheet->GetItemText(row, 3));
      return texts;
    };
    before = rowTexts();
    wellFaceLocked = (sheet->GetItemState(1, 3) & CELL_READONLY) != 0;
    // An edit is played in two steps, the new text and then the notice that editing ended; the
    // dialog sets the face in answer to the notice. Going from B to C unlocks the face cell and
    // fills in 6.
    sheet->SetItemText(1, 2, "C");
    dialog.OnGridNotify(sheet, GRID_END_EDIT, 1, 2);
    wellFaceOpen = (sheet->GetItemState(1, 3) & CELL_READONLY) == 0;
    // From A to B the face cell stays empty, yet the stored value changes from -1 to 0, as the
    // last check shows.
    sheet->SetItemText(3, 2, "B");
    dialog.OnGridNotify(sheet, GRID_END_EDIT, 3, 2);
    after = rowTexts();
    click(&dialog, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(help, "Help...");
  EXPECT_EQ(before, (std::vector<std::string>{"7 Well B ", "7 River C 3", "9 Drain A "}));
  EXPECT_TRUE(wellFaceLocked);
  EXPECT_TRUE(wellFaceOpen);
  EXPECT_EQ(after, (std::vector<std::string>{"7 Well C 6", "7 River C 3", "9 Drain B "}));
  ASSERT_EQ(dialog.rows.size(), 3u);
  EXPECT_EQ(dialog.rows[0].iface, 6);
  EXPECT_EQ(dialog.rows[1].iface, 3);
  EXPECT_EQ(dialog.rows[2].iface, 0);
}

}  // namespace
