#pragma once
// The plain default grid of the legacy spreadsheet: as many columns of ten "X" widths and rows of
// one and a half menu-bar heights as fit the client area less 6 pixels on each side.

struct SheetCellMetrics {
  int columns = 0;
  int columnWidth = 0;
  int rows = 0;
  int rowHeight = 0;
  int tenth = 0;  // a tenth of the column width
};

// xWidth: the width of "X" in the spreadsheet font; menuHeight: the system menu-bar height.
SheetCellMetrics wnSheetCellMetrics(int clientWidth, int clientHeight, int xWidth, int menuHeight);
