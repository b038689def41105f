#pragma once
// The "Color Table" dialog: the entries of one palette of the list as rows of colour and value.
// Typed values are kept within the palette's scale; OK writes the rows that hold a number back into
// the palette, sorted by value. A palette may hold up to 998 entries here.
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
struct paletterec;

class CDlgPaletteTable : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgPaletteTable(int paletteIndex, QWidget* parent = nullptr);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  paletterec* editedPalette() const;

  int m_paletteIndex;
  CSpreadSheetZELT* m_grid;
};
