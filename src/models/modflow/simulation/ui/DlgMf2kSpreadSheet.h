#pragma once
// The array sheet: one layer of a layered MODFLOW array at a time, with the layer selector, the layer's
// multiplier and the constant fills. Cells whose activity is 0 stay blank and read-only.
#include <string>

#include "models/modflow/simulation/CellArrayEditing.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QGridLayout;
class QLabel;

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
  // The place below the sheet a derived dialog fills (the material legend).
  QGridLayout *extraArea() const { return m_extra; }
  // Every data cell read-only and grey, for arrays that are shown but not changed.
  void setViewOnly();
  void fillLayer();
  ArrayEditRequest &m_request;

 private:
  void OnLayerChanged();
  void fillWithConstant(bool wholeGrid);
  // False for text that is no number of the sheet's kind.
  bool storeCellText(int row, int column, const std::string &text);
  void readBackLayer();
  std::string cellText(int k, int c, int r) const;
  bool active(int k, int c, int r) const;
  double multiplierShown() const;

  CSpreadSheetZELT *m_sheet;
  QLabel *m_units;
  QGridLayout *m_extra;
  int m_layer = 1;
  bool m_viewOnly = false;
};
