#pragma once
// The description of a spreadsheet column's cell kind that a dialog hands to the spreadsheet, and
// the building of a cell of that kind from the grid's ordinary cell.
#include <string>
#include <vector>

#include "uikit/sheet/GridCell.h"

enum SpreadSheetKindCode {
  SHEET_REMOVE_KIND = -1,  // a request to remove the column's descriptor
  SHEET_BUTTON = 0,
  SHEET_CHECKBOX = 1,
  SHEET_COMBO = 2,
  SHEET_TIME = 3,
  SHEET_COLOR_PICKER = 4,
  SHEET_INT = 5,
  SHEET_REAL = 6,
  SHEET_COLOR_CELL = 7,
  SHEET_PATTERN = 8,
  SHEET_SYMBOL = 9,
  SHEET_LINE = 10,
  SHEET_POINT = 11,
  SHEET_TEXT_STYLE = 12,
  SHEET_CURVE = 13,
  SHEET_TEXT_AND_BUTTON = 14,
};

// Fields a kind does not name are ignored.
struct SpreadSheetCellKind {
  int column = 0;
  int kind = SHEET_REMOVE_KIND;
  std::string label;                 // button, check box
  bool checked = false;              // check box
  std::vector<std::string> options;  // combo choices, curve mode labels
  bool dropDownList = true;          // combo: choices only (else free text too)
  bool showButton = true;            // combo, date
  std::string text;                  // date default text ("^" now), curve and text-and-button text
  bool withTime = false;             // date
  int color = 0;                     // colour picker and style cells
  int decimals = -1;                 // real: -1 automatic
  int maximumDecimals = -1;          // real: -1 off
  bool single = false;               // real: single precision
  int pattern = 0;
  int symbol = 0;
  int size = 0;       // symbol
  int lineStyle = 0;  // 1 dotted
  int width = 1;      // line
  int radius = 1;     // point
  int font = 0;       // text style: the owner's font reference, 0 to 2 default
};

// A cell of the descriptor's kind carrying the base cell's text, state, format and colours, with
// the kind's parameters applied; null for a kind outside 0 to 14 (the base cell stays).
GridCellPtr makeSpreadSheetCell(const SpreadSheetCellKind& kind, const CGridCell& base);
