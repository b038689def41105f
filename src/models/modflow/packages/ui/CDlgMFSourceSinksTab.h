#pragma once
// One page of the sources/sinks sheet: the entries of one kind on the selected cells in a table,
// period 1 values typed in a steady-state simulation, "Edit Curve..." buttons in a transient one.
#include <string>
#include <vector>

#include "models/modflow/packages/SourceSinkSheet.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CRadioButtonZELT;
class CSpreadSheetZELT;
class QPushButton;

class CDlgMFSourceSinksTab : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  enum { IDC_TABLE = 2460, IDC_SHOW_ID = 2612, IDC_SHOW_IJK = 2613, IDC_NEW = 124, IDC_DELETE = 17, IDC_DELETE_ALL = 2683 };

  // The page edits the sheet's page data; times are the nper + 1 period boundaries.
  CDlgMFSourceSinksTab(SourceSinkPageData* page, const std::vector<int>& selectedIds, int numPeriods,
                       std::vector<double> times, bool transient, bool dates);

  static const char* Caption(int kind);
  CSpreadSheetZELT* Table() const { return m_table; }
  // First column of the steady values, the steady layer, the curves and the curve of the layer.
  int ValueColumn(int slot) const { return m_f + 5 + slot; }
  int CurveColumn(int slot) const { return m_f + 9 + slot; }

  void OnEditCommand(int command);
  void UpdateDisplayMode();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;

 private:
  void BuildColumns();
  void FillRows();
  void MarkCurrentRow();
  void OnRowChanged(int row);
  void OnEndEdit(int row, int column);
  void OnCurveButton(int row, int column);
  // The list's step curve edited; false when the editor was cancelled.
  bool EditValueCurve(std::vector<double>& values, const std::string& yTitle);
  bool EditHeadCurve(SourceSinkEntry& entry);
  // The column slot (0-2 values, 3 layer) of column c in the steady or transient block, -1 for none.
  int ListOfColumn(int column) const;
  // The entry's list of a slot: the layer is list 1 of recharge, 3 of ET.
  int ListOfSlot(int slot) const;
  std::string ColumnCaption(int list) const;
  bool ColumnShown(int list) const;

  SourceSinkPageData* m_page;
  std::vector<int> m_selectedIds;
  int m_numPeriods;
  std::vector<double> m_times;
  bool m_transient;
  bool m_dates;
  int m_f;
  CSpreadSheetZELT* m_table;
  CRadioButtonZELT* m_showId;
  CRadioButtonZELT* m_showIjk;
  QPushButton* m_new;
  QPushButton* m_delete;
  QPushButton* m_deleteAll;
};
