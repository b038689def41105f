#pragma once
// "Attributes": the attribute table of one shapefile layer in a modeless window, one row per shape
// with the values of its dBase record and of any joined table, the field names above and the row
// numbers beside. A right click sorts by a column or copies cells. The window reads what it shows
// once, while it initialises, and deletes itself when closed.
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class EGenericDbase;
class EShapefile;

class CDlgGenericAttributeTable : public CDialogZELT {
 public:
  CDlgGenericAttributeTable(EShapefile& shapefile, EGenericDbase& table, QWidget* parent = nullptr);

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  // Rebuilds the grid when refresh is set.
  void Fill(bool refresh);
  // The right click at a grid point: the sort or copy menu, or nothing (see the Part's rules).
  void OnGridRightClick(const QPoint& at);

 protected:
  bool OnInitDialog() override;
  void OnOK() override { close(); }
  void OnCancel() override { close(); }

 private:
  EShapefile* m_shapefile;
  EGenericDbase* m_table;  // only while the window initialises
  CSpreadSheetZELT* m_sheet;
};

// The layer's "Attribute Table...": a table object with the joined data, the window made and shown.
void giShowAttributeTableWindow(EShapefile& shapefile);
