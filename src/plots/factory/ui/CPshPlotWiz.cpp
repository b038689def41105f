#include "plots/factory/ui/CPshPlotWiz.h"

#include <QLabel>
#include <QVBoxLayout>

#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "uikit/ui/PropertyPageZELT.h"

namespace {

// The second page of a plot type whose own settings a later module fills in.
CPropertyPageZELT* secondPage(int templateId, QWidget* parent) {
  auto* page = new CPropertyPageZELT(templateId, parent);
  page->SetPageTitle("Plot Wizard - Step 2 of 2");
  (new QVBoxLayout(page))->addStretch();
  return page;
}

}  // namespace

CPshPlotWiz::CPshPlotWiz(const std::string& caption, unsigned flags, QWidget* parent, int mode)
    : CPropertySheetZELT(QString::fromStdString(caption), flags | (mode == 0 ? SHEET_WIZARD : 0u), parent),
      m_type(new CDlgPlotWiz1(this)),
      m_observe(secondPage(3358, this)),
      m_sensitivity(secondPage(4474, this)),
      m_flowTimeseries(secondPage(4553, this)),
      m_flowBudget(secondPage(4492, this)) {
  switch (mode) {
    case 0:
      m_added = {m_type, m_observe, m_sensitivity, m_flowTimeseries, m_flowBudget};
      break;
    case 1:
      m_added = {m_observe};
      break;
    case 2:
      m_added = {m_sensitivity};
      break;
    case 3:
      m_added = {m_flowTimeseries};
      break;
    case 4:
      m_added = {m_flowBudget};
      break;
    default:
      break;
  }
  for (CPropertyPageZELT* page : {static_cast<CPropertyPageZELT*>(m_type), m_observe, m_sensitivity,
                                   m_flowTimeseries, m_flowBudget})
    page->hide();  // a page the sheet does not show stays out of sight
  for (CPropertyPageZELT* page : m_added) AddPage(page);
}

CPshPlotWiz::~CPshPlotWiz() = default;

int CPshPlotWiz::PageIndex(int templateId) const {
  for (std::size_t i = 0; i < m_added.size(); ++i)
    if (m_added[i]->m_nPageKey == templateId) return static_cast<int>(i);
  return -1;
}

void xyPlotWizard() {
  CPshPlotWiz wizard("", SHEET_HELP_BUTTON, nullptr, 0);
  wizard.DoModal();
}
