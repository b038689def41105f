/*
 * Shows three check boxes for the curves of a flow time-series plot and keeps their state in show.
 * OnSetActive copies show into the boxes, and both OnOK and OnWizardFinish copy it back; no plot
 * is made here, so the caller takes the result from show.
 */
#include "plots/flow/ui/CDlgPlotWiz2cFlowTimeseries.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

namespace {
enum { IDD_FLOW_TIMESERIES = 4553, IDC_COMPUTED = 2851, IDC_OBSERVED = 2852, IDC_TARGET = 2853 };
}  // namespace

CDlgPlotWiz2cFlowTimeseries::CDlgPlotWiz2cFlowTimeseries(QWidget* parent)
    : CDlgPlotWizSecondPage(IDD_FLOW_TIMESERIES, parent),
      m_boxes{new CToggleBoxZELT("Computed Flow", IDC_COMPUTED, this),
              new CToggleBoxZELT("Observed Flow", IDC_OBSERVED, this),
              new CToggleBoxZELT("Calibration Target", IDC_TARGET, this)} {
  auto* group = new QGroupBox("Feature objects Source/Sink flow", this);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(new QLabel("Display:", group));
  // The boxes were created as children of the page; adding them to the group's layout makes the
  // group their parent.
  for (CToggleBoxZELT* box : m_boxes) inner->addWidget(box);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addStretch();
}

bool CDlgPlotWiz2cFlowTimeseries::OnSetActive() {
  PostWizardButtons(WIZARD_BACK | WIZARD_NEXT | WIZARD_FINISH);
  // Box i belongs to show[i], in the order computed, observed, target. A caller that replaces show
  // must supply at least three entries.
  for (std::size_t i = 0; i < 3; ++i) m_boxes[i]->setChecked(show[i] != 0);
  return CDlgPlotWizSecondPage::OnSetActive();
}

void CDlgPlotWiz2cFlowTimeseries::ReadBack() {
  for (std::size_t i = 0; i < 3; ++i) show[i] = m_boxes[i]->isChecked() ? 1 : 0;
}

bool CDlgPlotWiz2cFlowTimeseries::OnWizardFinish() {
  ReadBack();
  return CDlgPlotWizSecondPage::OnWizardFinish();
}

void CDlgPlotWiz2cFlowTimeseries::OnOK() {
  ReadBack();
  CDlgPlotWizSecondPage::OnOK();
}
