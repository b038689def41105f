#pragma once
// The flow budget page: the selected cells or the chosen zone budget zones, and the In and Out
// flags of the ten categories. Finish makes the plot; as "Data Options" OK keeps the choices.
#include "plots/factory/ui/PlotWizardPages.h"
#include "plots/flow/EPlotFlowBudget.h"

class CRadioButtonZELT;
class QTableWidget;

class CDlgPlotWiz2cFlowBudget : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2cFlowBudget(QWidget* parent = nullptr);

  bool OnSetActive() override;
  bool OnWizardFinish() override;
  void OnOK() override;

  QTableWidget* Categories() const { return m_categories; }
  QTableWidget* Zones() const { return m_zones; }

  plFlowBudgetChoice choice;

 private:
  void ReadBack();
  void OnDisplayChanged();
  // A change of row 1 ("All") of a sheet reaches every row below it.
  void OnCellChanged(QTableWidget* sheet, int row, int column);

  CRadioButtonZELT* m_useCells;
  CRadioButtonZELT* m_useZones;
  QTableWidget* m_zones;
  QTableWidget* m_categories;
};
