#pragma once
// "WASH123D Time Control": the reference time and the stress periods of a transient run, each with
// its 3D flow steps and the ratios that derive the other components' steps. The grid shows either
// the ratios or the step sizes they give; the choice is not stored.
#include <QDateEdit>
#include <QTimeEdit>

#include "models/wash123d/WashOptions.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgTimeControl : public CDialogZELT, public GridNotifyHandler {
 public:
  enum {
    IDD = 3726, IDC_DATE = 1001, IDC_TIME, IDC_USE_DATES, IDC_FACTORS, IDC_STEP_SIZES, IDC_GRID, IDC_COUNT,
    IDC_COUNT_SPIN, ID_INSERT = 37765, ID_DELETE = 37766,
  };
  enum {
    COL_PERIOD, COL_LENGTH, COL_CUMULATIVE, COL_STEPS, COL_TRANS_RATIO, COL_2D_RATIO, COL_1D_RATIO, COL_3D_FLOW_TS,
    COL_3D_TRANS_TS, COL_2D_FLOW_TS, COL_1D_FLOW_TS, COL_COUNT,
  };
  explicit CDlgTimeControl(const EWsTimeControl& control, QWidget* parent = nullptr);

  EWsTimeControl timeControl;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void SetCount(int count);
  void OnInsert();
  void OnDelete();
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void FillGrid();
  void UpdateControls();
  int selectedPeriod() const;

  CSpreadSheetZELT* m_grid;
  QDateEdit* m_date;
  QTimeEdit* m_time;
};

// WASH123D > Time Control...: on OK the dates switch, the reference time and the periods are stored.
bool wsDoTimeControl();
