/*
 * Lets the user pick the solutions and the parameter type of a sensitivity plot. OnSetActive finds
 * the coverage and refills the check list and the type combo, starting from the choice held in
 * solutions, useCurrent and parameterType. The controls are read back on two ways out: OnOK stores
 * into those same fields for the caller to fetch, while OnWizardFinish makes a plot and fills it.
 * Both rely on coverage and listed as the last activation left them, so OnSetActive has to run
 * first.
 */
#include "plots/flow/ui/CDlgPlotWiz2bSensitivity.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <set>

#include "plots/factory/PlotFactory.h"
#include "plots/flow/EPlotSensitivity.h"
#include "plots/flow/FlowPlotSources.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/observe/ObservationServices.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {
enum {
  IDD_SENSITIVITY = 4474,
  IDC_TYPE = 17652,
  IDC_TYPE_LABEL = 17653,
  IDC_SOLUTIONS_LABEL = 1026,
  IDC_USE_CURRENT = 17666,
  IDC_USE_SELECTED = 17667,
  IDC_SOLUTIONS = 17646,
  IDC_ALL_ON = 56,
  IDC_ALL_OFF = 55,
};
}  // namespace

CDlgPlotWiz2bSensitivity::CDlgPlotWiz2bSensitivity(QWidget* parent)
    : CDlgPlotWizSecondPage(IDD_SENSITIVITY, parent),
      m_types(new CComboBoxZELT(IDC_TYPE, this)),
      m_typeLabel(kitLabel("Parameter Type:", IDC_TYPE_LABEL, this)),
      m_solutionsLabel(kitLabel("Solutions:", IDC_SOLUTIONS_LABEL, this)),
      m_useCurrent(new CRadioButtonZELT("Use current solution", IDC_USE_CURRENT, this)),
      m_useSelected(new CRadioButtonZELT("Use selected solutions", IDC_USE_SELECTED, this)),
      m_list(new CListCtrlZELT(IDC_SOLUTIONS, this)),
      m_allOn(new CButtonZELT("All on", IDC_ALL_ON, this)),
      m_allOff(new CButtonZELT("All off", IDC_ALL_OFF, this)) {
  m_list->SetCheckBoxes(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(m_typeLabel, 0, 0), layout->addWidget(m_types, 0, 1, 1, 2);
  layout->addWidget(m_solutionsLabel, 1, 0);
  layout->addWidget(m_useCurrent, 2, 0, 1, 3);
  layout->addWidget(m_useSelected, 3, 0, 1, 3);
  layout->addWidget(m_list, 4, 0, 1, 3);
  layout->addWidget(m_allOn, 5, 1), layout->addWidget(m_allOff, 5, 2);
  // The clicked signal comes from the user and not from setChecked, which is why OnSetActive calls
  // OnUseCurrent itself after setting a radio button.
  connect(m_useCurrent, &QRadioButton::clicked, this, [this] { OnUseCurrent(true); });
  connect(m_useSelected, &QRadioButton::clicked, this, [this] { OnUseCurrent(false); });
  connect(m_allOn, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(m_allOff, &QPushButton::clicked, this, [this] { CheckAll(false); });
}

// The loop runs on after a match, so a later coverage that qualifies replaces an earlier one.
coveragerec* CDlgPlotWiz2bSensitivity::FindObservationCoverage() {
  coveragerec* found = nullptr;
  for (coveragerec* c : obGetCoverages()) {
    if (!obHasMeasurements(c)) continue;
    const std::vector<fpointrec*> points = obGetCoveragePoints(c);
    if (std::any_of(points.begin(), points.end(), [](const fpointrec* p) { return obIsObservationPoint(p, 0); }))
      found = c;
  }
  return found;
}

bool CDlgPlotWiz2bSensitivity::OnSetActive() {
  PostWizardButtons(WIZARD_BACK | WIZARD_NEXT | WIZARD_FINISH);
  // Looked up again at each activation, and the old rows and names are dropped with it, so the
  // page follows coverages and solutions that changed in between.
  coverage = FindObservationCoverage();
  m_list->clear();
  listed.clear();
  int current = -1;
  if (coverage) obGetSolutionNames(listed, &current, coverage, 0, 0);
  // With no solution or just one there is nothing to choose: the list stays empty and the controls
  // for it are hidden below.
  const bool several = listed.size() >= 2;
  if (several) {
    for (const std::string& name : listed) {
      const int row = m_list->InsertItem(-1, QString::fromStdString(name));
      // Earlier choices are matched by name. A chosen solution that is no longer listed gets no
      // row, so it drops out at the next read of the list.
      const bool chosen = std::find(solutions.begin(), solutions.end(), name) != solutions.end();
      m_list->item(row)->setCheckState(chosen && !useCurrent ? Qt::Checked : Qt::Unchecked);
    }
    (useCurrent ? m_useCurrent : m_useSelected)->setChecked(true);
    // Has to follow setChecked above, because OnUseCurrent takes the stored flag from the radio
    // button and not from its argument.
    OnUseCurrent(useCurrent);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{m_useCurrent, m_useSelected, m_list, m_solutionsLabel,
                                                          m_allOn, m_allOff})
    control->setVisible(several);
  // Needs the new content of listed, whose solutions supply the types.
  FillTypes();
  return CDlgPlotWizSecondPage::OnSetActive();
}

void CDlgPlotWiz2bSensitivity::FillTypes() {
  m_types->setVisible(true);
  m_typeLabel->setVisible(true);
  // The set merges a type that several parameters or solutions share into one combo entry.
  std::set<std::string> types;  // ascending byte order
  for (const std::string& solution : listed) {
    std::vector<std::string> names;
    std::vector<double> values;
    obReadScaledSensitivities(solution, names, values);
    for (const std::string& name : names) types.insert(plFlowSources().ParameterType(name));
  }
  m_types->clear();
  for (const std::string& type : types) m_types->AddString(QString::fromStdString(type));
  // The type the plot had stays chosen when it is still offered.
  const int kept = m_types->findText(QString::fromStdString(parameterType));
  m_types->setCurrentIndex(kept >= 0 ? kept : 0);
}

// The argument only switches the list and its two buttons; useCurrent is read from the radio
// button.
void CDlgPlotWiz2bSensitivity::OnUseCurrent(bool on) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_list, m_allOn, m_allOff}) control->setEnabled(!on);
  useCurrent = m_useCurrent->isChecked();
}

void CDlgPlotWiz2bSensitivity::CheckAll(bool on) {
  for (int i = 0; i < m_list->count(); ++i) m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CDlgPlotWiz2bSensitivity::ReadSolutions() {
  // Below two solutions the radio buttons are hidden, so their state is ignored and the current
  // solution counts as chosen.
  useCurrent = listed.size() < 2 || m_useCurrent->isChecked();
  solutions.clear();
  if (!useCurrent) {
    for (int i = 0; i < m_list->count(); ++i)
      if (m_list->item(i)->checkState() == Qt::Checked) solutions.push_back(m_list->item(i)->text().toStdString());
    // With A, B and C listed and B checked, solutions becomes {B}. With none checked the page
    // falls back to the current solution, so a plot is not left without one by an empty selection.
    if (solutions.empty()) useCurrent = true;
  }
  if (useCurrent) solutions = plCurrentSolution(coverage);
}

void CDlgPlotWiz2bSensitivity::OnOK() {
  // Without a coverage the fields keep the values they had when the page was opened.
  if (coverage) {
    ReadSolutions();
    parameterType = m_types->currentText().toStdString();  // the chosen type applies to the plot too
  }
  CDlgPlotWizSecondPage::OnOK();
}

bool CDlgPlotWiz2bSensitivity::OnWizardFinish() {
  // No coverage means no data to plot, so the wizard finishes without making a window.
  if (!coverage) return CDlgPlotWizSecondPage::OnWizardFinish();
  auto* plot = dynamic_cast<EPlotSensitivity*>(NewPlotWindowByType("Plot Sensitivity", "Sensitivity Plot"));
  if (plot) {
    const bool several = listed.size() >= 2;
    // The hidden radio button must not count here: with a single listed solution the plot gets
    // that solution by name and the flag stays false.
    plot->useCurrentSolution = several && m_useCurrent->isChecked();
    plot->parameterType = m_types->currentText().toStdString();
    plot->coverageName = obGetCoverageName(coverage);
    if (plot->useCurrentSolution) {
      plot->solutions = plCurrentSolution(coverage);
    } else if (!several) {
      plot->solutions = listed;  // the single listed one (or none)
    } else {
      ReadSolutions();
      plot->useCurrentSolution = useCurrent;  // nothing checked follows the current solution
      plot->solutions = solutions;
    }
    // The bars are built after the type, coverage and solutions have been handed over, then drawn.
    plot->BuildBars();
    plot->Redraw();
  }
  return CDlgPlotWizSecondPage::OnWizardFinish();
}
