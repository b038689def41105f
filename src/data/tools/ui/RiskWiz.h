#pragma once
// "Risk Analysis Wizard": picks the model whose solutions a folder's stochastic results come from
// and the kind of analysis, then the capture-zone options or the threshold conditions. The sheet
// carries what the pages share across Back and Next; the analysis runs after it has closed.
#include <string>
#include <vector>

#include "data/tools/RiskAnalysis.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgRiskWizPage1;
class CDlgRiskWizCap2;
class CDlgRiskWizThresh2;
class ETreeItem;
class functionrec;

enum RiskWizardPage { RISK_PAGE_MODEL = 0, RISK_PAGE_CAPTURE = 1, RISK_PAGE_THRESHOLD = 2 };

class CRiskWiz : public CPropertySheetZELT {
 public:
  explicit CRiskWiz(ETreeItem* folder, QWidget* parent = nullptr);

  CDlgRiskWizPage1* ModelPage() const { return m_page1; }
  CDlgRiskWizCap2* CapturePage() const { return m_capture; }
  CDlgRiskWizThresh2* ThresholdPage() const { return m_threshold; }
  // The analysis a Finish asks for, from the sheet and the page that finished.
  RiskAnalysisChoice Choice() const;

  ETreeItem* m_folder;
  std::vector<std::string> m_modelNames;
  std::string m_model;
  std::vector<ETreeItem*> m_solutions;
  std::vector<functionrec*> m_realisations;
  bool m_thresholdChosen = true;
  bool m_wellGroups = false;
  bool m_withinCells = false;
  bool m_weightResults = false;
  double m_weightingFactor = 2.0;
  std::string m_title = "analysis";
  std::vector<thresholdrec> m_conditions;
  ParticlePlacement m_placement;
  int m_specifiedDuration = 0;
  double m_duration = 1.0;
  int m_weakSinkOption = 0;

 private:
  CDlgRiskWizPage1* m_page1;
  CDlgRiskWizCap2* m_capture;
  CDlgRiskWizThresh2* m_threshold;
};

// "Risk Analysis..." on a folder: the wizard, then, on Finish, the analysis it asks for.
void fnRiskAnalysisWizard(ETreeItem* folder);
