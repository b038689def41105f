// The MODFLOW global options as they open on a simulation: the run methods the flow package and the
// project's stochastic sets allow, and what OK hands on to the grid drawing and the project tree.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kGlobalOptions.h"
#include "models/modflow/mf2kfiles/ui/CDlgMf2kPackages.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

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

}  // namespace
