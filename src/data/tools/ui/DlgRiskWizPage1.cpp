/*
 * Runs the wizard's first page, where a model and one of two kinds of analysis are chosen. The
 * sheet carries the state between pages: ApplyModelRule writes the model name to it whenever the
 * row changes, and OnWizardNext writes the kind of analysis and opens the matching page.
 */
#include "data/tools/ui/DlgRiskWizPage1.h"

#include <QButtonGroup>
#include <QVBoxLayout>

#include "data/tools/RiskFolders.h"
#include "data/tools/ui/RiskWiz.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {
enum { IDD_RISK_PAGE1 = 4276, IDC_MODELS = 2283, IDC_CAPTURE_ZONE = 2097, IDC_THRESHOLD = 2098 };
}

CDlgRiskWizPage1::CDlgRiskWizPage1(CRiskWiz* sheet)
    : CPropertyPageZELT(IDD_RISK_PAGE1, sheet),
      m_sheet(sheet),
      m_models(new CListBoxZELT(IDC_MODELS, this)),
      m_capture(new CRadioButtonZELT("Probabilistic capture zone analysis", IDC_CAPTURE_ZONE, this)),
      m_threshold(new CRadioButtonZELT("Probabilistic threshold analysis", IDC_THRESHOLD, this)) {
  SetPageTitle("Risk Analysis Wizard");
  auto* kind = new QButtonGroup(this);
  kind->addButton(m_capture);
  kind->addButton(m_threshold);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_models, 1);
  layout->addWidget(m_capture);
  layout->addWidget(m_threshold);
  connect(m_models, &QListWidget::currentRowChanged, this, [this] { ApplyModelRule(); });
}

bool CDlgRiskWizPage1::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  m_sheet->m_modelNames = ptGetSolutionModelNames(m_sheet->m_folder);
  // Selecting the first row would call ApplyModelRule at once; OnSetActive calls it later, after
  // the radio buttons are set.
  const QSignalBlocker quiet(m_models);
  for (const std::string& name : m_sheet->m_modelNames) m_models->addItem(QString::fromStdString(name));
  if (m_models->count() > 0) m_models->setCurrentRow(0);
  return true;
}

bool CDlgRiskWizPage1::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  (m_sheet->m_thresholdChosen ? m_threshold : m_capture)->setChecked(true);
  m_sheet->SetWizardButtons(WIZARD_NEXT);
  m_sheet->setWindowTitle("Risk Analysis Wizard");
  ApplyModelRule();
  return true;
}

// With no model selected the name becomes empty, which also rules out the capture-zone choice.
void CDlgRiskWizPage1::ApplyModelRule() {
  const QListWidgetItem* selected = m_models->currentItem();
  m_sheet->m_model = selected ? selected->text().toStdString() : std::string();
  // Capture zones need MODPATH runs over MODFLOW solutions, and the tracking side to run them.
  const bool capture = m_sheet->m_model == "MODFLOW" && fnHasCaptureZoneAnalysis();
  m_capture->setEnabled(capture);
  // Disabling a radio button does not uncheck it, so the choice is moved to the threshold
  // analysis. Selecting MODFLOW again enables the capture button but does not check it.
  if (!capture && m_capture->isChecked()) m_threshold->setChecked(true);
}

int CDlgRiskWizPage1::OnWizardNext() {
  m_sheet->m_thresholdChosen = m_threshold->isChecked();
  m_sheet->SetActivePage(m_sheet->m_thresholdChosen ? RISK_PAGE_THRESHOLD : RISK_PAGE_CAPTURE);
  // The capture page's OnSetActive does not set the wizard buttons, so Back and Finish are turned
  // on here.
  m_sheet->SetWizardButtons(WIZARD_BACK | WIZARD_FINISH);
  return -1;
}
