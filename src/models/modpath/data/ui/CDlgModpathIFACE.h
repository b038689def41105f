#pragma once
// "MODPATH IFACE": the face option and face of every boundary-condition entry of the selected
// cells, in a spreadsheet of "Cell ID", "Type", "Face Option" and "Face".
#include <vector>

#include "models/modpath/data/IfaceRows.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgModpathIFACE : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgModpathIFACE(std::vector<mpIfaceRow> rows, QWidget* parent = nullptr);

  // After OK every row's IFACE is the value its option stands for.
  std::vector<mpIfaceRow> rows;
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The face is editable, and shows the row's face, only for option "C".
  void refreshFaces();

  CSpreadSheetZELT* m_sheet;
};

// MODFLOW > IFACE...: the rows of the selected cells (a warning without any), written back on OK.
void mpEditIFACE();
// A selected cell holds a well, river, stream, drain or general-head boundary condition: a row to edit.
bool mpIfaceRowSelected();
