#pragma once
// The spreadsheet's row height, fitted so that the window holds a whole number of rows.

struct RowHeightFit {
  int height = 0;     // the chosen row height
  int remainder = 0;  // the pixels the window is shortened by
};

// Among h, h-1, h+1, h+2 and h+3 (h the default row height), in that order, the first with the
// smallest remainder of clientHeight divided by it; heights below 1 are not candidates.
RowHeightFit fitRowHeight(int clientHeight, int defaultHeight);
