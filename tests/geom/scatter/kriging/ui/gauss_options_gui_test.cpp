// What the Gaussian simulation options dialog enables for the choices it shows, with and without an
// active step of the active 2D scatter set's dataset, what its OK asks of the variograms, and what copying
// the dataset's variogram takes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRadioButton>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterModule.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/kriging/ui/GaussianSimulation.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDC_LOG = 19, IDC_CALC_MEAN = 21, IDC_CONDITION = 22, IDC_TRUNC_MIN = 25, IDC_MAX_COND = 26, IDC_TRUNC_MAX = 2127,
  IDC_COPY_VARIOGRAM = 2155, IDC_TRUNC_DATA = 2900, IDC_TRUNC_RANGE = 2901, IDC_SIMPLE = 2902, IDC_ORDINARY = 2903, IDC_REALIZATIONS = 2904, IDC_REALIZATIONS_SPIN = 2905, IDC_SEED = 2906,
  IDC_MEAN = 2908,
};

// An active 2D set with an active dataset whose current step runs from 2 to 9, or none at all.
void makeActiveStep(bool withStep) {
  ptResetTree();
  scResetScatterModule();
  if (!withStep) return;
  scInstallScatterModule();
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  for (int i = 0; i < 2; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    v->x = i;
  }
  EDataSetList::ScalarSteps steps;
  steps.name = "conc", steps.values = {{2.0f, 9.0f}}, steps.times = {0.0};
  ASSERT_NE(scNewScatterDataSet(*set, steps), nullptr);
}

TEST(GaussOptionsGuiTest, TheChoicesEnableTheirControls) {
  ensureApplication();
  const struct Case {
    const char* what;
    bool activeStep;
    unsigned char condition, truncate;
    int userSetsSeed;
    int click;  // 0: none
    // enabled: seed, data's min/max, specified range, min and max, calculate mean, max points, mean,
    // condition, copy variogram
    bool seed, truncData, truncRange, minMax, calcMean, maxCond, mean, conditionBox, copy;
  } cases[] = {
      {"conditioned", true, 1, 1, 0, 0, false, true, true, false, true, true, false, true, true},
      {"conditioned, own mean", true, 1, 1, 0, IDC_CALC_MEAN, false, true, true, false, true, true, true, true, true},
      {"conditioned, specified range", true, 1, 1, 0, IDC_TRUNC_RANGE, false, true, true, true, true, true, false,
       true, true},
      {"not truncated", true, 1, 0, 1, 0, true, false, false, false, true, true, false, true, true},
      {"not conditioned", true, 0, 1, 1, 0, true, false, true, true, false, false, true, true, true},
      {"no active step", false, 1, 1, 0, 0, false, false, true, true, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeActiveStep(c.activeStep);
    EGaussOptions options;
    options.condition = c.condition;
    options.truncate = c.truncate;
    options.userSetsSeed = c.userSetsSeed;
    options.truncMin = -1, options.truncMax = -1;
    CDlgGaussto3DGrid dialog(options);
    dialog.show();
    if (c.click) qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, c.click))->click();
    const auto enabled = [&dialog](int id) { return kitDialogItem(&dialog, id)->isEnabled(); };
    EXPECT_EQ(enabled(IDC_SEED), c.seed);
    EXPECT_EQ(enabled(IDC_TRUNC_DATA), c.truncData);
    EXPECT_EQ(enabled(IDC_TRUNC_RANGE), c.truncRange);
    EXPECT_EQ(enabled(IDC_TRUNC_MIN), c.minMax);
    EXPECT_EQ(enabled(IDC_TRUNC_MAX), c.minMax);
    EXPECT_EQ(enabled(IDC_CALC_MEAN), c.calcMean);
    EXPECT_EQ(enabled(IDC_MAX_COND), c.maxCond);
    EXPECT_EQ(enabled(IDC_MEAN), c.mean);
    EXPECT_EQ(enabled(IDC_CONDITION), c.conditionBox);
    EXPECT_EQ(enabled(IDC_COPY_VARIOGRAM), c.copy);
    if (c.click == IDC_TRUNC_RANGE) {  // the step's own range is offered
      EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(&dialog, IDC_TRUNC_MIN))->text().toDouble(), 2.0);
      EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(&dialog, IDC_TRUNC_MAX))->text().toDouble(), 9.0);
    }
    dialog.hide();
  }
  scResetScatterModule();
  ptResetTree();
}

// The kriging method's buttons follow the truncation's in id: each group keeps its own choice.
TEST(GaussOptionsGuiTest, TheKrigingMethodAndTheTruncationRangeKeepTheirChoices) {
  ensureApplication();
  makeActiveStep(true);
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    EGaussOptions options;
    options.krigingMethod = method;
    options.truncRange = 1;
    CDlgGaussto3DGrid dialog(options);
    dialog.show();
    const auto checked = [&dialog](int id) {
      return qobject_cast<QRadioButton*>(kitDialogItem(&dialog, id))->isChecked();
    };
    EXPECT_EQ(checked(IDC_SIMPLE), method == 0);
    EXPECT_EQ(checked(IDC_ORDINARY), method == 1);
    EXPECT_TRUE(checked(IDC_TRUNC_RANGE));
    dialog.hide();
  }
  scResetScatterModule();
  ptResetTree();
}

// The arrows beside the number of realizations start at the stored count and step it, never below one.
TEST(GaussOptionsGuiTest, TheRealizationArrowsStepTheCount) {
  ensureApplication();
  makeActiveStep(false);
  const struct Case {
    int count, direction;
    const char* shown;
  } cases[] = {{10, 1, "11"}, {10, -1, "9"}, {1, -1, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count * c.direction);
    EGaussOptions options;
    options.numRealizations = c.count;
    CDlgGaussto3DGrid dialog(options);
    dialog.show();
    auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(&dialog, IDC_REALIZATIONS_SPIN));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetPos(), c.count);
    spin->Step(c.direction);
    EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(&dialog, IDC_REALIZATIONS))->text().toStdString(), c.shown);
    dialog.hide();
  }
  ptResetTree();
}

// OK checks the variograms against the run: without a nested structure, or with a variogram that is
// not of logarithms under log interpolation, it asks whether to edit them; No accepts, Cancel stays.
TEST(GaussOptionsGuiTest, OkAsksToEditVariogramsThatDoNotFitTheRun) {
  ensureApplication();
  makeActiveStep(false);
  const std::string edit = "Edit variograms now?";
  const std::string notLog = "At least one variogram is not a semivariogram of logarithms. \nThis does not match "
                             "your FIELDGEN interpolation scheme. ";
  const std::string noStructure = "No nested structure defined. ";
  const struct Case {
    const char* what;
    bool log, structure;
    int variogramType;  // of the one experimental variogram
    int answer;         // to the question, when one is asked
    std::string asked;  // empty: no question
    bool accepted;
  } cases[] = {
      {"fits", false, true, KR_SEMIVARIOGRAM, IDCANCEL, "", true},
      {"fits the log run", true, true, KR_LOG_SEMIVARIOGRAM, IDCANCEL, "", true},
      {"no structure, No", false, false, KR_SEMIVARIOGRAM, IDNO, noStructure + edit, true},
      {"not of logarithms, Cancel", true, true, KR_SEMIVARIOGRAM, IDCANCEL, notLog + edit, false},
      {"not of logarithms, No", true, true, KR_SEMIVARIOGRAM, IDNO, notLog + edit, true},
      {"neither, the structure is told", true, false, KR_SEMIVARIOGRAM, IDNO, noStructure + edit, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingUserInterface ui;
    ui.queueAnswer(c.answer);
    EGaussOptions options;
    options.logInterp = c.log ? 1 : 0;
    if (c.structure) options.kriging.structures.push_back(std::make_unique<EVariogramStructure>());
    options.kriging.expVariograms.push_back(std::make_unique<EExpVariogram>());
    options.kriging.expVariograms.back()->variogramType = c.variogramType;
    CDlgGaussto3DGrid dialog(options);
    dialog.show();
    EXPECT_EQ(qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_LOG))->isChecked(), c.log);
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_KIT_OK))->click();
    const std::vector<std::string> asked = ui.messageTexts();
    EXPECT_EQ(asked, c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
    if (!c.asked.empty()) {
      EXPECT_EQ(ui.messages.front().icon, MessageIcon::Warning);
      EXPECT_EQ(ui.messages.front().buttons, MessageButtons::YesNoCancel);
    }
    EXPECT_EQ(dialog.isVisible(), !c.accepted);
    EXPECT_EQ(dialog.result(), c.accepted ? 1 : 0);
    dialog.hide();
  }
  ptResetTree();
}

// "Copy Dataset Variogram" takes the active step's kriging data into the dialog, or says why it cannot.
TEST(GaussOptionsGuiTest, CopyingTheDataSetVariogramTakesTheStepsKrigingData) {
  ensureApplication();
  for (const bool stepHasData : {true, false}) {
    SCOPED_TRACE(stepHasData ? "the step has kriging data" : "it has none");
    makeActiveStep(true);
    const functionrec* dataSet = scGetActiveScatterSet(scGet2DScatterList())->points.scalars.GetActive(true);
    if (stepHasData) {
      auto data = std::make_unique<EKrigingData>();
      for (int i = 0; i < 2; ++i) data->structures.push_back(std::make_unique<EVariogramStructure>());
      krSetKrigingData(dataSet, 0, std::move(data));
    }
    RecordingUserInterface ui;
    CDlgGaussto3DGrid dialog{EGaussOptions{}};
    dialog.show();
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_COPY_VARIOGRAM))->click();
    EXPECT_EQ(ui.messageTexts(),
              stepHasData ? std::vector<std::string>{}
                          : std::vector<std::string>{"Unable to copy kriging data. There is no kriging data associated "
                                                     "with the active time step of the active data set."});
    EXPECT_EQ(dialog.Options().variogramSet, stepHasData ? 1 : 0);
    EXPECT_EQ(dialog.Options().kriging.structures.size(), stepHasData ? 2u : 0u);
    dialog.hide();
  }
  scResetScatterModule();
  ptResetTree();
}

}  // namespace
