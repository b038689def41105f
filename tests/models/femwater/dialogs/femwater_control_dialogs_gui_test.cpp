// The FEMWATER model-control dialogs on screen: the sorption choice follows the type of simulation;
// the output control of a steady flow-only run; an accepted time list turns OK into "Close" and is
// dropped on Cancel; titles leave the project unmodified; the reference date reaches the condition curves only on OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "FemwaterFixture.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/ui/CDlgFWOutputControl.h"
#include "models/femwater/ui/CDlgFWRunOptions.h"
#include "models/femwater/ui/CDlgFWTimeControl.h"
#include "models/femwater/ui/CDlgFWTitles.h"
#include "models/femwater/ui/FemwaterCommands.h"
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

using namespace dialogcontrols;

// Needs the Qt application before the first widget is made, hence the suite-wide set-up. The
// simulation state comes from the base fixture.
class FemwaterControlDialogsTest : public FemwaterFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(FemwaterControlDialogsTest, TheSorptionChoiceNeedsTransport) {
  CDlgFWRunOptions dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "FEMWATER Run Options");
  auto* type = qobject_cast<QComboBox*>(kitDialogItem(&dialog, CDlgFWRunOptions::IDC_SIMULATION_TYPE));
  ASSERT_EQ(type->count(), 3);
  // The trailing blank belongs to the item's text, and the comparison is exact.
  EXPECT_EQ(type->itemText(2), "Coupled flow and transport ");
  EXPECT_FALSE(on(&dialog, CDlgFWRunOptions::IDC_SORPTION));
  // Index 1 is transport alone. Going there and back to 0 shows that the sorption choice is
  // updated on each change and not just when the dialog opens.
  choose(&dialog, CDlgFWRunOptions::IDC_SIMULATION_TYPE, 1);
  EXPECT_EQ(dialog.simulationType, 1);
  EXPECT_TRUE(on(&dialog, CDlgFWRunOptions::IDC_SORPTION));
  choose(&dialog, CDlgFWRunOptions::IDC_SIMULATION_TYPE, 0);
  EXPECT_FALSE(on(&dialog, CDlgFWRunOptions::IDC_SORPTION));
  EXPECT_TRUE(on(&dialog, CDlgFWRunOptions::IDC_STEADY_TRANSIENT));
}

TEST_F(FemwaterControlDialogsTest, ASteadyFlowRunHasNoOutputTimesAndNoConcentrations) {
  using D = CDlgFWOutputControl;
  // Two zeros stand for a steady, flow-only run. Every control tied to time steps or
  // concentrations is then disabled, while printing the flow stays possible.
  CDlgFWOutputControl steady(fwoutputrec{}, 0, 0);
  steady.show();
  for (int id : {D::IDC_PRINT_EVERY, D::IDC_PRINT_AT_TIMES, D::IDC_SAVE_EVERY, D::IDC_SAVE_AT_TIMES,
                 D::IDC_PRINT_INTERVAL, D::IDC_SAVE_INTERVAL, D::IDC_PRINT_STEP_LABEL, D::IDC_SAVE_STEP_LABEL,
                 D::IDC_PRINT_TIMES, D::IDC_SAVE_TIMES, D::IDC_PRINT_CONCENTRATION, D::IDC_SAVE_CONCENTRATION})
    EXPECT_FALSE(on(&steady, id)) << id;
  EXPECT_TRUE(on(&steady, D::IDC_PRINT_FLOW));

  // A transient transport run: concentrations become available, and the velocity, a flow result,
  // does not.
  CDlgFWOutputControl transport(fwoutputrec{}, 1, 1);
  transport.show();
  EXPECT_FALSE(on(&transport, D::IDC_SAVE_VELOCITY));
  EXPECT_TRUE(on(&transport, D::IDC_PRINT_CONCENTRATION));
  // By default output goes by interval, so the interval field is enabled and the time list is not.
  // Choosing "at times" swaps the two.
  EXPECT_TRUE(on(&transport, D::IDC_PRINT_INTERVAL));
  EXPECT_FALSE(on(&transport, D::IDC_PRINT_TIMES));
  click(&transport, D::IDC_PRINT_AT_TIMES);
  EXPECT_TRUE(on(&transport, D::IDC_PRINT_TIMES));
  EXPECT_FALSE(on(&transport, D::IDC_PRINT_INTERVAL));
}

TEST_F(FemwaterControlDialogsTest, AnAcceptedTimeListMakesOkCloseAndCancelDropsIt) {
  fwRecord().steadyTransient = 1;
  fwRecord().output.printTimesOption = 1;
  bool listed = false;
  whenModal([&](QWidget* w) {
    auto* d = dynamic_cast<CDlgFWOutputControl*>(w);
    ASSERT_TRUE(d);
    auto* okButton = qobject_cast<QAbstractButton*>(kitDialogItem(w, IDC_KIT_OK));
    EXPECT_EQ(okButton->text(), "OK");
    // The inner callback must be registered before OnPrintTimes opens the list dialog. It takes
    // the nested dialog, while the outer callback is still running on the output dialog.
    whenModal([&](QWidget* list) {
      auto* times = dynamic_cast<CDlgMtVarTimeSteps*>(list);
      ASSERT_TRUE(times);
      listed = true;
      times->times = {2.0, 4.0};
      static_cast<QDialog*>(list)->done(1);
    });
    d->OnPrintTimes();
    // The accepted list goes into the dialog's own copy of the output settings. The record still
    // has no times, which is why Cancel can drop them.
    EXPECT_EQ(d->output.printTimes, (std::vector<double>{2.0, 4.0}));
    EXPECT_EQ(okButton->text(), "Close");
    click(w, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(fwEditOutputControl());
  EXPECT_TRUE(listed);
  EXPECT_TRUE(fwRecord().output.printTimes.empty());
}

TEST_F(FemwaterControlDialogsTest, AcceptedTitlesDoNotMarkTheProjectModified) {
  whenModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "FEMWATER Geometry and Model Title Cards");
    // The title fields have consecutive ids, so the first id + 1 is the second line and ends up in
    // modelTitles[1].
    qobject_cast<QLineEdit*>(kitDialogItem(w, CDlgFWTitles::IDC_MODEL_T1 + 1))->setText("second model line");
    click(w, IDC_KIT_OK);
  });
  EXPECT_TRUE(fwEditTitles());
  EXPECT_EQ(fwRecord().modelTitles[1], "second model line");
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);
}

TEST_F(FemwaterControlDialogsTest, DatesReachTheConditionCurvesOnlyThroughOk) {
  fwRecord().steadyTransient = 1;
  int curve = xyNewSeries(XY_NO_LIST, std::vector<double>{0.0, 1.0}, {1.0, 1.0}, "bc");
  // The series is created outside any list; naming the condition curve list is what makes it a
  // curve the time control has to update.
  xySetSeriesListName(curve, kFwBcCurveList);
  whenModal([](QWidget* w) {
    // The date field is disabled until dates are switched on. The first pass does this and then
    // cancels, so neither the record nor the curve may change.
    EXPECT_FALSE(on(w, CDlgFWTimeControl::IDC_DATE));
    click(w, CDlgFWTimeControl::IDC_USE_DATES);
    EXPECT_TRUE(on(w, CDlgFWTimeControl::IDC_DATE));
    click(w, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(fwEditTimeControl());
  EXPECT_FALSE(fwRecord().referenceTime.used);
  EXPECT_FALSE(xyGetDateTimeFlag(curve));
  whenModal([](QWidget* w) {
    click(w, CDlgFWTimeControl::IDC_USE_DATES);
    dynamic_cast<CEditZELTFloat*>(kitDialogItem(w, CDlgFWTimeControl::IDC_MAX_TIME))->SetDouble(30.0, -1);
    click(w, IDC_KIT_OK);
  });
  EXPECT_TRUE(fwEditTimeControl());
  EXPECT_TRUE(fwRecord().referenceTime.used);
  // No date is entered in the test, so 1900 is the year the reference time starts with.
  EXPECT_EQ(fwRecord().referenceTime.year, 1900);
  EXPECT_TRUE(xyGetDateTimeFlag(curve));
  EXPECT_EQ(fwRecord().maxSimulationTime, 30.0);
  // The fixture does not delete series, so the test removes its own.
  xyDeleteSeries(curve);
}

// Material Properties... redraws the view after OK only: Cancel leaves the picture as it was.
TEST_F(FemwaterControlDialogsTest, MaterialPropertiesRedrawsTheViewAfterOk) {
  // The requests are cleared at the start of each pass, so the OK pass cannot be satisfied by a
  // redraw left from an earlier one. Cancel must leave the list empty; OK must leave exactly one
  // request, with the value 0.
  for (const int button : {IDC_KIT_CANCEL, IDC_KIT_OK}) {
    drResetRedrawRequests();
    whenModal([button](QWidget* editor) { qobject_cast<QAbstractButton*>(kitDialogItem(editor, button))->click(); });
    fwEditMaterialProperties();
    EXPECT_EQ(drDeferredRedraws(), button == IDC_KIT_OK ? std::vector<int>{0} : std::vector<int>{}) << button;
  }
  // Redraw requests are global and the fixture leaves them alone, so they are cleared here for the
  // tests that follow.
  drResetRedrawRequests();
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
