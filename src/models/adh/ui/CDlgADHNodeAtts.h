#pragma once
// "Node Properties": the selected 3D mesh nodes in a table, one row each, whose "Ghost" and "Border"
// boxes are the nodes' ADH flags; OK stores them.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

enum { IDD_ADH_NODE_ATTS = 3187, IDC_ADH_NODE_SHEET = 3171 };

class CDlgADHNodeAtts : public CDialogZELT {
 public:
  enum { COL_ROW = 0, COL_ID = 1, COL_GHOST = 2, COL_BORDER = 3 };
  explicit CDlgADHNodeAtts(QWidget* parent = nullptr);
  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  // The box of a row (from 1) and column.
  bool IsChecked(int row, int column) const;
  void SetChecked(int row, int column, bool checked);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CSpreadSheetZELT* m_sheet;
};

// ADH > Node Properties...
void adNodePropertiesCommand();
