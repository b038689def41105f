#pragma once
// "Stress Periods": the period table over the rows, the period count, start times or dates, the
// total time, insert and delete, "Initialize..." and a time line of the periods and their time
// steps on which a click picks the current period. OK replaces the model data's stress periods,
// carrying each kept period's boundary-condition data along.
#include "models/modflow/simulation/StressPeriodRows.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class StressPeriodTimeLine;

class CDlgMFStressPeriods : public CDialogZELT, public StressPeriodRows {
 public:
  explicit CDlgMFStressPeriods(int options, QWidget* parent = nullptr);

  // The period whose interval holds the canvas x of a canvas width (a margin of 5% on each side);
  // an x on a boundary gives the later of the two periods.
  int PeriodAtCanvasX(double x, double width) const;
  // Makes the period (1-based) current and selected, and shows it.
  void SelectPeriod(int period);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void SetTableRowCount(int count) override;
  void RefreshTable() override;
  void RepaintPlot() override;
  bool RunInitializeDialog(unsigned optionBit, mfstressperiodrec* record, int* count) override;

 private:
  // The edit of a table cell (0-based table row and column) ended.
  void OnEndCellEdit(int row, int column);
  // A period row of the table was picked.
  void OnSelChanged(int row);
  void ShowColumns();
  void UpdateToolBar();

  QTableWidget* m_table;
  QSpinBox* m_count;
  QCheckBox* m_useDates;
  QLabel* m_total;
  QPushButton* m_insert;
  QPushButton* m_delete;
  StressPeriodTimeLine* m_timeLine;
  bool m_transport;
  // The table is being filled from the rows, not edited.
  bool m_filling = false;
};

// Installs the dialog as the one Stress Periods... opens.
void mfInstallStressPeriodsDialog();
