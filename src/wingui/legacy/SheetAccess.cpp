#include "wingui/legacy/SheetAccess.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacySheet.h"

namespace {

LegacyControl* sheetControl(int number, int item) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  const ControlBinding* b = wnControlBinding(wnGetSubWindowRecord(window, item, false));
  return b && b->control && b->control->sheet() ? b->control : nullptr;
}

// Runs the change on the item's cells and redraws; marks the binding as a spreadsheet's when asked.
template <typename Change>
int onSheet(int number, int item, bool binds, Change change) {
  LegacyControl* control = sheetControl(number, item);
  if (!control) return 1;
  change(*control->sheet());
  if (binds)
    if (ControlBinding* b = wnControlBinding(wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item, false)))
      b->binding = (b->binding & ~BIND_KIND_MASK) | BIND_SHEET;
  control->redraw();
  return 0;
}

}  // namespace

LegacySheet* wnGetSpreadsheet(int number, int item) {
  LegacyControl* control = sheetControl(number, item);
  return control ? control->sheet() : nullptr;
}

int wnSetSpreadsheetSize(int number, int item, int columns, int rows) {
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

int wnBindSpreadsheetReals(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<double*>& columns, int digits) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, digits); });
}

int wnBindSpreadsheetInts(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<int*>& columns) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, 0); });
}

int wnBindSpreadsheetTexts(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<std::string*>& columns) {
  return onSheet(number, item, true, [&](LegacySheet& s) { s.BindBlock(rows, firstRow, firstColumn, columns, 0); });
}
