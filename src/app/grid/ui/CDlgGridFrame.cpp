#include "app/grid/ui/CDlgGridFrame.h"

#include <QApplication>
#include <QBoxLayout>

#include "app/grid/GridFrameProperties.h"
#include "geom/grid/CoverageRefineSource.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_FIT_TO_COVERAGE = 25 };

}  // namespace

CDlgGridFrame::CDlgGridFrame(const gridframerec& frame, QWidget* parent)
    : CDlgSelectionInfo(parent, gdGridFramePropertyItems(frame), "Grid Frame Properties"),
      m_frame(frame),
      m_fit(new CButtonZELT("Fit to active coverage", IDC_FIT_TO_COVERAGE, this)) {
  if (auto* box = dynamic_cast<QBoxLayout*>(layout())) box->insertWidget(1, m_fit);
  connect(m_fit, &QPushButton::clicked, this, [this] { OnFitToActiveCoverage(); });
}

bool CDlgGridFrame::OnInitDialog() {
  CDlgSelectionInfo::OnInitDialog();
  m_fit->setEnabled(feHasActiveCoverage());
  return true;
}

void CDlgGridFrame::OnFitToActiveCoverage() {
  gdApplyGridFrameProperties(m_items, m_frame);
  gdFitGridFrameToActiveCoverage(m_frame);
  m_items = gdGridFramePropertyItems(m_frame);
  FillRows();
}

void CDlgGridFrame::OnOK() {
  gdGridFrameDisp.SetDirty(1);
  gdApplyGridFrameProperties(m_items, m_frame);
  CDlgSelectionInfo::OnOK();
}

bool gdRunGridFrameDialog(gridframerec& frame) {
  CDlgGridFrame dialog(frame, QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  frame = dialog.m_frame;
  return true;
}
