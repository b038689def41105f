#pragma once
// The list-package dialog: the cells of one river, drain, general head, time-variant head, well or
// stream package with their grid positions and their values in a stress period, edited in a
// working copy that OK writes back into the store. The kinds only name the window and the value
// columns; cells cannot be added here, only moved, revalued, renamed (wells) or all deleted.
#include <memory>
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "models/modflow/packages/SourceSinkEdit.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CRadioButtonZELT;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class QGridLayout;
class QPushButton;

class CDlgMFSourceSink : public CDialogZELT, public GridNotifyHandler {
 public:
  // Control ids.
  enum {
    IDC_PERIOD = 16, IDC_PERIOD_SPIN = 17, IDC_USE_PREVIOUS = 19, IDC_START_TIME = 1995, IDC_END_TIME = 1996,
    IDC_SHEET = 1783, IDC_SHOW_IDS = 2612, IDC_SHOW_IJK = 2613, IDC_DELETE_ALL = 4
  };
  enum { COLUMN_ID = 1, COLUMN_I, COLUMN_J, COLUMN_K, COLUMN_NAME };

  // The edit holds the working copy; the no-data message comes here when it has no cells.
  CDlgMFSourceSink(int type, int resource, std::unique_ptr<ESourceSinkEdit> edit, QWidget* parent = nullptr);

  // 0: the launcher shows nothing.
  int CellCount() const { return m_edit->NumCells(); }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  ESourceSinkEdit& Edit() const { return *m_edit; }
  int GetEffectivePeriod() const { return m_edit->GetEffectivePeriod(); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

  virtual void SetupSheet(int firstValueColumn);
  // Sets the window title and gives the value-column headers.
  virtual void GetValueNames(std::vector<std::string>& names) = 0;
  virtual void OnSegmentEndEdit(int row, int column) {}
  virtual void ShowPeriodValues();
  virtual void UpdateControls();
  virtual void DeleteAll();

  void OnPeriodChange();
  void OnUsePrevious();
  void OnCellEndEdit(int row, int column, bool* accepted);
  void StoreSheetValues() { m_edit->StoreSheetValues(); }
  // Cells of the rows' columns first..last read-only or editable.
  void SetColumnsReadOnly(int first, int last, bool readOnly);
  // Shows the cell's grid position and id in columns 1 to 4.
  void ShowCellPosition(int row);
  // The row of the period controls and the buttons below the sheet, where subclasses add theirs.
  QGridLayout* TopRow() const { return m_top; }

  std::unique_ptr<ESourceSinkEdit> m_edit;
  int m_type;
  int m_firstValueColumn = 6;
  int m_displayMode = 0;
  bool m_isWell = false;
  reftimerec m_timeReference;
  CEditZELTInt* m_period;
  CSpinButtonCtrlZELT* m_spin;
  CToggleBoxZELT* m_usePrevious;
  CSpreadSheetZELT* m_sheet;
  CRadioButtonZELT* m_showIds;
  CRadioButtonZELT* m_showIjk;
  QPushButton* m_deleteAll;

 private:
  QGridLayout* m_top;
  bool m_ready = false;
  int m_readOnlyShown = 0;  // whether the cells were last made read-only
};
