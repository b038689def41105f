/*
 * Takes the risk analysis wizard through its model, threshold and capture pages and checks the
 * data sets and choices that come out. The page tests show a wizard without blocking and press
 * Next and Back from code; the Finish and Cancel tests call the blocking entry function and reach
 * the wizard from a timer. Back moves a page's entries into the wizard's members, and Next fills
 * the page from them again. The capture and placement functions are installed globally, so they
 * are set before the wizard is built, and whether they are there decides which controls can be
 * used.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "DialogFixture.h"
#include "RiskFolderFixture.h"
#include "data/tools/RiskAnalysis.h"
#include "data/tools/ui/DlgRiskWizCap2.h"
#include "data/tools/ui/DlgRiskWizPage1.h"
#include "data/tools/ui/DlgRiskWizThresh2.h"
#include "data/tools/ui/RiskWiz.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {
class RiskWizardGuiTest : public DialogFixture<RiskFolderFixture> {
 protected:
  // Adds a solution with one data set to the test folder. The name depends on the model, "Head"
  // for MODFLOW and "Benzene" otherwise, and the threshold test uses it to tell whose data sets
  // are offered.
  ETreeItem* solution(int model, std::vector<float> heads) {
    return RiskFolderFixture::solution(folder, model, {{model == SOLUTION_MODFLOW ? "Head" : "Benzene", std::move(heads)}});
  }
  static void selectModel(CDlgRiskWizPage1* page, const char* model) {
    const auto found = page->Models()->findItems(model, Qt::MatchExactly);
    // Insists on one exact match, so a model listed twice fails here instead of the first entry
    // being picked silently.
    ASSERT_EQ(found.size(), 1);
    page->Models()->setCurrentItem(found.front());
  }
  static QPushButton* button(CRiskWiz& wizard, int id) { return dynamic_cast<QPushButton*>(kitDialogItem(&wizard, id)); }
};

TEST_F(RiskWizardGuiTest, OnlyModflowSolutionsOfferCaptureZones) {
  solution(SOLUTION_MT3DMS, {1, 2, 3});
  solution(SOLUTION_MODFLOW, {1, 2, 3});
  // The function may be empty: its presence alone makes capture zones available, and this test
  // does not run an analysis.
  fnSetCaptureZoneAnalysis([](const CaptureZoneRequest&) {});
  CRiskWiz wizard(folder);
  wizard.show();
  CDlgRiskWizPage1* page = wizard.ModelPage();
  ASSERT_EQ(page->Models()->count(), 2);
  // MODFLOW is preselected although the MT3DMS solution was added first.
  EXPECT_EQ(page->Models()->currentItem()->text(), "MODFLOW");
  EXPECT_TRUE(page->CaptureZone()->isEnabled());
  EXPECT_TRUE(page->Threshold()->isChecked());
  EXPECT_TRUE(button(wizard, IDC_WIZARD_NEXT)->isEnabled());
  EXPECT_FALSE(button(wizard, IDC_WIZARD_BACK)->isEnabled());
  EXPECT_FALSE(button(wizard, IDC_WIZARD_FINISH)->isEnabled());

  // Capture zones are chosen first, so that changing to MT3DMS has a choice to take back: the
  // option is disabled and the page falls back to the threshold analysis.
  page->CaptureZone()->click();
  selectModel(page, "MT3DMS");
  EXPECT_FALSE(page->CaptureZone()->isEnabled());
  EXPECT_TRUE(page->Threshold()->isChecked());
  selectModel(page, "MODFLOW");
  EXPECT_TRUE(page->CaptureZone()->isEnabled());
  EXPECT_TRUE(page->Threshold()->isChecked()) << "enabled again, not chosen again";

  // Without the tracking side there is no capture-zone analysis to run.
  fnSetCaptureZoneAnalysis({});
  // Going to another model and back makes the page look again at whether capture zones are
  // possible, now that the function has been removed.
  selectModel(page, "MT3DMS");
  selectModel(page, "MODFLOW");
  EXPECT_FALSE(page->CaptureZone()->isEnabled());
}

TEST_F(RiskWizardGuiTest, ThresholdRowsSurviveGoingBackAndChangingTheModel) {
  solution(SOLUTION_MODFLOW, {1, 2, 3});
  solution(SOLUTION_MT3DMS, {1, 2, 3});
  CRiskWiz wizard(folder);
  wizard.show();
  wizard.PressNext();
  ASSERT_EQ(wizard.GetActiveIndex(), RISK_PAGE_THRESHOLD);
  EXPECT_TRUE(button(wizard, IDC_WIZARD_BACK)->isEnabled());
  EXPECT_TRUE(button(wizard, IDC_WIZARD_FINISH)->isEnabled());
  CDlgRiskWizThresh2* page = wizard.ThresholdPage();
  CSpreadSheetZELT* grid = page->Grid();
  // One header row and one ready-made condition. And/Or stay disabled while there is nothing to
  // combine.
  ASSERT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(grid->GetItemText(0, 1), "Data Set");
  EXPECT_EQ(grid->GetItemText(1, 1), "Head");
  EXPECT_EQ(grid->GetItemText(1, 2), ">");
  EXPECT_EQ(page->Title()->text(), "analysis");
  EXPECT_FALSE(page->UseAnd()->isEnabled());
  page->DeleteButton()->click();  // the only condition stays
  EXPECT_EQ(grid->GetRowCount(), 2);

  page->AddButton()->click();
  ASSERT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(page->CurrentRow(), 2);
  EXPECT_EQ(grid->GetItemText(1, 0), "1");
  // The marker stands before the number of the current row and moves with it, so row 1 reads plain
  // "1" after the second row is added.
  EXPECT_EQ(grid->GetItemText(2, 0), std::string(RISK_ROW_MARKER) + "2");
  EXPECT_TRUE(page->UseAnd()->isEnabled() && page->UseOr()->isEnabled());
  grid->SetItemText(2, 2, "<");
  grid->SetItemText(2, 3, "12.5");
  // Row 1 is made current before its value is set, after the entries in row 2; both rows must
  // arrive when the page is left.
  page->SetCurrentRow(1);
  grid->SetItemText(1, 3, "3");
  page->Title()->setText("risk");

  wizard.PressBack();
  ASSERT_EQ(wizard.GetActiveIndex(), RISK_PAGE_MODEL);
  ASSERT_EQ(wizard.m_conditions.size(), 2u);
  // Sheet row 2 is condition index 1, because the header takes row 0. "<" is stored as greater ==
  // false.
  EXPECT_EQ(wizard.m_conditions[1].greater, false);
  EXPECT_EQ(wizard.m_conditions[1].value, 12.5);
  EXPECT_EQ(wizard.m_title, "risk");
  selectModel(wizard.ModelPage(), "MT3DMS");
  wizard.PressNext();
  ASSERT_EQ(wizard.GetActiveIndex(), RISK_PAGE_THRESHOLD);
  // The new model changes the names on offer but not the rows already entered: row 1 still says
  // "Head", which is no longer among the names.
  EXPECT_EQ(page->Names(), std::vector<std::string>{"Benzene"});
  ASSERT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(grid->GetItemText(1, 1), "Head");
  EXPECT_EQ(grid->GetItemText(2, 3), "12.5");
  EXPECT_EQ(page->Title()->text(), "risk");

  // Deletes the first condition while two exist. The remaining row shows the "<" of the former
  // second one, and And/Or go off again.
  page->SetCurrentRow(1);
  page->DeleteButton()->click();
  ASSERT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(grid->GetItemText(1, 2), "<") << "the second condition moved up";
  EXPECT_FALSE(page->UseAnd()->isEnabled());
}

TEST_F(RiskWizardGuiTest, FinishRunsTheThresholdAnalysis) {
  solution(SOLUTION_MODFLOW, {11, 9, 20});
  solution(SOLUTION_MODFLOW, {12, 11, 5});
  bool checked = false;
  // A zero timer fires once the wizard's own event loop runs, so the callback finds it as the
  // active modal widget. It has to be started before the blocking call below.
  QTimer::singleShot(0, [&] {
    auto* wizard = dynamic_cast<CRiskWiz*>(QApplication::activeModalWidget());
    ASSERT_TRUE(wizard);
    wizard->PressNext();
    CDlgRiskWizThresh2* page = wizard->ThresholdPage();
    page->Grid()->SetItemText(1, 3, "10");
    page->Title()->setText("P head above 10");
    // Set before Finish, as the last step in which the callback is known to have worked the pages.
    // Without it, an early exit from the callback would be harder to tell from a failed analysis.
    checked = true;
    wizard->PressFinish();
  });
  fnRiskAnalysisWizard(folder);
  ASSERT_TRUE(checked);
  functionrec* p = fnFindDataSetByName(&grid.scalars, "P head above 10");
  ASSERT_NE(p, nullptr);
  std::vector<float> v;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(p->GetScalarValues(0, v, flags));
  // The share of solutions above 10 at each point: 11 and 12 give 2/2 = 1, 9 and 11 give 1/2, 20
  // and 5 give 1/2.
  EXPECT_EQ(v, (std::vector<float>{1.0f, 0.5f, 0.5f}));
}

TEST_F(RiskWizardGuiTest, CancelRunsNothing) {
  solution(SOLUTION_MODFLOW, {11, 9, 20});
  QTimer::singleShot(0, [] {
    auto* wizard = dynamic_cast<CRiskWiz*>(QApplication::activeModalWidget());
    ASSERT_TRUE(wizard);
    wizard->PressNext();
    button(*wizard, IDC_KIT_CANCEL)->click();
  });
  fnRiskAnalysisWizard(folder);
  // The one data set left is the head of the solution itself, so no result was added.
  EXPECT_EQ(grid.scalars.count(), 1);
}

TEST_F(RiskWizardGuiTest, CapturePageHandsOverOnlyWhatItsChoicesMean) {
  solution(SOLUTION_MODFLOW, {1, 2, 3});
  std::vector<ParticlePlacement> edited;
  fnSetCaptureZoneAnalysis([](const CaptureZoneRequest&) {});
  CRiskWiz wizard(folder);
  wizard.show();
  wizard.ModelPage()->CaptureZone()->click();
  wizard.PressNext();
  ASSERT_EQ(wizard.GetActiveIndex(), RISK_PAGE_CAPTURE);
  CDlgRiskWizCap2* page = wizard.CapturePage();
  EXPECT_FALSE(page->SelectPlacement()->isEnabled()) << "no placement dialog installed";
  EXPECT_FALSE(page->Duration()->isEnabled());
  EXPECT_FALSE(page->Fraction()->isEnabled());
  EXPECT_FALSE(page->WeightingFactor()->isEnabled());
  page->Starts()->button(0)->click();  // water table, without "Select..."
  // Duration and fraction are filled in while their fields are disabled, to show that the
  // resulting choice ignores them: it must carry -1 and 0, not 40 and 0.7.
  page->Duration()->SetDouble(40.0, -1);
  page->Fraction()->SetDouble(0.7, -1);
  page->WeakSinks()->button(1)->click();
  // Calls the page's finish step directly, which hands its entries over but leaves the wizard open
  // for the second round below.
  ASSERT_TRUE(page->OnWizardFinish());
  RiskAnalysisChoice choice = wizard.Choice();
  EXPECT_FALSE(choice.threshold);
  EXPECT_EQ(choice.capture.duration, -1.0) << "\"To end\"";
  EXPECT_EQ(choice.capture.fraction, 0.0) << "the fraction is only read for the third option";
  EXPECT_EQ(choice.capture.weakSinkOption, 1);
  EXPECT_TRUE(choice.capture.waterTable);
  EXPECT_EQ(choice.capture.placement.mode, 0) << "the mode follows the start only through \"Select...\"";

  // Now the options that make use of the fields are picked one by one. The 40 and 0.7 entered
  // earlier are still in the fields and count from here on.
  page->Durations()->button(1)->click();
  EXPECT_TRUE(page->Duration()->isEnabled());
  page->WeakSinks()->button(2)->click();
  EXPECT_TRUE(page->Fraction()->isEnabled() && page->FractionSlider()->isEnabled());
  page->Weight()->click();
  EXPECT_TRUE(page->WeightingFactor()->isEnabled());
  page->WeightingFactor()->SetDouble(5000.0, -1);  // beyond the range of 1 to 1000
  ASSERT_TRUE(page->OnWizardFinish());
  choice = wizard.Choice();
  EXPECT_EQ(choice.capture.duration, 40.0);
  EXPECT_DOUBLE_EQ(choice.capture.fraction, 0.7);
  EXPECT_TRUE(choice.capture.weightRuns);
  EXPECT_EQ(choice.capture.weightingFactor, 1000.0);

  // Back keeps the page's choices in the sheet for the next visit.
  wizard.PressBack();
  EXPECT_EQ(wizard.m_weakSinkOption, 2);
  EXPECT_EQ(wizard.m_specifiedDuration, 1);
  wizard.PressNext();
  EXPECT_EQ(page->WeakSinks()->checkedId(), 2);
  EXPECT_TRUE(page->Weight()->isChecked());
}

TEST_F(RiskWizardGuiTest, SelectSetsThePlacementModeFromTheStartChoice) {
  solution(SOLUTION_MODFLOW, {1, 2, 3});
  fnSetCaptureZoneAnalysis([](const CaptureZoneRequest&) {});
  int seenMode = -1;
  bool accept = false;
  fnSetParticlePlacementEditor([&](ParticlePlacement& placement) {
    seenMode = placement.mode;
    placement.cellCounts[0] = 4;
    return accept;
  });
  bool modified = false;
  DataSetItemServices services;
  services.setProjectModified = [&] { modified = true; };
  fnSetDataSetItemServices(services);
  CRiskWiz wizard(folder);
  wizard.show();
  wizard.ModelPage()->CaptureZone()->click();
  wizard.PressNext();
  CDlgRiskWizCap2* page = wizard.CapturePage();
  ASSERT_TRUE(page->SelectPlacement()->isEnabled());
  // The water table start passes mode 2 to the editor. As the answer is false, the count stays 1
  // and the project is not marked as modified.
  page->SelectPlacement()->click();  // water table is the first choice; cancelled
  EXPECT_EQ(seenMode, 2);
  EXPECT_EQ(wizard.m_placement.cellCounts[0], 1);
  EXPECT_FALSE(modified);
  // The editor holds accept by reference, so the next call accepts. The second start choice passes
  // mode 0, the count of 4 is kept and the project is marked as modified.
  accept = true;
  page->Starts()->button(1)->click();
  page->SelectPlacement()->click();
  EXPECT_EQ(seenMode, 0);
  EXPECT_EQ(wizard.m_placement.cellCounts[0], 4);
  EXPECT_TRUE(modified);
}

}  // namespace
