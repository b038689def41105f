#pragma once
// The plot wizard sheet: in mode 0 a wizard of its five pages (the plot type list, then the second
// page of the chosen type); modes 1 to 4 show one second page alone as "Data Options" of a plot.
#include <memory>
#include <string>
#include <vector>

#include "uikit/ui/PropertySheetZELT.h"

class CDlgPlotWiz1;
class CDlgPlotWiz2bSensitivity;
class CDlgPlotWiz2cFlowBudget;
class CDlgPlotWiz2cFlowTimeseries;
class CDlgPlotWizObserve2;
class CPropertyPageZELT;

class CPshPlotWiz : public CPropertySheetZELT {
 public:
  // flags: the sheet options (2 the Help button); mode 0 wizard, 1 observation, 2 sensitivity,
  // 3 flow time series, 4 flow budget, any other no page.
  CPshPlotWiz(const std::string& caption, unsigned flags, QWidget* parent, int mode);
  ~CPshPlotWiz() override;

  CDlgPlotWiz1* TypePage() const { return m_type; }
  CDlgPlotWizObserve2* ObservePage() const { return m_observe; }
  CDlgPlotWiz2bSensitivity* SensitivityPage() const { return m_sensitivity; }
  CDlgPlotWiz2cFlowTimeseries* FlowTimeseriesPage() const { return m_flowTimeseries; }
  CDlgPlotWiz2cFlowBudget* FlowBudgetPage() const { return m_flowBudget; }
  // The index among the added pages of the page with that dialog id; -1 when none.
  int PageIndex(int templateId) const;
  int PageCount() const { return static_cast<int>(m_added.size()); }

 private:
  CDlgPlotWiz1* m_type;
  CDlgPlotWizObserve2* m_observe;
  CDlgPlotWiz2bSensitivity* m_sensitivity;
  CDlgPlotWiz2cFlowTimeseries* m_flowTimeseries;
  CDlgPlotWiz2cFlowBudget* m_flowBudget;
  std::vector<CPropertyPageZELT*> m_added;
};

// Display > Plot Wizard...: the wizard for a new plot, run modally.
void xyPlotWizard();
