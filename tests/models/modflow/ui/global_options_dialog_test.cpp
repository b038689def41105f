// The MODFLOW global options as they open on a simulation: the run methods the flow package and the
// project's stochastic sets allow, and what OK hands on to the grid drawing and the project tree.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <string>

#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kGlobalOptions.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kPackages.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kForward = 1832, kSensitivity = 1833, kEstimation = 1792, kStochastic = 1835, kInverse = 1836 };

class GlobalOptionsDialogTest : public ModflowFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  static int checkedRunMethod(QWidget* dialog) {
    for (int id : {kForward, kSensitivity, kEstimation, kStochastic, kInverse})
      if (button(dialog, id)->isChecked()) return id;
    return 0;
  }
  // A material-set simulation folder of one set, as a stochastic inverse run takes them.
  static void addMaterialSetSimulation() {
    const int cells = static_cast<int>(ge3DGrid().cells.size());
    ASSERT_NE(mlNewMaterialSetSim("Run", {std::vector<int>(static_cast<size_t>(cells), 1)},
                                  ptCreateMaterialSetFolder(), false),
              nullptr);
  }
  static void useFlowPackage(const char* package) {
    EMfSimulation& s = *mfSimulation();
    const std::string name = package;
    s.usesLpf = name == "LPF";
    s.usesHuf = name == "HUF";
    // An imported BCF keeps the unit of its file in the package table.
    mfPackages().basic->iunit[mfIunitSlots().bcf3] = name == "BCF" ? 1 : name == "imported BCF" ? 11 : 0;
  }
};

TEST_F(GlobalOptionsDialogTest, RunMethodsFollowTheFlowPackageAndTheStochasticSets) {
  struct Case {
    const char* name;
    const char* package;
    bool materialSets;
    int stored;
    int shown;
    bool sensitivity, inverse;
  } cases[] = {
      {"LPF without sets", "LPF", false, 4, kForward, true, false},
      {"LPF with material sets", "LPF", true, 4, kInverse, true, true},
      {"HUF takes HUF sets, not material sets", "HUF", true, 4, kForward, true, false},
      {"BCF without estimation", "BCF", true, 2, kForward, false, true},
      {"BCF on its file's unit without estimation", "imported BCF", false, 1, kForward, false, false},
      {"LPF estimation", "LPF", false, 2, kEstimation, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(3, 2, 2);
    if (c.materialSets) addMaterialSetSimulation();
    useFlowPackage(c.package);
    mfSimulation()->runMethod = c.stored;
    CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
    dialog.show();
    EXPECT_EQ(checkedRunMethod(&dialog), c.shown);
    EXPECT_EQ(button(&dialog, kSensitivity)->isEnabled(), c.sensitivity);
    EXPECT_EQ(button(&dialog, kEstimation)->isEnabled(), c.sensitivity);
    EXPECT_EQ(button(&dialog, kInverse)->isEnabled(), c.inverse);
    EXPECT_TRUE(button(&dialog, kStochastic)->isEnabled());
    dialog.OnCancel();
    mfDeleteSimulation(true);
    mlDeleteMaterialSets();
    daDelete3DGridData(0);
  }
}

TEST_F(GlobalOptionsDialogTest, OkStoresTheMethodShownAndRebuildsTreeAndDrawing) {
  newSimulation(3, 2, 2);
  int rebuilt = 0;
  mfSetTreeItemsBuilder([&rebuilt] { ++rebuilt; });
  mfSimulation()->runMethod = 4;
  ge3DGrid().displayDirty = 0;
  CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
  dialog.show();
  button(&dialog, IDC_KIT_OK)->click();
  EXPECT_EQ(mfSimulation()->runMethod, 0) << "no sets for a stochastic inverse run";
  EXPECT_FALSE(mfSimulation()->runFlags[2]);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_NE(ge3DGrid().displayDirty, 0u);
  mfSetTreeItemsBuilder({});
}

// The radios set the process flags as they are clicked, so that "Packages..." sees them; Cancel
// must take them back, or the next model would be written with the processes of the run method
// the user turned down.
TEST_F(GlobalOptionsDialogTest, CancelKeepsTheRunMethodAndItsProcessFlags) {
  newSimulation(3, 2, 2);
  CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
  dialog.show();
  button(&dialog, kEstimation)->click();
  ASSERT_TRUE(mfSimulation()->runFlags[1]);
  button(&dialog, IDC_KIT_CANCEL)->click();
  const EMfSimulation& s = *mfSimulation();
  EXPECT_EQ(s.runMethod, 0);
  EXPECT_FALSE(s.runFlags[0]);
  EXPECT_FALSE(s.runFlags[1]);
  EXPECT_FALSE(s.runFlags[2]);
}

// OK keeps the first 80 characters of a heading, and a stochastic inverse run chosen on material sets
// stores the material-set method beside it.
TEST_F(GlobalOptionsDialogTest, OkCutsTheHeadingsAndStoresTheInverseRunOnMaterialSets) {
  newSimulation(3, 2, 2);
  addMaterialSetSimulation();
  useFlowPackage("LPF");
  mfSimulation()->sto1 = kStochasticParameters;
  CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
  dialog.show();
  const std::string heading(100, 'h');
  qobject_cast<QLineEdit*>(kitDialogItem(&dialog, 1845))->setText(QString::fromStdString(heading));
  qobject_cast<QLineEdit*>(kitDialogItem(&dialog, 1846))->setText("second");
  button(&dialog, kInverse)->click();
  button(&dialog, IDC_KIT_OK)->click();
  EXPECT_EQ(mfPackages().basic->title1, heading.substr(0, 80));
  EXPECT_EQ(mfPackages().basic->title2, "second");
  const EMfSimulation& s = *mfSimulation();
  EXPECT_EQ(s.runMethod, 4);
  EXPECT_EQ(s.sto1, kStochasticMaterialSets);
  EXPECT_TRUE(s.runFlags[0] && s.runFlags[1] && s.runFlags[2]);
  mlDeleteMaterialSets();
}

// "Packages..." that turns an estimation run to BCF keeps the stored method the flags give, but the
// radios show a forward run, and OK then stores it.
TEST_F(GlobalOptionsDialogTest, PackagesToBcfShowAForwardRunThatOkStores) {
  newSimulation(3, 2, 2);
  useFlowPackage("LPF");
  mfSimulation()->SetRunMethod(2);
  mfSetPackagesDialog([](mfpackagechoices& c) {
    c.flowPackage = kFlowBcf;
    return true;
  });
  CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
  dialog.show();
  ASSERT_EQ(checkedRunMethod(&dialog), kEstimation);
  button(&dialog, 1839)->click();
  mfSetPackagesDialog({});
  EXPECT_EQ(mfSimulation()->runMethod, 2);
  EXPECT_TRUE(mfSimulation()->runFlags[1]) << "the packages dialog leaves the process flags";
  EXPECT_EQ(checkedRunMethod(&dialog), kForward);
  EXPECT_FALSE(button(&dialog, kSensitivity)->isEnabled());
  EXPECT_FALSE(button(&dialog, kEstimation)->isEnabled());
  button(&dialog, IDC_KIT_OK)->click();
  EXPECT_EQ(mfSimulation()->runMethod, 0);
  EXPECT_FALSE(mfSimulation()->runFlags[1]);
}

// The estimation engines can be chosen only for an estimation run whose flow package is not BCF,
// both as the packages dialog opens and as soon as another flow package is chosen in it.
TEST_F(GlobalOptionsDialogTest, EngineRadiosFollowTheEstimationFlagAndTheFlowPackage) {
  enum { kLpf = 2812, kBcf = 2813, kHuf = 1797, kPes = 2809, kPest = 2810, kUcode = 2811 };
  const struct {
    const char* name;
    bool estimation;
    int opened, clicked;  // flow package radio ids; clicked 0 for none
    bool engines;
  } cases[] = {
      {"forward run with LPF", false, kLpf, 0, false},
      {"estimation with LPF", true, kLpf, 0, true},
      {"estimation with BCF", true, kBcf, 0, false},
      {"estimation with HUF", true, kHuf, 0, true},
      {"estimation, LPF turned to BCF", true, kLpf, kBcf, false},
      {"estimation, BCF turned to LPF", true, kBcf, kLpf, true},
      {"forward run, BCF turned to HUF", false, kBcf, kHuf, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mfpackagechoices choices;
    choices.parameterEstimation = c.estimation;
    choices.flowPackage = c.opened == kLpf ? kFlowLpf : c.opened == kBcf ? kFlowBcf : kFlowHuf;
    choices.inverseModel = 1;
    CDlgMf2kPackages dialog(choices);
    dialog.show();
    EXPECT_TRUE(button(&dialog, c.opened)->isChecked());
    EXPECT_TRUE(button(&dialog, kPest)->isChecked());
    if (c.clicked) button(&dialog, c.clicked)->click();
    for (int id : {kPes, kPest, kUcode}) EXPECT_EQ(button(&dialog, id)->isEnabled(), c.engines) << id;
    dialog.OnCancel();
  }
}

// Each flow package opens chosen and comes back from OK as it was: a HUF simulation must not come
// back without a flow package, which would drop its HUF data.
TEST_F(GlobalOptionsDialogTest, PackagesOkKeepsTheFlowPackageItOpenedWith) {
  for (int flow : {kFlowLpf, kFlowBcf, kFlowHuf}) {
    SCOPED_TRACE(flow);
    mfpackagechoices choices;
    choices.flowPackage = flow;
    CDlgMf2kPackages dialog(choices);
    dialog.show();
    button(&dialog, IDC_KIT_OK)->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Choices().flowPackage, flow);
  }
}

// Each array button edits its layer-1 array; only an accepted edit goes on: IBOUND then redraws the
// grid, and without BCF an edited top or bottom makes the neighbouring layer's elevation meet it.
TEST_F(GlobalOptionsDialogTest, ArrayButtonsEditTheirArrayAndFollowOnlyAnAcceptedEdit) {
  enum { kIbound = 1841, kHeads = 1842, kTop = 1843, kBottom = 1844 };
  const struct {
    const char* name;
    int button, kind;
    const char* package;
    bool accepted;
    double upperBottom, lowerTop;  // at cell (1, 1) after the edit
  } cases[] = {
      {"IBOUND cancelled", kIbound, kArrayIbound, "LPF", false, 6, 5},
      {"IBOUND accepted", kIbound, kArrayIbound, "LPF", true, 6, 5},
      {"starting heads", kHeads, kArrayStartingHeads, "LPF", true, 6, 5},
      {"top with LPF", kTop, kArrayTop, "LPF", true, 5, 5},
      {"top cancelled", kTop, kArrayTop, "LPF", false, 6, 5},
      {"top with BCF", kTop, kArrayTop, "BCF", true, 6, 5},
      {"bottom with LPF", kBottom, kArrayBottom, "LPF", true, 6, 6},
      {"bottom with BCF", kBottom, kArrayBottom, "BCF", true, 6, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(3, 2, 2);
    useFlowPackage(c.package);
    // Layers apart: the upper bottom 6, the lower top 5.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) {
        fdiModflowCellRecord(geGet3DCell(i, j, 1))->bottom = 6.0;
        fdiModflowCellRecord(geGet3DCell(i, j, 2))->top = 5.0;
      }
    ArrayEditRequest asked;
    ArrayEditors editors;
    editors.editArray = [&](ArrayEditRequest& r) {
      asked = r;
      return c.accepted;
    };
    mfSetArrayEditors(editors);
    CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
    dialog.show();
    ge3DGrid().displayDirty = 0;
    drResetRedrawRequests();
    button(&dialog, c.button)->click();
    EXPECT_EQ(asked.title, mfGetArrayName(c.kind, false));
    EXPECT_EQ(asked.layer, 1);
    EXPECT_EQ(asked.integer, c.kind == kArrayIbound);
    const bool redrawn = c.kind == kArrayIbound && c.accepted;
    EXPECT_EQ(ge3DGrid().displayDirty != 0, redrawn);
    EXPECT_EQ(drDeferredRedraws(), redrawn ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(fdiModflowCellRecord(geGet3DCell(1, 1, 1))->bottom, c.upperBottom);
    EXPECT_EQ(fdiModflowCellRecord(geGet3DCell(1, 1, 2))->top, c.lowerTop);
    dialog.OnCancel();
    mfSetArrayEditors({});
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// The starting-heads editor is told whether any cell holds a fixed head (IBOUND below 0).
TEST_F(GlobalOptionsDialogTest, StartingHeadsKnowWhetherAnyHeadIsFixed) {
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed);
    newSimulation(3, 2, 2);
    if (fixed) fdiModflowCellRecord(geGet3DCell(2, 3, 2))->ibound = -1;
    int flag = -1;
    ArrayEditors editors;
    editors.editArray = [&flag](ArrayEditRequest& r) {
      flag = r.flag;
      return false;
    };
    mfSetArrayEditors(editors);
    CDlgMf2kGlobalOptions dialog(*mfSimulation(), *mfPackages().basic);
    dialog.show();
    button(&dialog, 1842)->click();
    EXPECT_EQ(flag, fixed ? 1 : 0);
    dialog.OnCancel();
    mfSetArrayEditors({});
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

}  // namespace
