// A SEAM3D simulation set up through the running program's MT3D menu: New Simulation opens the Basic
// Transport dialog, whose "Model Setup..." leads through the packages to the species and back, and
// the SEAM3D package items open their dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QTabWidget>

#include "ModflowProgramFixture.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kNewTransport = 37566, kBiodegradation = 37555, kNapl = 37565, kDechlorination = 37570,
              kCometabolism = 37559;
// Numbers of controls inside the dialogs. 1 and 2 keep their places but not their captions: during
// the setup 1 reads "Next >" on the packages dialog and 2 reads "< Back" on the species dialog.
enum { kOk = 1, kCancel = 2, kSeam3dRadio = 2614, kModelSetup = 1800, kNaplBox = 25, kCometabolismBox = 26,
       kDechlorinationBox = 27 };

// The id must belong to a button of this dialog, since the result of the lookup is used unchecked;
// the same holds for text below.
void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
QString text(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->text(); }

class Seam3dSetupProgramTest : public ModflowProgramFixture {
 protected:
  // The simulation and the species lists are shared by the whole process, so the flavour, the
  // package switches and the species are put back by hand before the base class closes down.
  void TearDown() override {
    mtDeleteSimulation();
    mtSimulation().flavour = kMt3dms;
    for (bool& on : mtSimulation().packages) on = false;
    mtSpecies().clear();
    mtDeleteSeam3DDefineSpecies();
    ModflowProgramFixture::TearDown();
  }
  QAction* item(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    processUntil([] { return commandsAccepted(); });
    for (QAction* menu : app->frame()->menuBar()->actions())
      if (menu->menu() && menu->text().remove('&') == "MT3D") {
        // Brings the items' enabled state up to date, which trigger relies on when it tests
        // isEnabled.
        app->frame()->actions().updateMenu(menu->menu());
        return findMenuItem(menu->menu(), id);
      }
    return nullptr;
  }
  // Triggers the enabled item; true once the program takes commands again.
  bool trigger(int id) {
    // A missing or greyed item is reported here with its id, and false lets the caller's
    // ASSERT_TRUE stop the test. Handlers for dialogs the command opens must be set before this
    // call.
    QAction* action = item(id);
    EXPECT_TRUE(action && action->isEnabled()) << id;
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    return processUntil([] { return commandsAccepted(); });
  }
};

TEST_F(Seam3dSetupProgramTest, NewSimulationSetsUpSeam3DAndItsPackagesOpen) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({8, 5, 3, 80.0, 50.0, 30.0}));
  std::vector<QString> seen;
  // Each handler sets the one for the next dialog before the click that opens it. The path is
  // Basic Transport, packages, species, Back to packages, Next to species, OK, and then OK on
  // Basic Transport.
  whenModal([&](QWidget* basic) {
    seen.push_back(basic->windowTitle());
    click(basic, kSeam3dRadio);
    seen.push_back(text(basic, kModelSetup));
    whenModal([&](QWidget* packages) {
      seen.push_back(packages->windowTitle() + " / " + text(packages, kOk));
      for (int box : {kNaplBox, kCometabolismBox, kDechlorinationBox}) click(packages, box);
      whenModal([&](QWidget* species) {
        seen.push_back(species->windowTitle() + " / " + text(species, kCancel));
        whenModal([&](QWidget* again) {
          seen.push_back(again->windowTitle());
          // This last dialog is closed without noting its title, so the list below has five
          // entries: two from the first dialog and one from each of the next three.
          whenModal([&](QWidget* last) { click(last, kOk); });
          click(again, kOk);
        });
        click(species, kCancel);
      });
      click(packages, kOk);
    });
    click(basic, kModelSetup);
    click(basic, kOk);
  });
  ASSERT_TRUE(trigger(kNewTransport));
  EXPECT_EQ(seen, (std::vector<QString>{"Basic Transport Package", "Model Setup...", "MT3D/RT3D Packages / Next >",
                                        "Define Species / < Back", "MT3D/RT3D Packages"}));
  const mtsimulationrec& sim = mtSimulation();
  ASSERT_EQ(sim.flavour, kSeam3d);
  // Each ticked box must have produced its package's record; the tests of the menu items below
  // build on them.
  ASSERT_TRUE(sim.biodegradation && sim.mt3dmsReaction && sim.napl && sim.cometabolism && sim.reductiveDechlorination);
  EXPECT_EQ(sim.biodegradation->iscr, 2);
  EXPECT_EQ(sim.biodegradation->jscr, 4);

  QStringList tabs;
  whenModal([&tabs](QWidget* sheet) {
    // Without a tab widget the list stays empty and the comparison below fails, while the sheet is
    // still closed.
    if (auto* tabWidget = sheet->findChild<QTabWidget*>())
      for (int t = 0; t < tabWidget->count(); ++t) tabs << tabWidget->tabText(t);
    qobject_cast<QDialog*>(sheet)->reject();
  });
  ASSERT_TRUE(trigger(kBiodegradation));
  EXPECT_EQ(tabs, (QStringList{"Min. Conc.", "Start. Conc.", "Elec. Acc.", "Gen. Coeff.", "Use Coeff.", "Sat. Const.",
                               "Rates"}));

  // Only the first entry names std::pair; it settles the element type that the other braces are
  // converted to.
  for (auto [id, title] : {std::pair{kNapl, "NAPL Dissolution Package"}, {kCometabolism, "Cometabolism Package"},
                           {kDechlorination, "Reductive Dechlorination Package"}}) {
    // Fresh for each package, so a dialog that fails to open cannot pass with the title of the one
    // before.
    QString shown;
    whenModal([&shown](QWidget* dialog) {
      shown = dialog->windowTitle();
      qobject_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_TRUE(trigger(id));
    EXPECT_EQ(shown, title);
  }
}

}  // namespace
