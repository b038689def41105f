#pragma once
// "Stress Periods": the period table over the rows, the period count and a time line of the period
// boundaries. OK stores the rows into the simulation's stress periods.
#include "models/modflow/simulation/StressPeriodRows.h"
#include "uikit/ui/DialogZELT.h"

class QSpinBox;
class QTableWidget;
class StressPeriodTimeLine;

class CDlgMFStressPeriods : public CDialogZELT, public StressPeriodRows {
 public:
  explicit CDlgMFStressPeriods(int options, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void SetTableRowCount(int count) override;
  void RefreshTable() override;
  void RepaintPlot() override;

 private:
  QTableWidget* m_table;
  QSpinBox* m_count;
  StressPeriodTimeLine* m_timeLine;
  // The table is being filled from the rows, not edited.
  bool m_filling = false;
};

// Installs the dialog as the one Stress Periods... opens.
void mfInstallStressPeriodsDialog();
