#pragma once
// The window of an attribute table, modeless, captioned "Attributes": the grid of field names above
// and row numbers beside, a status line for the record count, Help and OK. The grid grows with the
// window, which never shrinks below its first size. A right click sorts by a column or copies cells,
// or, in tables that identify their records, identifies the record of a row number.
// The tables of shapefile layers, of raster layers and of the GIS map's feature layers fill it.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgAttributeGrid : public CDialogZELT {
 public:
  explicit CDlgAttributeGrid(QWidget* parent = nullptr);

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  // The right click at a grid point: on the header row the sort menu, on the header column "&Identify"
  // in a table that identifies records, elsewhere "&Copy" when cells are selected or the click is on
  // the header column; nothing outside the cells.
  void OnGridRightClick(const QPoint& at);

 protected:
  virtual bool IdentifiesRecords() const { return false; }
  // "&Identify" on the row number of the row.
  virtual void OnIdentify(int row) {}
  // Sizes the grid to the fields and records, the field names in the header row and the record
  // numbers from 1 in the header column.
  void LayOutTable(const std::vector<std::string>& fields, int records);
  // "%d records." in the status line; the columns sized to their contents.
  void ShowRecordCount(int records);

 private:
  CSpreadSheetZELT* m_sheet;
};

enum { IDC_ATTRIBUTES_STATUS = 35 };
