/*
 * Shows the wizard modally and turns its outcome into one request for the analysis. The sheet is
 * built with its three pages; once the dialog has closed with Finish, the sheet's own members and
 * the values kept by the capture and threshold pages are copied into a RiskAnalysisChoice, and the
 * run starts from that copy.
 */
#include "data/tools/ui/RiskWiz.h"

#include "data/tools/ui/DlgRiskWizCap2.h"
#include "data/tools/ui/DlgRiskWizPage1.h"
#include "data/tools/ui/DlgRiskWizThresh2.h"

CRiskWiz::CRiskWiz(ETreeItem* folder, QWidget* parent)
    : CPropertySheetZELT("Risk Analysis Wizard", SHEET_WIZARD, parent),
      m_folder(folder),
      m_page1(new CDlgRiskWizPage1(this)),
      m_capture(new CDlgRiskWizCap2(this)),
      m_threshold(new CDlgRiskWizThresh2(this)) {
  // The order of these calls matches RiskWizardPage: model 0, capture 1, threshold 2.
  AddPage(m_page1);
  AddPage(m_capture);
  AddPage(m_threshold);
}

RiskAnalysisChoice CRiskWiz::Choice() const {
  RiskAnalysisChoice choice;
  choice.folder = m_folder;
  choice.threshold = m_thresholdChosen;
  choice.model = m_model;
  choice.solutions = m_solutions;
  choice.realisations = m_realisations;
  choice.conditions = m_conditions;
  choice.title = m_threshold->m_titleText;
  choice.useAnd = m_threshold->m_useAnd;
  CaptureZoneRequest& capture = choice.capture;
  capture.folder = m_folder;
  // The request states the opposite of the page's flag: m_wellGroups true gives individualWells
  // false; waterTable below is inverted from m_withinCells likewise.
  capture.individualWells = !m_capture->m_wellGroups;
  capture.waterTable = !m_capture->m_withinCells;
  capture.weightRuns = m_capture->m_weightResults;
  capture.weightingFactor = m_capture->m_weightingFactor;
  capture.placement = m_placement;
  capture.duration = m_capture->m_durationValue;
  capture.weakSinkOption = m_capture->m_weakSinkOption;
  capture.fraction = m_capture->m_fractionValue;
  return choice;
}

void fnRiskAnalysisWizard(ETreeItem* folder) {
  CRiskWiz wizard(folder);
  // The wizard object outlives its dialog here, so Choice() can still read the pages; any result
  // other than Finish runs nothing.
  if (wizard.DoModal() != ID_WIZFINISH) return;
  fnRunRiskAnalysis(wizard.Choice());
}
