/*
 * Builds a cell of the requested kind from an existing one, which is only read; the caller owns
 * the result. CopyFrom overwrites the state and passes the text through the new cell's SetText, so
 * the read-only bit goes on after the copy, while a setting that shapes the text, such as the real
 * cell's number format, has to be in place before it.
 */
#include "uikit/sheet/SpreadSheetCellKind.h"

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/TimeCell.h"

namespace {

template <typename Cell>
std::unique_ptr<Cell> copyOf(const CGridCell& base) {
  auto cell = std::make_unique<Cell>();
  cell->CopyFrom(base);
  return cell;
}

// Adds the bit to the copied state, so isEditableCell turns false and Paste and ClearCells pass
// the cell over.
void makeReadOnly(CGridCell& cell) { cell.SetState(cell.GetState() | CELL_READONLY); }

template <typename Cell, typename Record>
GridCellPtr styleCell(const CGridCell& base, const Record& record) {
  auto cell = copyOf<Cell>(base);
  makeReadOnly(*cell);
  cell->SetData(record);
  return cell;
}

}  // namespace

GridCellPtr makeSpreadSheetCell(const SpreadSheetCellKind& kind, const CGridCell& base) {
  switch (kind.kind) {
    case SHEET_BUTTON: {
      auto cell = copyOf<CGridCellButton>(base);
      makeReadOnly(*cell);
      // Set after the copy so that the label, not the base's text, has the last word.
      cell->SetText(kind.label);
      return cell;
    }
    case SHEET_CHECKBOX: {
      auto cell = copyOf<CGridCellCheckbox>(base);
      makeReadOnly(*cell);
      cell->SetText(kind.label);
      cell->SetData(kind.checked ? 1 : 0);
      return cell;
    }
    case SHEET_COMBO: {
      auto cell = copyOf<CGridCellCombo>(base);
      cell->SetOptions(kind.options);
      cell->SetStyle(kind.dropDownList ? COMBO_DROPDOWN_LIST : COMBO_DROPDOWN);
      cell->SetShowButton(kind.showButton);
      return cell;
    }
    case SHEET_TIME: {
      auto cell = std::make_unique<CGridCellTimeCtrl>();
      cell->SetShowButton(kind.showButton);
      cell->SetWithTime(kind.withTime);
      cell->CopyFrom(base);
      // The base's text wins; kind.text is used only when the base is empty.
      cell->SetText(base.GetText().empty() ? kind.text : base.GetText());
      return cell;
    }
    case SHEET_COLOR_PICKER: {
      auto cell = copyOf<CGridCellColorCtrl>(base);
      makeReadOnly(*cell);
      cell->SetData(GridColor(kind.color));
      return cell;
    }
    case SHEET_INT:
      // A base text of 12abc becomes 12; one with no number leaves the new cell empty.
      return copyOf<CGridCellIntCtrl>(base);
    case SHEET_REAL: {
      auto cell = std::make_unique<CGridCellFltCtrl>();
      // The format goes first because CopyFrom already formats the text; set afterwards, it would
      // leave that text with automatic decimals.
      cell->SetNumberFormat(kind.decimals, kind.single, kind.maximumDecimals);
      cell->CopyFrom(base);
      return cell;
    }
    case SHEET_COLOR_CELL: {
      auto cell = copyOf<CGridColorCell>(base);
      makeReadOnly(*cell);
      return cell;
    }
    case SHEET_PATTERN:
      return styleCell<CGridCellPatternCtrl>(base, PatternStyle{kind.color, kind.pattern});
    case SHEET_SYMBOL:
      return styleCell<CGridCellSymbolCtrl>(base, SymbolStyle{kind.color, kind.symbol, kind.size});
    case SHEET_LINE:
      return styleCell<CGridCellLineCtrl>(base, LineStyle{kind.color, kind.lineStyle, kind.width});
    case SHEET_POINT:
      return styleCell<CGridCellPointCtrl>(base, PointStyle{kind.color, kind.radius});
    case SHEET_TEXT_STYLE:
      return styleCell<CGridCellTextCtrl>(base, TextStyle{kind.color, kind.font});
    case SHEET_CURVE: {
      auto cell = copyOf<CGridCellFltXYCrv>(base);
      // An empty list leaves the options the cell was constructed with.
      if (!kind.options.empty()) cell->SetOptions(kind.options);
      cell->SetText(kind.text);
      return cell;
    }
    case SHEET_TEXT_AND_BUTTON: {
      auto cell = copyOf<CGridCellTextAndButton>(base);
      cell->SetText(kind.text);
      return cell;
    }
    default:
      // Null means that the kind has no cell here, so test the result before use.
      return nullptr;
  }
}
