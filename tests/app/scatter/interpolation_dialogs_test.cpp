// The enabling rules of the interpolation option dialogs, and Cancel leaving a record untouched.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ui/graphics/SurfaceFormat.h"
#include "core/project/ProjectState.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/ui/DlgIdwopts.h"
#include "geom/scatter/interp/ui/DlgInterpOpts.h"
#include "geom/scatter/interp/ui/DlgNatneighopts.h"
#include "geom/scatter/interp/ui/DlgSubsetdef.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// The application as the program makes it, whichever test of this program comes first.
void startApplication() {
  // Runs only while no application object exists yet, because the profile has to be chosen before
  // the first one is made; later tests reuse the existing application.
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
}

// Which of the ids are enabled, as a string of 0 and 1 in the order given.
std::string enabled(QWidget* dialog, std::initializer_list<int> ids) {
  std::string states;
  for (int id : ids) {
    // A control that is missing from the dialog also reads as 0, so a 0 alone does not prove that
    // the control exists.
    QWidget* control = kitDialogItem(dialog, id);
    states += control && control->isEnabled() ? '1' : '0';
  }
  return states;
}

// Expects an id that names a button of the dialog, since the cast result is used directly.
bool checked(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->isChecked(); }

struct OptionsCase {
  const char* name;
  bool is2D, recordWeights;
  int method;
  // 90 Linear, 92 Clough-Tocher, 93 Natural neighbor, 94 Kriging, 18 Truncate, 23/134/135 anisotropy,
  // 10/13/14 the three "Options...", 1010 all steps.
  const char* expected;
  bool withholdKriging = false;
};

class InterpOptsRulesTest : public ::testing::TestWithParam<OptionsCase> {
 protected:
  void SetUp() override {
    startApplication();
    // No dataset may be left from an earlier test: the check on "Use all time steps" relies on
    // there being no transient one.
    scResetScatterModule();
  }
};

TEST_P(InterpOptsRulesTest, ControlsFollowDimensionWeightsAndMethod) {
  const OptionsCase& c = GetParam();
  EInterpOptions options(c.is2D, c.recordWeights);
  options.method = c.method;
  // Both switches start on, so that a cleared box is the dialog's doing.
  options.truncate = true;
  options.allTimeSteps = true;
  CDlgInterpOpts dialog(options);
  if (c.withholdKriging) dialog.WithholdKriging();
  dialog.show();
  EXPECT_EQ(enabled(&dialog, {90, 92, 93, 94, 18, 23, 134, 135, 10, 13, 14, 1010}), c.expected);
  // Without a transient dataset "Use all time steps" is cleared; with weights, truncation too.
  EXPECT_FALSE(checked(&dialog, 1010));
  EXPECT_EQ(checked(&dialog, 18), !c.recordWeights);
  EXPECT_EQ(dialog.windowTitle(), c.is2D ? "2D Interpolation Options" : "3D Interpolation Options");
  dialog.close();
}

// Reading idw2D in the id order: the four methods, truncation, 23 and 134 are on, 135 is off, and
// of the three options buttons just 10 is on. Button 13 takes its place for natural neighbours and
// 14 for kriging, while 135 is on in the 3D rows that do not use kriging.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpOptsRulesTest,
    ::testing::Values(OptionsCase{"idw2D", true, false, IN_IDW, "111111101000"},
                      OptionsCase{"idw3D", false, false, IN_IDW, "001111111000"},
                      OptionsCase{"natNeigh3D", false, false, IN_NATURAL_NEIGHBOR, "001111110100"},
                      OptionsCase{"weights2D", true, true, IN_IDW, "000101101000"},
                      OptionsCase{"kriging3D", false, true, IN_KRIGING, "000100000010"},
                      OptionsCase{"krigingWithheld2D", true, false, IN_KRIGING, "111010000000", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterpSubDialogsTest, ThreeDAndWeightRecordingLimitTheChoices) {
  startApplication();
  EIdwOptions idw(true, false);
  // Not the constant function, so that the weight recording dialog further down has something to
  // override.
  idw.nodalFunction = 1;
  {
    CDlgIdwopts dialog(idw, false, false);
    dialog.show();
    // 22 triangle weights, 13-15 nodal functions, 2874 classic, 1015 exponent, 17/18/3 coefficients.
    EXPECT_EQ(enabled(&dialog, {22, 13, 14, 15, 2874, 1015, 17, 18, 3}), "011100111");
    EXPECT_EQ(dialog.windowTitle(), "3D IDW Interpolation Options");
  }
  {
    CDlgIdwopts dialog(idw, true, true);
    dialog.show();
    EXPECT_TRUE(checked(&dialog, 13)) << "weights need the constant nodal function";
    // The classic weight function is on offer but not yet picked, so its exponent is still off;
    // the click below turns it on.
    EXPECT_EQ(enabled(&dialog, {22, 13, 14, 15, 2874, 1015, 17, 18, 3}), "100010000");
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, 2874))->click();
    EXPECT_EQ(enabled(&dialog, {1015, 3040}), "11") << "the exponent follows the classic weight function";
  }
  {
    CDlgSubsetdef dialog(ESubsetDefinition{}, false);
    dialog.show();
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(&dialog, 7))->text(), "pts in each octant");
    EXPECT_EQ(enabled(&dialog, {3, 4, 15, 16}), "1000");
  }
  {
    ENatNeighOptions natNeigh;
    natNeigh.computedFrom = 1;
    CDlgNatneighopts dialog(natNeigh, true);
    dialog.show();
    // Checked and disabled at once: the constant function is shown as the choice, and the first
    // digit of the next string says it cannot be clicked.
    EXPECT_TRUE(checked(&dialog, 50));
    // Constant: nothing to fit, so the fitting choices are off; the count follows "Closest" alone.
    EXPECT_EQ(enabled(&dialog, {50, 51, 15, 55, 56, 57, 58, 59, 8, 10}), "0000001011");
  }
}

TEST(InterpSubDialogsTest, CancelKeepsTheRecordAndTheProjectUnmarked) {
  startApplication();
  setProjectModifiedFlags(PM_ALL, 0);
  EIdwOptions idw(true, false);
  const int before = idw.nodalFunction;
  // The handler is armed before the call because scRunIdwOptions returns only after the dialog has
  // closed. It picks button 15 and leaves through 2, Cancel; the second run makes the same pick
  // but leaves through 1, OK, so the closing button is the sole difference.
  whenModal([](QWidget* dialog) {
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 15))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  });
  scRunIdwOptions(true, idw, false, nullptr);
  EXPECT_EQ(idw.nodalFunction, before);
  EXPECT_FALSE(testProjectModifiedFlags(0x1));

  whenModal([](QWidget* dialog) {
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 15))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click();
  });
  scRunIdwOptions(true, idw, false, nullptr);
  // Button 15 is the third of 13 to 15, counted from 0.
  EXPECT_EQ(idw.nodalFunction, 2);
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
