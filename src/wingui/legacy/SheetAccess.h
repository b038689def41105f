#pragma once
// The programming interface of the legacy spreadsheet by dialog number and item id. Each returns 1
// when the item is not a spreadsheet, else 0, and redraws the control.
#include <string>
#include <vector>

class LegacyControl;
class LegacySheet;

// The spreadsheet control of the item; null when the item does not exist or is not a spreadsheet.
LegacyControl* wnSheetFindControl(int number, int item);
// Its cells; null likewise.
LegacySheet* wnGetSpreadsheet(int number, int item);
int wnSetSpreadsheetSize(int number, int item, int columns, int rows);
int wnLockSpreadsheetCells(int number, int item, int row, int column, bool lock);
int wnSetSpreadsheetColumnLabel(int number, int item, int column, const std::string& text);
int wnSetSpreadsheetRowLabel(int number, int item, int row, const std::string& text);
int wnSetSpreadsheetColumnWidth(int number, int item, int column, int width);
int wnSetSpreadsheetRowHeight(int number, int item, int row, int height);
// columns[i][j] is bound to cell (firstColumn + i, firstRow + j).
int wnBindSpreadsheetReals(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<double*>& columns, int digits);
int wnBindSpreadsheetInts(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<int*>& columns);
int wnBindSpreadsheetTexts(int number, int item, int rows, int firstRow, int firstColumn,
                           const std::vector<std::string*>& columns);
// columns[i][j] is copied into cell (firstColumn + i, firstRow + j): into a variable of its kind
// bound to the cell, and as the cell's text; the table grows to hold the block.
int wnSetSpreadsheetReals(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<const double*>& columns, int digits);
int wnSetSpreadsheetInts(int number, int item, int rows, int firstRow, int firstColumn,
                         const std::vector<const int*>& columns);
int wnSetSpreadsheetTexts(int number, int item, int rows, int firstRow, int firstColumn,
                          const std::vector<const std::string*>& columns);
// Makes column and row the first shown, as far as the scroll ranges allow.
int wnSetSpreadsheetOrigin(int number, int item, int column, int row);
// Tab or Right past the last column adds a column (option 0x10); Down past the last row adds a
// row (option 0x08).
int wnSetSpreadsheetOption10(int number, int item, bool flag);
int wnSetSpreadsheetOption08(int number, int item, bool flag);

// Reads the block of cells (clipped to the sheet) into columns[i][j], converting each cell's text
// with "%ld" or "%lf", or copying it; returns the column after the last one read (firstColumn for
// a null sheet).
int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<int*>& columns);
int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<double*>& columns);
int wnSheetReadCells(int firstColumn, LegacyControl* sheet, int firstRow, int columnCount, int rowCount,
                     const std::vector<std::string*>& columns);
// wnSheetReadCells on the item's spreadsheet; 1 when it is none, else 0.
int wnGetSpreadsheetDoubles(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                            const std::vector<double*>& columns);
int wnGetSpreadsheetInts(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                         const std::vector<int*>& columns);
int wnGetSpreadsheetStrings(int number, int item, int columnCount, int rowCount, int firstColumn, int firstRow,
                            const std::vector<std::string*>& columns);
// The number of columns and rows (each may be null).
int wnGetSpreadsheetSize(int number, int item, int* columns, int* rows);
// The item id of the dialog's first spreadsheet and its current cell; 1 when the dialog has none.
int wnGetSpreadsheetCell(int number, int* item, int* row, int* column);
