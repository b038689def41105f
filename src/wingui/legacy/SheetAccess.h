#pragma once
// The programming interface of the legacy spreadsheet by dialog number and item id. Each returns 1
// when the item is not a spreadsheet, else 0, and redraws the control.
#include <string>
#include <vector>

class LegacySheet;

// Null when the item does not exist or is not a spreadsheet.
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
