#pragma once
// "XY Series Editor": the points of one curve of the store as table rows beside a plot of them,
// or, in list mode, the curves of one named list, picked, made, renamed and deleted here. The
// dialog edits the store in place and keeps a snapshot of it, so that Cancel undoes everything.
#include <memory>
#include <string>
#include <vector>

#include "plots/series/TimeSeriesDatabase.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class EPlot;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asked on OK with the ids of the edited curves; OK closes only on true (it tells the user why not).
using XYSeriesValidator = bool (*)(int count, const int* ids);

// Option bits of the editor.
enum XYEditOptions {
  XY_EDIT_FIXED_X = 0x01,    // x cells read-only; with default x every curve gets exactly those x
  XY_EDIT_DATES = 0x02,      // "Use dates/times" is offered
  XY_EDIT_NEW_DATED = 0x40,  // new curves start with calendar x
};

// Everything one editor run is given, so that the module keeps no editor state.
struct XYEditArgs {
  std::string listName = XY_NO_LIST;
  int curveId = -1;  // the current curve when the dialog opens; -1 none
  int options = 0;
  std::string xTitle, yTitle;
  int numRows = -1;  // -1: the table grows; n: exactly n data rows
  XYSeriesValidator validator = nullptr;
  std::vector<double> defaultX;
};

class CDlgXyseries : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgXyseries(const XYEditArgs& args, QWidget* parent = nullptr);
  ~CDlgXyseries() override;

  int CurrentId() const { return m_currentId; }
  CSpreadSheetZELT* Grid() const { return m_grid; }
  EPlot* Plot() const { return m_plot.get(); }
  QComboBox* CurveCombo() const { return m_combo; }
  QLineEdit* NameEdit() const { return m_nameEdit; }
  QCheckBox* DatesCheck() const { return m_dates; }

  // The commands of the buttons, the boxes and the table's menu.
  void OnNew();
  void OnDelete();
  void OnImport();
  void OnExport();
  void OnUseDates();
  void OnSelectCurve(int entry);
  void OnRename(const std::string& name);
  void InsertRows(const std::vector<int>& rows);
  void DeleteRows(const std::vector<int>& rows);
  void ClearContents(const std::vector<int>& rows);
  // The selected cells to the clipboard.
  void CopyCells() const;
  // The table's menu at a point of the table, for the rows that hold a selected cell.
  void ShowTableMenu(const QPoint& at);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;
  virtual void CreatePlot();
  virtual void RefreshPlot();

 private:
  CTimeSeriesCurve* Current() const;
  bool ListMode() const;
  bool IsStep() const;
  bool IsDateTime() const;
  void SetupGrid(bool rebuild, bool fill);
  // 1 with points, 2 without, 3 out of memory.
  int GetSpreadsheetData(std::vector<double>& x, std::vector<double>& y) const;
  void StoreGridInCurve();
  void FillCurveCombo();
  void UpdateNameEdit();
  void ApplyDefaultX();
  void LayoutControls();
  void UpdateCheck();
  void EnableEditing(bool enable);
  void NumberRows();
  std::vector<int> SelectedRows() const;
  void AfterTableCommand();

  XYEditArgs m_args;
  int m_currentId = -1;
  CTimeSeriesDatabase m_snapshot;
  std::vector<int> m_listIds;
  int m_rowCount = 1000;
  int m_newCounter = 0;
  bool m_filling = false;
  CSpreadSheetZELT* m_grid;
  QWidget* m_canvas;
  QGroupBox* m_group;
  QLabel* m_nameLabel;
  QLabel* m_comboLabel;
  QLineEdit* m_nameEdit;
  QComboBox* m_combo;
  QPushButton* m_new;
  QPushButton* m_delete;
  QPushButton* m_import;
  QPushButton* m_export;
  QCheckBox* m_dates;
  std::unique_ptr<EPlot> m_plot;
};

// Runs the editor on the UI thread. List mode for any list name but "no list". The id: in, the
// curve to edit (-1: a new one); out after OK, the edited curve's id, or -1 when it has no points.
// 1 after OK, 0 otherwise; a curve made for the run goes again when it does not end with OK.
int xyEditSeries(const std::string& listName, int* id, int options, const std::string& xTitle,
                 const std::string& yTitle, int numRows, XYSeriesValidator validator,
                 const std::vector<double>* defaultX);
