/*
 * Gives the program access to the spreadsheet controls of its dialogs by window number and item.
 * Changes to the cells go through onSheet, which finds the control, runs the change on the UI
 * thread and redraws; block reads by number go through readBlock, which makes the same switch of
 * thread. The wnSheetReadCells functions take a control directly and read on the calling thread.
 * Results are 0 for done and 1 for no such sheet, except where a control, a sheet or a column is
 * returned.
 */
#include "wingui/legacy/SheetAccess.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Runs the change on the item's cells and redraws; marks the binding as a spreadsheet's when asked.
// The cells are the window's, which the UI thread paints and edits, so the change is made there.
template <typename Change>
int onSheet(int number, int item, bool binds, Change change) {
  // Without a sheet the change is not run and the binding is not touched.
  LegacyControl* control = wnSheetFindControl(number, item);
  if (!control) return 1;
  // The lambda refers to this call's locals and, through the change, to the caller's arguments, so
  // it must have finished before ouRunInGuiThread returns.
  ouRunInGuiThread([&] {
    change(*control->sheet());
    control->redraw();
  });
  if (binds)
    if (ControlBinding* b = wnFindDialogBinding(number, item))
      b->binding = (b->binding & ~BIND_KIND_MASK) | BIND_SHEET;
  return 0;
}

// Fills the caller's arrays on the UI thread, so that the cells are not edited during the read.
// The column returned by wnSheetReadCells is dropped: a block that was clipped, or read nothing,
// still gives 0.
template <typename T>
int readBlock(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
              const std::vector<T*>& columns) {
  LegacyControl* control = wnSheetFindControl(number, item);
  if (!control) return 1;
  ouRunInGuiThread([&] { wnSheetReadCells(firstColumn, control, firstRow, columnCount, rowCount, columns); });
  return 0;
}

// Without a sheet it returns firstColumn, the same answer as for no column read, so a caller that
// continues from the result stays where it was.
template <typename T>
int readCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
              const std::vector<T*>& columns) {
  const LegacySheet* cells = sheet ? sheet->sheet() : nullptr;
  return cells ? cells->ReadCells(firstColumn, firstRow, columnCount, rowCount, columns) : firstColumn;
}

}  // namespace

// A control of another kind has no sheet and counts as not found, so callers may use sheet() on
// the result without testing it.
LegacyControl* wnSheetFindControl(int number, int item) {
  LegacyControl* control = wnFindControl(number, item);
  return control && control->sheet() ? control : nullptr;
}

// Hands out the window's own sheet, not a copy; work on it directly gets neither the thread switch
// nor the redraw of onSheet.
LegacySheet* wnGetSpreadsheet(int number, int item) {
  LegacyControl* control = wnSheetFindControl(number, item);
  return control ? control->sheet() : nullptr;
}

int wnSetSpreadsheetSize(int number, int item, int columns, int rows) {
  // The 20 is the longest text allowed in a cell, in place of the 50 a new sheet starts with.
  return onSheet(number, item, true, [&](LegacySheet& s) { s.Resize(columns, rows, 20); });
}

int wnLockSpreadsheetCells(int number, int item, int row, int column, bool lock) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.LockCells(row, column, lock); });
}

int wnSetSpreadsheetColumnLabel(int number, int item, int column, const std::string& text) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetColumnLabel(column, text); });
}

int wnSetSpreadsheetRowLabel(int number, int item, int row, const std::string& text) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetRowLabel(row, text); });
}

int wnSetSpreadsheetColumnWidth(int number, int item, int column, int width) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetColumnWidth(column, width); });
}

int wnSetSpreadsheetRowHeight(int number, int item, int row, int height) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetRowHeight(row, height); });
}

// The cells keep the addresses of the array elements, so each array needs at least rows elements
// and must stay in place while bound; the vector of pointers is needed for this call only. With
// firstRow 2 and firstColumn 1, columns[1][2] belongs to the cell in row 4, column 2.
int wnBindSpreadsheetReals(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<double*>& columns, int digits) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, digits); });
}

int wnBindSpreadsheetInts(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<int*>& columns) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, 0); });
}

// What is bound are the string objects, so their contents may change but the objects must not
// move.
int wnBindSpreadsheetTexts(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<std::string*>& columns) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, 0); });
}

// Puts values into the cells without binding the arrays, which may go away after the call; the
// binding kind is left alone. A cell already bound to a real also passes the value on to its
// variable.
int wnSetSpreadsheetReals(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<const double*>& columns, int digits) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetBlock(rows, firstRow, firstColumn, columns, digits); });
}

int wnSetSpreadsheetInts(int number, int item, int rows, int firstRow, int firstColumn,
                         const std::vector<const int*>& columns) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetBlock(rows, firstRow, firstColumn, columns, 0); });
}

int wnSetSpreadsheetTexts(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<const std::string*>& columns) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetBlock(rows, firstRow, firstColumn, columns, 0); });
}

// The origin belongs to the control and not to its cells, so this does not use onSheet and asks
// for no redraw itself.
int wnSetSpreadsheetOrigin(int number, int item, int column, int row) {
  LegacyControl* control = wnSheetFindControl(number, item);
  if (!control) return 1;
  ouRunInGuiThread([=] { control->setSheetOrigin(column, row); });
  return 0;
}

// Switches SHEET_ADD_COLUMNS, which lets Tab or Right past the last column add one.
int wnSetSpreadsheetOption10(int number, int item, bool flag) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetFlag(SHEET_ADD_COLUMNS, flag); });
}

// Switches SHEET_ADD_ROWS, the counterpart for Down past the last row.
int wnSetSpreadsheetOption08(int number, int item, bool flag) {
  return onSheet(number, item, false, [&](LegacySheet& s) { s.SetFlag(SHEET_ADD_ROWS, flag); });
}

int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<int*>& columns) {
  return readCells(firstColumn, sheet, firstRow, columnCount, rowCount, columns);
}

int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<double*>& columns) {
  return readCells(firstColumn, sheet, firstRow, columnCount, rowCount, columns);
}

int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<std::string*>& columns) {
  return readCells(firstColumn, sheet, firstRow, columnCount, rowCount, columns);
}

// The counts come before the corner here, the reverse of ReadCells: 2, 3, 1, 4 reads columns 1 and
// 2 in rows 4 to 6.
int wnGetSpreadsheetDoubles(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                            const std::vector<double*>& columns) {
  return readBlock(number, item, columnCount, rowCount, firstColumn, firstRow, columns);
}

int wnGetSpreadsheetInts(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                         const std::vector<int*>& columns) {
  return readBlock(number, item, columnCount, rowCount, firstColumn, firstRow, columns);
}

int wnGetSpreadsheetStrings(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                            const std::vector<std::string*>& columns) {
  return readBlock(number, item, columnCount, rowCount, firstColumn, firstRow, columns);
}

int wnGetSpreadsheetSize(int number, int item, int* columns, int* rows) {
  const LegacySheet* sheet = wnGetSpreadsheet(number, item);
  if (!sheet) return 1;
  // Either output may be null when the caller wants just the other.
  if (columns) *columns = sheet->Columns();
  if (rows) *rows = sheet->Rows();
  return 0;
}

// Reports the current cell of the first sheet in the window's control list; further sheets in the
// same window are not looked at. Each output may be null, and when no sheet is found all of them
// keep their old values.
int wnGetSpreadsheetCell(int number, int* item, int* row, int* column) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  for (controlrec* c = window ? window->firstControl : nullptr; c; c = c->next) {
    const ControlBinding* b = wnControlBinding(c);
    const LegacySheet* sheet = b->control ? b->control->sheet() : nullptr;
    if (!sheet) continue;
    if (item) *item = c->key;
    if (row) *row = sheet->CurrentRow();
    if (column) *column = sheet->CurrentColumn();
    return 0;
  }
  return 1;
}
