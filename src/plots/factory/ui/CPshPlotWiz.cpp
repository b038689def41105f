/*
 * Assembles the wizard sheet, or a sheet with a single second page, from the same five pages. The
 * constructor creates all of them in any mode, so the page accessors stay usable, but adds to the
 * sheet only those the mode selects. m_added records these in sheet order, and PageIndex searches
 * it to turn a dialog id into a page number.
 */
#include "plots/factory/ui/CPshPlotWiz.h"

#include <initializer_list>

#include "plots/factory/ui/CDlgPlotWiz1.h"
#include "plots/flow/ui/CDlgPlotWiz2bSensitivity.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowBudget.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowTimeseries.h"
#include "plots/observe/ui/CDlgPlotWizObserve2.h"

CPshPlotWiz::CPshPlotWiz(const std::string& caption, unsigned flags, QWidget* parent, int mode)
    : CPropertySheetZELT(QString::fromStdString(caption),
                         flags | (mode == 0 ? static_cast<unsigned>(SHEET_WIZARD) : 0u), parent),
      m_type(new CDlgPlotWiz1(this)),
      m_observe(new CDlgPlotWizObserve2(this)),
      m_sensitivity(new CDlgPlotWiz2bSensitivity(this)),
      m_flowTimeseries(new CDlgPlotWiz2cFlowTimeseries(this)),
      m_flowBudget(new CDlgPlotWiz2cFlowBudget(this)) {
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
  const std::initializer_list<CPropertyPageZELT*> all = {m_type, m_observe, m_sensitivity, m_flowTimeseries,
                                                         m_flowBudget};
  for (CPropertyPageZELT* page : all) page->hide();  // a page the sheet does not show stays out of sight
  // Adding in the order of m_added makes its indexes match the sheet's pages, which SetActivePage
  // depends on when given a result of PageIndex.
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
