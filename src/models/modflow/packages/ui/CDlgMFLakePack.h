#pragma once
// The lake package: its global solver options and one row per lake with the lake's fixed attributes
// and the four fluxes of the stress period chosen here. It edits copies of the record's lists; OK
// writes them back.
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class QPushButton;

class CDlgMFLakePack : public CDialogZELT, public GridNotifyHandler {
 public:
  enum {
    IDD = 593, IDC_THETA = 2821, IDC_ITERATIONS = 20, IDC_CRITERION = 14, IDC_LAKE_IDS = 1798, IDC_PERIOD = 16,
    IDC_PERIOD_SPIN = 17, IDC_START_TIME = 1995, IDC_END_TIME = 1996, IDC_USE_PREVIOUS = 19, IDC_LAKE_COUNT = 18,
    IDC_LAKE_COUNT_SPIN = 21, IDC_SHEET = 2807, IDC_RESET = 4
  };
  enum {
    COLUMN_NAME = 1, COLUMN_INIT_STAGE, COLUMN_MIN_STAGE, COLUMN_MAX_STAGE, COLUMN_LEAKANCE, COLUMN_PRECIPITATION,
    COLUMN_EVAPORATION, COLUMN_RUNOFF, COLUMN_WITHDRAWAL, COLUMN_PARENT, COLUMN_SILL, NUM_COLUMNS
  };

  explicit CDlgMFLakePack(QWidget* parent = nullptr);

  void LoadFromRecord(const mflakrec& record);
  void StoreToRecord(mflakrec& record) const;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnPeriodChange();
  void OnLakeCountChange();
  void OnUsePrevious();
  void OnReset();

  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillTable();
  void UpdateControls();
  void ShowPeriodFluxes();
  void ShowPeriodSpan();
  // The list of a numeric column; fluxes at the current period.
  double* ColumnValue(int lake, int column);

  mflakrec::Lakes m_lakes;
  std::vector<bool> m_usePrevious;
  double m_theta = 0.0, m_criterion = 0.0;
  int m_iterations = 0;
  int m_numPeriods = 1;  // the periods shown: one while the simulation is steady
  // The periods the record keeps, for every flux list and the flags: a steady simulation still
  // keeps the periods of its transient set-up.
  int m_recordPeriods = 1;
  int m_period = 1;
  bool m_usePreviousOn = false;
  std::vector<double> m_periodLengths;
  reftimerec m_timeReference;
  bool m_ready = false;

  CEditZELTInt* m_periodEdit;
  CSpinButtonCtrlZELT* m_periodSpin;
  CToggleBoxZELT* m_usePreviousBox;
  CEditZELTInt* m_lakeCount;
  CSpinButtonCtrlZELT* m_lakeCountSpin;
  CSpreadSheetZELT* m_sheet;
  QPushButton* m_reset;
};
