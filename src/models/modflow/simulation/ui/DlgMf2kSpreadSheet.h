#pragma once
// The array sheet: one layer of a layered MODFLOW array at a time, with the layer selector, the layer's
// multiplier, the constant and dataset fills and the exports to datasets. Cells whose activity is 0
// stay blank and read-only, and no command changes them.
#include <string>

#include "models/modflow/simulation/CellArrayEditing.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QGridLayout;
class QLabel;
class QVBoxLayout;

class CDlgMf2kSpreadSheet : public CDialogZELT, public GridNotifyHandler {
 public:
  // The request's arrays are edited in place; the caller stores them back on OK (DoModal 1).
  CDlgMf2kSpreadSheet(ArrayEditRequest &request, int resource = 4227, QWidget *parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget *grid, int code, int row, int column) override;

  int layers() const;
  int columns() const;
  int rows() const;

 protected:
  // The place below the sheet a derived dialog fills (the material legend); with a stretch it takes
  // that share of the height the dialog gains.
  QGridLayout *extraArea() const { return m_extra; }
  void setExtraAreaStretch(int stretch);
  // Every data cell read-only and grey, for arrays that are shown but not changed.
  void setViewOnly();
  void fillLayer();
  ArrayEditRequest &m_request;

 private:
  void OnLayerChanged();
  void fillWithConstant(bool wholeGrid);
  void OnDataSetToGrid();
  void OnGridToDataSet();
  void OnDataSetToLayer();
  void OnLayerToDataSet();
  // The cells a fill changes: activity above 0, activity not 0, or every cell.
  enum class FillCells { VariableHead, Active, Every };
  // The question of the fills (when the request asks it): the first choice fills variable-head cells,
  // the second (also taken without the question) those of secondCells; false on Cancel.
  bool askWhichCells(const char *title, const char *second, FillCells secondCells, FillCells &cells) const;
  bool fillable(int k, int c, int r, FillCells cells) const;
  // Integer arrays take the value truncated toward zero.
  void setValue(int k, int c, int r, double value);
  double value(int k, int c, int r) const;
  // The 2D grid has the array's rows and columns and the 3D grid's numbering.
  bool twoDGridMatches() const;
  // The name of a new dataset; false on Cancel.
  bool askDataSetName(std::string &name) const;
  // False for text that is no number of the sheet's kind.
  bool storeCellText(int row, int column, const std::string &text);
  void readBackLayer();
  std::string cellText(int k, int c, int r) const;
  // The cell's IBOUND; 1 for a cell the activity array does not reach (or without one).
  int activity(int k, int c, int r) const;
  bool active(int k, int c, int r) const;
  double multiplierShown() const;

  CSpreadSheetZELT *m_sheet;
  QLabel *m_units;
  QVBoxLayout *m_layout;
  QGridLayout *m_extra;
  int m_layer = 1;
  bool m_viewOnly = false;
};
