#pragma once
// The two-grid layout of the UTCHEM species lists ("Chemical Species", template 1429): the items in
// the left grid (the current one marked), the entries of the current item in the right grid, and
// "Add" (an entry of a species from the picker) and "Delete" (the selected entry). Rows that grid
// notices name are checked against the lists before they are used.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CSpreadSheetZELT;

class CDlgUtEntryGrids : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDC_RIGHT_GRID = 3021, IDC_LEFT_GRID = 3022, IDC_ADD = 48, IDC_DELETE = 17 };

  // Headers of the left grid after its number column (values from column 2 on are real cells), and
  // the count of real columns after the name in the right grid.
  CDlgUtEntryGrids(const std::string& title, const std::vector<std::string>& leftHeaders, int rightNumbers,
                   QWidget* parent = nullptr);

  CSpreadSheetZELT* Left() const { return m_left; }
  CSpreadSheetZELT* Right() const { return m_right; }
  // 0-based; -1 for none.
  int Current() const { return m_current; }
  int Selected() const { return m_selected; }
  // Makes the item of the 1-based left row current; rows outside the items change nothing.
  void MakeCurrent(int row);
  void OnAdd();
  void OnDelete();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;

  virtual int ItemCount() const = 0;
  // The left grid's cells of an item after its number: the name, then any values.
  virtual std::vector<std::string> ItemCells(int item) = 0;
  // A value typed into the left row of an item; false when the text is refused (the old one returns).
  virtual bool EndItemEdit(int item, int column, const std::string& text) { return true; }
  // The right grid of the current item: the header of the name column, then the entries.
  virtual std::string EntryHeader() = 0;
  virtual int EntryCount() const = 0;
  virtual std::string EntryName(int entry) = 0;
  virtual std::vector<double> EntryNumbers(int entry) = 0;
  virtual void SetEntryNumber(int entry, int n, double value) = 0;
  virtual void InsertEntry(int position, chspeciesref species) = 0;
  virtual void EraseEntry(int entry) = 0;
  // The headers of the right grid's number columns.
  virtual std::vector<std::string> NumberHeaders() = 0;

  void FillLeft();
  void RebuildRight();

 private:
  // False when the text is no number: the cell gets its old text back.
  bool endRightEdit(int row, int column);

  CSpreadSheetZELT* m_left;
  CSpreadSheetZELT* m_right;
  CButtonZELT* m_delete;
  int m_leftColumns;
  int m_rightNumbers;
  int m_current = -1;
  int m_selected = -1;
};
