// MODFLOW > Stochastic... in the running program: the options dialog lists the material-set
// simulation folders, falls back to the first when the stored one is gone, and OK stores the choice.
// A simulation folder made while the simulation exists becomes its choice.
#include <gtest/gtest.h>

#include <QComboBox>

#include "ModflowProgramFixture.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "uikit/ControlHints.h"

namespace {

// Drives the stochastic options dialog through its menu item and compares the simulation's stored
// fields before and after OK. The tests start the program, build a grid and a simulation, and then
// work on mfSimulation() directly. In the two dialog tests a handler is passed to whenModal before
// the item is triggered, so it is waiting when the dialog opens. What the handler sees goes into
// locals, checked once processUntil finds no modal widget left.
constexpr int kStochasticOptions = 37498;

class StochasticOptionsProgramTest : public ModflowProgramFixture {};

TEST_F(StochasticOptionsProgramTest, ANewSimulationFolderBecomesTheStoredChoice) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 3, 1, 30.0, 30.0, 10.0}));
  // A 3 x 3 x 1 grid has 9 cells, so each material set here carries 9 ids, one per cell.
  ASSERT_TRUE(mlNewMaterialSetSim("Before", {std::vector<int>(9, 1)}, ptCreateMaterialSetFolder(), false));
  ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  EXPECT_EQ(mfSimulation()->stoObjects[0].text, "") << "made before the simulation existed";
  // This call differs from the one for "Before" only in name, ids and timing: a simulation now
  // exists, so the new folder's tree path lands in stoObjects[0].
  ETreeItem* made = mlNewMaterialSetSim("Realizations", {std::vector<int>(9, 2)}, ptCreateMaterialSetFolder(), false);
  ASSERT_TRUE(made);
  EXPECT_EQ(mfSimulation()->stoObjects[0].text, ptGetItemNamePath(made));
}

TEST_F(StochasticOptionsProgramTest, ALostMaterialSetPathSelectsAndStoresTheFirstFolder) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
  ETreeItem* first = mlNewMaterialSetSim("First", {std::vector<int>(9, 1)}, ptCreateMaterialSetFolder(), false);
  ASSERT_TRUE(mlNewMaterialSetSim("Second", {std::vector<int>(9, 2)}, ptCreateMaterialSetFolder(), false));
  ASSERT_TRUE(first);
  // No folder has this path, so the dialog has to fall back to index 0, and OK must replace the
  // text with the path of "First".
  mfSimulation()->stoObjects[0].text = "3D Grid Data\\Material Sets\\gone";
  // The handler never touches this value, so finding 7 again after OK shows that the dialog
  // carried it through.
  mfSimulation()->sto3 = 7;
  mfSimulation()->SetRunMode(3);  // the stochastic run, whose options the item opens
  // With the flags cleared here, a set PM_MODFLOW flag at the end can only come from the dialog
  // run.
  setProjectModifiedFlags(PM_ALL, 0);

  QAction* item = enabledModflowItem(kStochasticOptions);
  ASSERT_TRUE(item);
  QString title;
  QStringList folders;
  int selected = -1;
  // Each start value is the opposite of what is expected later, so a handler that fails to fill
  // them in cannot pass the checks.
  bool hufRadio = true, materialListBefore = true, materialListAfter = false;
  bool done = false;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* list = qobject_cast<QComboBox*>(kitDialogItem(dialog, 2274));
    for (int i = 0; list && i < list->count(); ++i) folders << list->itemText(i);
    selected = list ? list->currentIndex() : -1;
    hufRadio = kitDialogItem(dialog, 1797)->isEnabled();
    materialListBefore = list && list->isEnabled();
    // Choosing this radio button enables the folder list and makes OK store method 1.
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1793))->click();
    materialListAfter = list && list->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1794))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
    done = true;
  });
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Stochastic Options");
  EXPECT_EQ(folders, (QStringList{"First", "Second"}));
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(hufRadio) << "no HUF simulation folder";
  EXPECT_FALSE(materialListBefore) << "parameter randomization uses no list";
  EXPECT_TRUE(materialListAfter);
  EXPECT_EQ(mfSimulation()->sto1, 1);
  EXPECT_EQ(mfSimulation()->stoObjects[0].text, ptGetItemNamePath(first));
  EXPECT_FALSE(mfSimulation()->sto4) << "the check box was cleared";
  EXPECT_EQ(mfSimulation()->sto3, 7) << "the count passes through";
  EXPECT_NE(testProjectModifiedFlags(PM_MODFLOW), 0);
}

// A super file's STO card may carry any number as the method: the dialog opens on parameter
// randomization and OK stores that.
TEST_F(StochasticOptionsProgramTest, AnUnknownStoredMethodOpensOnParameterRandomization) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
  mfSimulation()->SetRunMode(3);
  // Covers a number that is too large and a negative one. The first pass leaves 0 in sto1, so the
  // second has to write its own bad value before opening the dialog.
  for (int stored : {7, -1}) {
    SCOPED_TRACE(stored);
    mfSimulation()->sto1 = stored;
    QAction* item = enabledModflowItem(kStochasticOptions);
    ASSERT_TRUE(item);
    bool parameters = false, done = false;
    whenModal([&](QWidget* dialog) {
      parameters = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1792))->isChecked();
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
      done = true;
    });
    item->trigger();
    ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(parameters);
    EXPECT_EQ(mfSimulation()->sto1, 0);
  }
}

}  // namespace
