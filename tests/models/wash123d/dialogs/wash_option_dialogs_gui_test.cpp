// The WASH123D option dialogs on screen: what the global options enable and store, the chemicals'
// name checks, the solver pages and lists, the time control's step sizes, the output timing of a
// steady run and without cross sections, the observations without coverages, and the 1D initial
// condition's scatter switch.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "core/project/DeleteAllData.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "uikit/sheet/ButtonCells.h"
#include "core/project/ProjectState.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/WashOptionDialogs.h"
#include "platform/RecordingUserInterface.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;

// Each test gets a project reset to its start state and a fresh simulation. The tests either build
// a dialog directly and look at its controls, or call the wsDo... function that shows it and act
// inside a lambda handed to whenModal. As a member, ui exists before SetUp runs and outlives
// TearDown, so it is there for messages raised in either.
class WashOptionDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    daResetProjectState();
    // The answer has to be queued before the simulation is created, so that a question asked on
    // the way finds it waiting.
    ui.queueAnswer(1);
    ASSERT_TRUE(wsNewSimulation(""));
    // Messages from the creation are thrown away, so that a test reads back just the ones it
    // caused.
    ui.takeMessageTexts();
    // With all flags at 0, a nonzero PM_DATA later in a test can only come from the dialog
    // function under test.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    wsSimulation.reset();
    daResetProjectState();
  }
  // A dialog without a tab widget gives an empty list: the null pointer stops the loop before
  // count() is asked.
  static QStringList tabs(QWidget* dialog) {
    QStringList texts;
    auto* t = dialog->findChild<QTabWidget*>();
    for (int i = 0; t && i < t->count(); ++i) texts << t->tabText(i);
    return texts;
  }
  static void press(QWidget* dialog, int id) { click(dialog, id); }
  RecordingUserInterface ui;
};

TEST_F(WashOptionDialogsTest, GlobalOptionsEnableTheCouplingsAndFollowTheRunTypeOnOk) {
  using D = CDlgGlobalOptions;
  {
    // This dialog goes out of scope without OK, so its presses never reach the simulation. The
    // runs below start again from the simulation's own values, with 3D flow on.
    CDlgGlobalOptions dialog(*wsSimulation);
    dialog.show();
    EXPECT_FALSE(on(&dialog, D::IDC_WEAK_3D2D));
    EXPECT_FALSE(on(&dialog, D::IDC_STEADY_IC));
    EXPECT_FALSE(on(&dialog, D::IDC_DIVISIONS_VALUE));
    press(&dialog, D::IDC_2D_FLOW);
    // 3D flow is on in a new simulation, so switching on 2D flow completes the 3D/2D pair. The
    // 2D/1D coupling still lacks its 1D side.
    EXPECT_TRUE(on(&dialog, D::IDC_WEAK_3D2D) && on(&dialog, D::IDC_STRONG_3D2D));
    EXPECT_FALSE(on(&dialog, D::IDC_WEAK_2D1D));
    press(&dialog, D::IDC_3D_FLOW);
    EXPECT_FALSE(on(&dialog, D::IDC_WEAK_3D2D)) << "no 3D component left";
    press(&dialog, D::IDC_3D_TRANSPORT);
    // Transport alone counts as a 3D component: with flow off and transport on, the coupling to 2D
    // is offered again.
    EXPECT_TRUE(on(&dialog, D::IDC_WEAK_3D2D));
    press(&dialog, D::IDC_1D_FLOW);
    EXPECT_TRUE(on(&dialog, D::IDC_WEAK_2D1D) && on(&dialog, D::IDC_DIVISIONS_VALUE));
    EXPECT_FALSE(on(&dialog, D::IDC_INCREMENT_VALUE));
  }
  // Transient, 3D flow off and transport on: one default period and a given flow solution.
  whenModal([](QWidget* w) {
    press(w, D::IDC_TRANSIENT);
    press(w, D::IDC_3D_FLOW);
    press(w, D::IDC_3D_TRANSPORT);
    EXPECT_TRUE(on(w, D::IDC_STEADY_IC));
    // OnOK is a member of CDialogZELT, hence the cast. Closing the dialog here is what lets the
    // wsDoGlobalOptions call below return.
    static_cast<CDialogZELT*>(w)->OnOK();
  });
  // The lambda is registered before this call because the call holds control until its dialog is
  // closed. It returns true after OK and false after Cancel.
  EXPECT_TRUE(wsDoGlobalOptions());
  // A reference to the live simulation, not a copy, so the checks further down see what each later
  // dialog run stores.
  const EWsSimulation& s = *wsSimulation;
  EXPECT_TRUE(s.transient && s.model3DTransport && !s.model3DFlow);
  // A transient run is not left with an empty period list: OK puts in one period of length 1 with
  // a count of 1 in each of the four step fields.
  EXPECT_EQ(s.timeControl.periods, std::vector<EWsTimePeriod>(1, EWsTimePeriod{1.0, 1, 1, 1, 1}));
  // Transport needs a flow field. With 3D flow switched off nothing computes one, so OK selects
  // the given solution.
  EXPECT_EQ(s.solv3DFlow.flowSolution, "Use pre-defined flow solution");
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);

  // Cancel keeps the time control; OK with steady state empties it.
  wsSimulation->timeControl.periods.push_back({2.0, 3, 1, 1, 1});
  whenModal([](QWidget* w) {
    press(w, D::IDC_STEADY);
    static_cast<CDialogZELT*>(w)->OnCancel();
  });
  EXPECT_FALSE(wsDoGlobalOptions());
  // The two periods are the default one and the one pushed above. Had Cancel rebuilt the list, the
  // size would be 1 or 0.
  EXPECT_EQ(s.timeControl.periods.size(), 2u);
  EXPECT_TRUE(s.transient);
  whenModal([](QWidget* w) {
    press(w, D::IDC_STEADY);
    static_cast<CDialogZELT*>(w)->OnOK();
  });
  EXPECT_TRUE(wsDoGlobalOptions());
  EXPECT_TRUE(s.timeControl.periods.empty());
  // Going back to steady state also drops the steady-state initial condition, an option that is
  // enabled for transient runs.
  EXPECT_FALSE(s.transient || s.steadyStateIC);
}

TEST_F(WashOptionDialogsTest, ChemicalsAreCountedNamedAndCheckedAtOk) {
  // The dialog starts with one chemical, so SetCount(3) has to add two, and their ids and names
  // follow from their position.
  CDlgWsChemicals dialog(std::vector<EWsChemical>(1));
  dialog.show();
  dialog.SetCount(3);
  ASSERT_EQ(dialog.chemicals.size(), 3u);
  // Grid rows count from 1 and the vector from 0, so row 3 shows chemicals[2].
  EXPECT_EQ(dialog.Grid()->GetItemText(3, CDlgWsChemicals::COL_NAME), "new species (3)");
  EXPECT_EQ(dialog.chemicals[2].id, 3);
  CSpreadSheetZELT* grid = dialog.Grid();
  struct Case {
    const char* first;
    const char* second;
    const char* message;  // null: accepted
  };
  // The order matters, since all cases run on one dialog: the refused ones leave it open, and the
  // accepted one closes it and so comes last. "Na" and "NA" collide because the comparison ignores
  // case.
  const Case cases[] = {
      {"Na", "NA", "Chemicals can't have identical names"},
      {"Na", "", "Please provide a name for each chemical"},
      {"a/b", "Na ", nullptr},
  };
  for (const Case& c : cases) {
    for (int row : {1, 2}) {
      grid->SetFocusCell(row, CDlgWsChemicals::COL_NAME);
      grid->PasteText(row == 1 ? c.first : c.second);
    }
    // The third row gets a name of its own in every round, so that it neither collides nor counts
    // as empty, and the outcome depends on rows 1 and 2 alone.
    grid->SetFocusCell(3, CDlgWsChemicals::COL_NAME);
    grid->PasteText("Cl");
    // Emptying the messages after the pasting leaves just those that OnOK raises for the
    // comparison below.
    ui.takeMessageTexts();
    dialog.OnOK();
    const std::vector<std::string> shown = ui.takeMessageTexts();
    if (c.message) {
      EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.first << "|" << c.second;
      EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    } else {
      EXPECT_EQ(dialog.chemicals[0].name, "ab") << "the slash is dropped";
      EXPECT_EQ(dialog.result(), 1);
    }
  }
}

TEST_F(WashOptionDialogsTest, SolverPagesFollowTheComponentsAndKeepUnknownTexts) {
  // This text is not one of the list's choices. It stands for a stored value that the dialog
  // cannot show but must not lose.
  wsSimulation->solv3DFlow.solver = "Read from an older file";
  whenModal([](QWidget* w) {
    EXPECT_EQ(tabs(w), (QStringList{"3D Flow", "Nonlinear"}));
    auto* page = static_cast<CDlgSolvOpts*>(w)->flow3D;
    auto* solver = page->findChild<QComboBox*>();
    // The list falls back to its first entry for display. The check after OK shows that this
    // fallback is not written over the stored text.
    EXPECT_EQ(solver->currentIndex(), 0);
    EXPECT_EQ(solver->itemText(0), "Point-wise iterative matrix solver");
    // The relaxation field is found as the last float edit on the page. A float field added after
    // it would take its place here, and the typing would go to the wrong one.
    auto* relaxation = page->findChildren<CEditZELTFloat*>().back();
    relaxation->setFocus();
    relaxation->selectAll();
    // The text is selected first, so that the typed 3 replaces the old value and is not added to
    // it.
    QTest::keyClicks(relaxation, "3");
    static_cast<CDialogZELT*>(w)->OnOK();
  });
  EXPECT_TRUE(wsDoSolverOptions());
  EXPECT_EQ(wsSimulation->solv3DFlow.solver, "Read from an older file");
  // The typed 3 is not stored as it stands: the value ends up at 2.0.
  EXPECT_EQ(wsSimulation->solv3DFlow.relaxation, 2.0);

  whenModal([](QWidget* w) {
    // The iteration parameters open with the flow page alone, without the "Nonlinear" page that
    // the solver options add.
    EXPECT_EQ(tabs(w), QStringList{"3D Flow"});
    static_cast<CDialogZELT*>(w)->OnCancel();
  });
  EXPECT_FALSE(wsDoIterationParameters());

  wsSimulation->model2DFlow = true;
  // 2D flow is switched on before the dialog is built, since the pages are chosen from the
  // simulation's components.
  CDlgSolvOpts dialog(*wsSimulation);
  dialog.show();
  auto* page = dialog.flow2D;
  // The page is brought to the front first, as Qt keeps the widgets on the other tabs hidden.
  static_cast<QTabWidget*>(dialog.findChild<QTabWidget*>())->setCurrentWidget(page);
  EXPECT_FALSE(on(page, page->angle1Id)) << "the diffusion wave model has no angles";
  choose(page, page->directionsId, 2);
  EXPECT_FALSE(on(page, page->angle1Id)) << "the directions do not enable them";
  choose(page, page->flowEquationId, 1);
  // The flow equation alone decides: with index 1, the kinematic wave model, both angles and the
  // directions become available.
  EXPECT_TRUE(on(page, page->angle1Id) && on(page, page->angle2Id) && on(page, page->directionsId));
  // The choice is in the page's options at once, without waiting for OK.
  EXPECT_EQ(page->options.flowSolution, "Kinematic wave model");
}

TEST_F(WashOptionDialogsTest, TimeControlShowsStepSizesAndKeepsCountsAboveZero) {
  using D = CDlgTimeControl;
  EWsTimeControl control;
  // One period of length 10 with 4 flow steps and the factors 2, 5 and 3. The expected step sizes
  // are 10 / 4 = 2.5 for 3D flow, 2.5 / 2 = 1.25 for 3D transport, 2.5 / 5 = 0.5 for 2D flow and
  // 0.5 / 3 = 0.1666... for 1D flow. The 2D step divides the 3D flow step, not the transport step.
  control.periods = {{10.0, 4, 2, 5, 3}};
  CDlgTimeControl dialog(control);
  dialog.show();
  CSpreadSheetZELT* grid = dialog.Grid();
  EXPECT_FALSE(grid->isColumnHidden(D::COL_STEPS));
  EXPECT_TRUE(grid->isColumnHidden(D::COL_3D_FLOW_TS));
  press(&dialog, D::IDC_STEP_SIZES);
  EXPECT_TRUE(grid->isColumnHidden(D::COL_STEPS));
  EXPECT_EQ(grid->GetItemText(1, D::COL_3D_FLOW_TS), "2.5");
  EXPECT_EQ(grid->GetItemText(1, D::COL_3D_TRANS_TS), "1.25");
  EXPECT_EQ(grid->GetItemText(1, D::COL_2D_FLOW_TS), "0.5");
  // Only the leading digits are compared, because 0.1666... has no exact end and the number of
  // digits shown is not the point here.
  EXPECT_EQ(grid->GetItemText(1, D::COL_1D_FLOW_TS).rfind("0.1666", 0), 0u);
  // The counts have to be on show again for the edits below, which go into COL_STEPS.
  press(&dialog, D::IDC_FACTORS);
  EXPECT_EQ(dialog.timeControl, control) << "the display never changes the periods";
  // A step count divides the period's length, so zero or a negative number must not get in. The
  // refused entry leaves the earlier 4 in place.
  for (const char* typed : {"0", "-2"}) {
    grid->SetFocusCell(1, D::COL_STEPS);
    grid->PasteText(typed);
    EXPECT_EQ(dialog.timeControl.periods[0].steps3DFlow, 4) << typed;
  }
  grid->SetFocusCell(1, D::COL_STEPS);
  grid->PasteText("8");
  EXPECT_EQ(dialog.timeControl.periods[0].steps3DFlow, 8);
  dialog.SetCount(3);
  EXPECT_EQ(dialog.timeControl.periods.size(), 3u);
  // The two added periods have the default length of 1, so the third row's running total is 10 + 1
  // + 1 = 12.
  EXPECT_EQ(grid->GetItemText(3, D::COL_CUMULATIVE), "12.0");
  dialog.SetCount(0);
  EXPECT_TRUE(dialog.timeControl.periods.empty());
}

TEST_F(WashOptionDialogsTest, OutputTimingNeedsATransientRunAndCrossSections) {
  using P = CWsOutputPage;
  wsSimulation->model2DFlow = true;
  {
    // The simulation is still steady here. This dialog lives in its own block, so it is gone
    // before the run type changes.
    CDlgOutputControl steady(*wsSimulation);
    steady.show();
    EXPECT_EQ(tabs(&steady), (QStringList{"3D Flow and Transport", "2D Flow"}));
    for (int id : {P::IDC_PRINT_EVERY, P::IDC_PRINT_INTERVAL, P::IDC_PRINT_AT_TIMES, P::IDC_PRINT_TIMES,
                   P::IDC_SAVE_EVERY, P::IDC_SAVE_TIMES, P::IDC_XSECT_EVERY, P::IDC_XSECT_STEP_LABEL})
      EXPECT_FALSE(on(steady.page3D, id)) << id;
    // These two stay available in a steady run because they do not depend on time steps.
    EXPECT_TRUE(on(steady.page3D, P::IDC_FIRST_SAVE_SWITCH));
    EXPECT_TRUE(on(steady.page3D, P::IDC_PRINT_DIAGNOSTIC));
  }
  wsSimulation->transient = true;
  // A new dialog is built to pick up the changed run type.
  CDlgOutputControl transient(*wsSimulation);
  transient.show();
  EXPECT_TRUE(on(transient.page3D, P::IDC_PRINT_INTERVAL));
  EXPECT_FALSE(on(transient.page3D, P::IDC_PRINT_TIMES));
  // Printing at given times and printing at an interval exclude each other, so this press swaps
  // which of the two fields is enabled.
  press(transient.page3D, P::IDC_PRINT_AT_TIMES);
  EXPECT_TRUE(on(transient.page3D, P::IDC_PRINT_TIMES));
  EXPECT_FALSE(on(transient.page3D, P::IDC_PRINT_INTERVAL));
  // Both conditions are needed: the run is transient now, but the simulation still has no section
  // to write output for.
  EXPECT_FALSE(on(transient.page3D, P::IDC_XSECT_EVERY)) << "no discharge cross sections";
  EXPECT_FALSE(on(transient.page3D, P::IDC_XSECT_INTERVAL));
}

TEST_F(WashOptionDialogsTest, ObservationsWithoutCoveragesSaySo) {
  CDlgObservationCovs dialog;
  dialog.show();
  // With nothing to list, the dialog hides the grid and shows a text.
  EXPECT_FALSE(dialog.Grid()->isVisible());
  EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(&dialog, CDlgObservationCovs::IDC_NONE_TEXT))->text(),
            "There are No Observation Coverages");
}

TEST_F(WashOptionDialogsTest, AChangedUseIsStoredIntoTheCoverageOnOk) {
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  // The coverage is created under this model further down, and the model's name ties it to
  // WASH123D.
  model->GetModel()->m_model = "WASH123D";
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  // Attributes are created only if the coverage has none yet, so an existing record is not
  // replaced.
  if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
  // A reference to the coverage's own record, so the check after OK reads what the dialog stored.
  // It must not be used after the clean-up at the end of the test.
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.m_coverageType = "2D";
  atts.SetObsTypes({"Water Depth"});
  // The tables are rebuilt after the type and the observation types are set, as they depend on
  // both.
  atts.RebuildTables();
  whenModal([](QWidget* w) {
    CSpreadSheetZELT* grid = static_cast<CDlgObservationCovs*>(w)->Grid();
    EXPECT_TRUE(grid->isVisible());
    // Two rows for one coverage: row 0 is the heading and row 1 the coverage.
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetItemText(1, CDlgObservationCovs::COL_DIMENSION), "2");
    auto* use = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(1, CDlgObservationCovs::COL_USE));
    ASSERT_TRUE(use);
    EXPECT_EQ(use->GetData(), 1);
    use->SetData(0);
    static_cast<CDialogZELT*>(w)->OnOK();
  });
  EXPECT_TRUE(wsDoObservations());
  EXPECT_FALSE(atts.m_includeCoverage);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
  // The coverages go before their attribute records, and both only after the last use of atts.
  CoverageBuilder::FreeCoverageList();
  fcDeleteAllCoverageAtts();
}

TEST_F(WashOptionDialogsTest, Binary1DInitialConditionsCannotBeGenerated) {
  using F = CDlgInitCondsFlow;
  wsSimulation->model1DFlow = true;
  // The switch starts on, so that the test can see the binary format turn it off.
  wsSimulation->ic1DFlow.generateFromScatter = true;
  whenModal([](QWidget* w) {
    EXPECT_EQ(tabs(w), (QStringList{"3D Flow", "1D Flow"}));
    auto* page = static_cast<CDlgInitConds*>(w)->flow1D;
    // The page has to be the current tab. On a background page every control reports itself as not
    // visible, and the check of IDC_VY below would prove nothing.
    w->findChild<QTabWidget*>()->setCurrentWidget(page);
    EXPECT_TRUE(on(page, F::IDC_SELECT_SCATTER));
    EXPECT_FALSE(on(page, F::IDC_LEVEL_VALUE));
    // Choosing the binary format must do three things: clear and disable the generate switch,
    // disable the scatter selection that depends on it, and give the constant level back.
    press(page, IDC_IC_BINARY);
    EXPECT_FALSE(on(page, F::IDC_GENERATE));
    EXPECT_FALSE(dlgIsChecked(page, F::IDC_GENERATE));
    EXPECT_FALSE(on(page, F::IDC_SELECT_SCATTER));
    EXPECT_TRUE(on(page, F::IDC_LEVEL_VALUE));
    EXPECT_FALSE(kitDialogItem(page, F::IDC_VY)->isVisible());
    static_cast<CDialogZELT*>(w)->OnOK();
  });
  EXPECT_TRUE(wsDoInitialConditions());
  // The cleared switch must reach the simulation too, or the stored options would still ask for
  // generation together with a binary file.
  EXPECT_FALSE(wsSimulation->ic1DFlow.generateFromScatter);
  EXPECT_EQ(wsSimulation->ic1DFlow.fileFormat, 1);
}

}  // namespace
