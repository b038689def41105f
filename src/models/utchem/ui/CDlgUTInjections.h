#pragma once
// "Injection Periods": the periods of a copy of the time options in a grid with an "End" row, their
// count, a time line that shows and selects them, and "Initialize..." for equal periods.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CUtInjectionTimeLine;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class CToolBarInDialog;
class QLabel;

class CDlgUTInjections : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgUTInjections(const chtimerec& time, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chtimerec record;

  CUtInjectionTimeLine* TimeLine() const { return m_timeLine; }
  // The periods whose grid rows hold a selected cell (0-based).
  std::vector<int> SelectedPeriods() const;
  void OnInitialize();
  void OnInsert();
  void OnDeletePeriods();
  void SetPeriodCount(long long count);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  void setUpColumns();
  void fillGrid();
  void applyCell(int row, int column);
  void applyDate(int row, const std::string& text);
  void selectPeriod(int period);
  void refreshTimeLine();

  CSpreadSheetZELT* m_grid;
  CUtInjectionTimeLine* m_timeLine;
  CEditZELTInt* m_count;
  CSpinButtonCtrlZELT* m_spin;
  CToggleBoxZELT* m_useDates;
  QLabel* m_total;
  QLabel* m_units;
  CToolBarInDialog* m_toolBar;
  double m_startDate = 0.0;  // the reference time as a date: the first period's start in the date column
};
