#pragma once
// The modal spreadsheet dialog of one attribute table: a grid column per table column, a grid row
// per table row under the header, an optional "All" row whose value goes to every visible, enabled
// row, and an optional empty row at the bottom that starts a new table row. Each column's cell
// comes from its editor code. Every accepted edit goes into the working table at once; the caller
// keeps the edited table after OK. Subclasses customise it only through the virtual operations.
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CAttSheet;
class CSpreadSheetZELT;

enum { IDD_TABLE = 4500, IDC_TABLE_GRID = 1783 };

class CDlgTable : public CDialogZELT, public GridNotifyHandler {
 public:
  // The dialog edits a copy of the table (an empty one for null); template -1 is the table dialog.
  CDlgTable(const EAttTable* table, int templateId = -1, QWidget* parent = nullptr);

  EAttTable* GetWorkingTable() const { return m_table; }
  void SetWorkingTable(EAttTable* table) { m_table = table; }
  void SetAllRow(bool allRow) { m_allRow = allRow; }
  void SetNewRow(bool newRow) { m_newRow = newRow; }
  // Replaces the caption at start-up when not empty.
  void SetTitle(const std::string& title) { m_title = title; }
  CSpreadSheetZELT* Grid() const;

  virtual void UpdateCellStates();
  // Subclasses enable and disable the cells that depend on other cells of their row.
  virtual void UpdateDependentCells() {}
  virtual void OnColumnsBuilt() {}
  // A new row was started in the new row: a subclass inserts a data row there.
  virtual void AddRow() {}
  virtual void AutoSizeColumns();
  // Sizes the dialog to show the whole grid within the limits (pixels).
  virtual void FitToGrid(int minWidth, int maxWidth, int minHeight, int maxHeight);
  virtual void GetColumnHeader(std::string& header, int column);
  // Combo items, or the mode list of a value column with companions; empty by default.
  virtual void GetColumnOptions(std::vector<std::string>& options, int column);
  virtual void FormatDoubleCell(const EAttTable& table, int row, int column, std::string& text);
  // Keeps a value in the All row only while every visible data row holds it.
  virtual void RefreshAllRow();
  // Opens the XY-series editor for a cell; true on OK, with the id of the edited series (-1 when
  // it has no point).
  virtual bool EditXYSeries(int& id, int column, int tableRow);
  virtual void OnEndEdit(int row, int column);
  // A button, check box, colour or mode button of a cell was pressed.
  virtual void OnCellControl(int row, int column);
  virtual void OnCellChanged(int row, int column) {}

  void ClearColumns();
  void BuildColumns();
  void FillRows();
  void FillRow(const EAttTable& table, int row, int firstDataRow);
  void UpdateAllRowCell(int column);
  void ResetNewRowCells();

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  // OK deletes the series the edits replaced; Cancel deletes the series the dialog made, so that
  // the stored table still names series that exist.
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;
  void OnResize(int dx, int dy) override;

  int FirstDataRow() const { return m_allRow ? 2 : 1; }
  // The grid rows an All-row value goes to in the column: visible, enabled data rows in order.
  std::vector<int> ReceivingRows(int column) const;
  bool IsAllEdit(int row) const { return m_allRow && row == 1; }
  int CellKind(int column) const;
  void ScheduleSeriesDeletion(int id);
  void NoteSeriesMade(int id);

  CAttSheet* m_grid;
  CButtonZELT* m_ok;
  CButtonZELT* m_cancel;
  CButtonZELT* m_help;

 private:
  void SetCellKindOf(int column);
  void SetDoubleCell(int row, int column, double value);
  // Puts the number typed into a numeric cell into the table, or the table's value back.
  void EndNumberEdit(int row, int column, bool integer);
  void EndAllNumberEdit(int column, bool integer);
  void EndComboEdit(int row, int column);
  void EndTextEdit(int row, int column);
  void EndCurveEdit(int row, int column);
  // Cleans a typed name as the project tree does, with its warnings.
  void CleanNameCell(int row, int column);
  void ToggleOrColourControl(int row, int column, bool toggle);
  void EditSeriesControl(int row, int seriesColumn, int titleColumn);
  void TinControl(int row, int pressedColumn, int tinColumn);

  EAttTable m_ownedTable;
  EAttTable* m_table;
  bool m_allRow = true;
  bool m_newRow = false;
  std::string m_title;
  std::vector<int> m_replacedSeries;
  std::vector<int> m_madeSeries;
};
