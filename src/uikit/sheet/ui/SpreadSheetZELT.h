#pragma once
// The kit's spreadsheet: a grid whose columns take cell kinds (buttons, check boxes, lists, dates,
// numbers, styles, curves), whose numeric cells keep their value on an empty entry, and which
// drives its special cells from the keyboard (Space, F5, F6) and tells the dialog what the mouse is
// over. Dialogs fill it through the grid's operations and react to its notifications.
#include <memory>

#include "uikit/sheet/SpreadSheetTable.h"
#include "uikit/sheet/ui/GridCtrl.h"

class CSpreadSheetZELT : public CGridCtrl {
 public:
  explicit CSpreadSheetZELT(QWidget* parent = nullptr);

  // The spreadsheet owns the descriptor from here on; the column's cells are rebuilt empty.
  void SetColumnKind(std::unique_ptr<SpreadSheetCellKind> kind);
  // The descriptor stays the caller's.
  void SetCellKind(int row, int column, const SpreadSheetCellKind& kind);
  int GetColumnKind(int column) const { return sheet().GetColumnKind(column); }
  const SpreadSheetCellKind* FindColumnKind(int column) const { return sheet().FindColumnKind(column); }

  // Fits the row height so that the window holds whole rows and shortens the rows' area by what is
  // left over. Runs by itself when the spreadsheet is first shown in its place.
  void PreSubclassWindow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;

 private:
  SpreadSheetTable& sheet() const { return static_cast<SpreadSheetTable&>(table()); }

  bool m_bRowHeightFitted = false;
  int m_nRowRemainder = 0;  // the pixels below the last whole row, kept out of the rows' area
  bool m_bKeepingRemainder = false;
};
