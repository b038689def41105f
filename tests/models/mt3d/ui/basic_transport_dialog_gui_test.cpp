// "Basic Transport Package" on screen: the flavour's switches, the SEAM3D set-up through the packages
// and species dialogs, the starting-concentration editor, and an OK refused by a control, which
// leaves the simulation as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/TransportFixture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/mt3d/ui/CDlgMtBasicTransport.h"
#include "models/mt3d/ui/TransportCommands.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

using dialogcontrols::click;
using dialogcontrols::on;

// Numeric ids of the dialog's controls, as looked up by kitDialogItem. They have to match the ids
// the dialog gives its controls.
enum {
  kOk = 1, kCancel = 2, kTitle = 2744, kSeam3dRadio = 2614, kPackages = 1800, kCinact = 2747, kSpecies = 2749,
  kStartingConcentration = 2728, kDefineSpecies = 1801,
};

class BasicTransportDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(3, 2, 2);
    mtNewSimulation();
  }
  // The array editors are global, and one test installs a lambda that refers to a local variable
  // of its own. Removing them here keeps that lambda from being called after the variable is gone.
  void TearDown() override {
    mfSetArrayEditors({});
    TransportFixture::TearDown();
  }
  // The cast result is used at once, so the id must name a button that exists in the dialog.
  static QString text(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->text(); }
  static QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id)); }
};

// The solver is switched on in the dialog's working copy as soon as it is built, while the
// simulation has no gcg record yet. The record and the simulation's own switch appear only once OK
// has been clicked.
TEST_F(BasicTransportDialogTest, Mt3dmsTurnsTheSolverOnAndOkCreatesItsRecord) {
  ASSERT_FALSE(mtSimulation().gcg);
  CDlgMtBasicTransport dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Basic Transport Package");
  EXPECT_TRUE(dialog.copy.packages[mtpkg::gcg]);
  EXPECT_FALSE(on(&dialog, kStartingConcentration)) << "no species";
  EXPECT_EQ(edit(&dialog, kTitle)->text(), "KVX MT3D Simulation");
  click(&dialog, kOk);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_TRUE(mtSimulation().gcg);
  EXPECT_TRUE(mtSimulation().packages[mtpkg::gcg]);
}

TEST_F(BasicTransportDialogTest, StartingConcentrationNeedsASelectedSpecies) {
  mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  // This follows the species assignment because the checks below read sconc()[1], the value of the
  // second species.
  mtResetStartingConcentrations();
  CDlgMtBasicTransport dialog;
  dialog.show();
  ASSERT_TRUE(on(&dialog, kStartingConcentration));
  // The list has two species but no current row yet, so the button is enabled and answers with a
  // message instead of opening the editor.
  click(&dialog, kStartingConcentration);
  EXPECT_EQ(texts(), (std::vector<std::string>{"A species must be selected in the species list before you can "
                                               "edit its starting concentration."}));
  int shownSpecies = -1;
  // Stands in for the array editor. The request's column carries the index of the species being
  // edited, and returning true accepts the change, as OK in an editor would.
  mfSetArrayEditors({[&shownSpecies](ArrayEditRequest& r) {
                       shownSpecies = r.column;
                       // The indices count from 0 and the helper's arguments from 1, so [1][2][1]
                       // is the cell that transport(2, 3, 2) returns below.
                       r.reals[1][2][1] = 3.5;
                       return true;
                     },
                     {}});
  // Row 1 is the second species, "b", which is why the editor is expected to receive column 1.
  qobject_cast<QListWidget*>(kitDialogItem(&dialog, kSpecies))->setCurrentRow(1);
  click(&dialog, kStartingConcentration);
  EXPECT_EQ(shownSpecies, 1);
  EXPECT_EQ(transport(2, 3, 2).sconc()[1], 0.0) << "the copy is edited, not the cells";
  click(&dialog, kOk);
  EXPECT_EQ(transport(2, 3, 2).sconc()[1], 3.5);
}

// A value that does not save keeps the dialog open and stores nothing, not even the controls that
// did save or the flavour chosen.
TEST_F(BasicTransportDialogTest, RefusedValueAtOkLeavesTheSimulationUnchanged) {
  mtSpecies() = speciesOf({{"a", true}});
  CDlgMtBasicTransport dialog;
  dialog.show();
  // The title is a valid change and the next field is not. Together they show that a good value is
  // not stored ahead of the refusal of a bad one.
  edit(&dialog, kTitle)->setText("changed");
  edit(&dialog, kCinact)->setText("not a number");
  click(&dialog, kSeam3dRadio);
  click(&dialog, kOk);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Please enter a number."}));
  const mtsimulationrec& sim = mtSimulation();
  // The SEAM3D button was clicked before OK, so a flavour still equal to kMt3dms shows that the
  // choice had stayed in the dialog.
  EXPECT_EQ(sim.flavour, kMt3dms);
  EXPECT_EQ(sim.basic->title, "KVX MT3D Simulation");
  EXPECT_EQ(mtSpecies().size(), 1u);
  EXPECT_FALSE(sim.biodegradation || sim.mt3dmsReaction);
  // The refused OK left the dialog open, so it is closed here by Cancel.
  click(&dialog, kCancel);
}

// In SEAM3D the packages button sets the model up: the packages ("Next >"), then the species, whose
// "< Back" returns to the packages with the switches just chosen.
TEST_F(BasicTransportDialogTest, Seam3dModelSetupRunsPackagesThenSpecies) {
  CDlgMtBasicTransport dialog;
  dialog.show();
  click(&dialog, kSeam3dRadio);
  EXPECT_EQ(text(&dialog, kPackages), "Model Setup...");
  EXPECT_FALSE(on(&dialog, kDefineSpecies));
  std::vector<QString> seen;
  // The handlers are nested because each dialog leads to the next. Each one registers its
  // successor before clicking the button that moves on, otherwise the next dialog would open with
  // nothing to answer it.
  whenModal([&](QWidget* packages) {
    seen.push_back(packages->windowTitle() + " " + text(packages, kOk));
    click(packages, 3);  // the advection box: kept through "< Back"
    whenModal([&](QWidget* species) {
      seen.push_back(species->windowTitle());
      whenModal([&](QWidget* again) {
        // Control 3 was clicked in the first packages dialog. Finding it checked in the second one
        // shows that going back did not start again from the simulation's switches.
        seen.push_back(again->windowTitle() + (qobject_cast<QAbstractButton*>(kitDialogItem(again, 3))->isChecked()
                                                   ? " kept"
                                                   : " lost"));
        whenModal([&](QWidget* last) {
          seen.push_back(last->windowTitle());
          click(last, kOk);  // Finish
        });
        click(again, kOk);
      });
      click(species, kCancel);  // "< Back"
    });
    click(packages, kOk);
  });
  // The whole chain of four dialogs has run by the time this click returns, so the titles can be
  // compared straight away.
  click(&dialog, kPackages);
  EXPECT_EQ(seen, (std::vector<QString>{"MT3D/RT3D Packages Next >", "Define Species", "MT3D/RT3D Packages kept",
                                        "Define Species"}));
  // At this point the result of the set-up is in the dialog's copy. The simulation's flavour,
  // records and species are checked only after OK below.
  EXPECT_TRUE(dialog.copy.seam3dSpecies);
  EXPECT_FALSE(dialog.copy.species.empty());
  click(&dialog, kOk);
  EXPECT_EQ(mtSimulation().flavour, kSeam3d);
  EXPECT_TRUE(mtSimulation().biodegradation && mtSimulation().mt3dmsReaction);
  EXPECT_EQ(mtSpecies().size(), dialog.copy.species.size());
}

// In RT3D another reaction model brings the model's species and parameters and clears the
// spatially varied flag.
TEST_F(BasicTransportDialogTest, AnotherRt3dModelBringsItsSpeciesAndParameters) {
  // The simulation is prepared before the dialog is built, because the dialog works on a copy. The
  // varied flag starts as true so that finding it false later proves it was cleared.
  mtSimulation().flavour = kRt3d;
  mtSimulation().packages[mtpkg::rct] = true;
  mtSimulation().variableParameters = true;
  CDlgMtBasicTransport dialog;
  dialog.show();
  whenModal([](QWidget* packages) {
    dialogcontrols::choose(packages, 23, 1);  // "Inst. Aerobic Deg. of BTEX"
    click(packages, kOk);
  });
  click(&dialog, kPackages);
  // The expected species come from the program's own defaults for model 1, the same index chosen
  // in the packages dialog, so the test does not repeat their names.
  std::vector<EMtSpecies> expected;
  mtSetRT3DDefaultSpecies(expected, 1);
  EXPECT_EQ(dialog.copy.reactionModel, 1);
  EXPECT_EQ(dialog.copy.species, expected);
  ASSERT_EQ(dialog.copy.parameters.size(), 1u);
  EXPECT_EQ(dialog.copy.parameters[0].name, "F1");
  EXPECT_FALSE(dialog.copy.variableParameters);
  // The list on screen must be refilled along with the copy. An old list would let the user select
  // a row that no longer matches a species.
  EXPECT_EQ(qobject_cast<QListWidget*>(kitDialogItem(&dialog, kSpecies))->count(), static_cast<int>(expected.size()));
  click(&dialog, kCancel);
  EXPECT_TRUE(mtSpecies().empty()) << "Cancel keeps the simulation's species";
}

// The menu's Basic Transport Package... rebuilds the transport symbols and redraws after OK; Cancel
// leaves both alone.
TEST_F(BasicTransportDialogTest, TheMenuCommandRebuildsTheSymbolsAndRedrawsAfterOkOnly) {
  for (const int button : {kCancel, kOk}) {
    SCOPED_TRACE(button == kOk ? "OK" : "Cancel");
    // Both the symbols' dirty state and the redraw requests are global, so they are cleared at the
    // start of each pass. What is found afterwards then comes from that pass alone.
    gdMt3dDisp.gdSetMt3dDisplayDirty(false);
    drResetRedrawRequests();
    whenModal([button](QWidget* dialog) { click(dialog, button); });
    mtBasicTransportCommand();
    EXPECT_EQ(gdMt3dDisp.pointSources.IsDirty() != 0, button == kOk);
    // OK must leave exactly one deferred redraw, and Cancel an empty list.
    EXPECT_EQ(drDeferredRedraws(), button == kOk ? std::vector<int>{0} : std::vector<int>{});
  }
  // The OK pass ends with a request still pending, which would otherwise carry over into later
  // tests.
  drResetRedrawRequests();
}

}  // namespace
