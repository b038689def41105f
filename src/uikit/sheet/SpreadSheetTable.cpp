/*
 * Looks up a column's descriptor in m_kinds to decide what cell stands in it. SetColumnKind
 * changes that list first and then remakes the column through CreateCell, while SetCellKind
 * remakes a single cell from its present one and leaves the list alone. Entered text passes
 * through EnteredText before the base grid stores it, and keys on special cells come back as a
 * SheetKeyResult for the caller to act on.
 */
#include "uikit/sheet/SpreadSheetTable.h"

#include <algorithm>

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/CurveCell.h"

void SpreadSheetTable::SetColumnKind(std::unique_ptr<SpreadSheetCellKind> kind) {
  if (!kind) return;
  // Copied out because kind is moved into m_kinds below, while the column is still needed for the
  // rebuild.
  const int column = kind->column;
  const auto held = std::find_if(m_kinds.begin(), m_kinds.end(), [&](const auto& k) { return k->column == column; });
  if (held == m_kinds.end()) {
    if (kind->kind == SHEET_REMOVE_KIND) return;
    m_kinds.push_back(std::move(kind));
  } else if (kind->kind == SHEET_REMOVE_KIND) {
    m_kinds.erase(held);
  } else {
    *held = std::move(kind);
  }
  // A descriptor for a column outside the grid stays in m_kinds, so CreateCell uses it if such a
  // column is asked for later.
  if (column < 0 || column >= GetColumnCount()) return;
  for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) SetCell(row, column, CreateCell(row, column));
}

void SpreadSheetTable::SetCellKind(int row, const SpreadSheetCellKind& kind) {
  const CGridCell* old = GetCell(row, kind.column);
  if (!old) return;
  // A null result, as for SHEET_REMOVE_KIND, leaves the present cell in place.
  if (GridCellPtr cell = makeSpreadSheetCell(kind, *old)) SetCell(row, kind.column, std::move(cell));
}

const SpreadSheetCellKind* SpreadSheetTable::FindColumnKind(int column) const {
  for (const auto& kind : m_kinds)
    if (kind->column == column) return kind.get();
  return nullptr;
}

int SpreadSheetTable::GetColumnKind(int column) const {
  const SpreadSheetCellKind* kind = FindColumnKind(column);
  return kind ? kind->kind : SHEET_REMOVE_KIND;
}

GridCellPtr SpreadSheetTable::CreateCell(int row, int column) {
  GridCellPtr base = GridTable::CreateCell(row, column);
  const SpreadSheetCellKind* kind = FindColumnKind(column);
  if (!kind || row < GetFixedRowCount() || column < GetFixedColumnCount()) return base;
  GridCellPtr cell = makeSpreadSheetCell(*kind, *base);
  return cell ? std::move(cell) : std::move(base);
}

std::string_view SpreadSheetTable::EnteredText(int row, int column, std::string_view text) const {
  const CGridCell* cell = GetCell(row, column);
  if (cell && text.empty() && cell->KeepsValueOnEmptyEntry()) return cell->GetText();
  return text;
}

void SpreadSheetTable::OnEndEditCell(int row, int column, std::string_view text) {
  // Copied into a string first: the view may point at the cell's own text, which the base call may
  // replace.
  const std::string entered(EnteredText(row, column, text));
  GridTable::OnEndEditCell(row, column, entered);
}

bool SpreadSheetTable::SetItemTextAsEdit(int row, int column, std::string_view text) {
  const std::string entered(EnteredText(row, column, text));
  return GridTable::SetItemTextAsEdit(row, column, entered);
}

SheetKeyResult SpreadSheetTable::OnEditCellKey(int row, int column, int key) {
  CGridCell* cell = GetCell(row, column);
  if (!cell || cell->IsDisabled()) return SheetKeyResult::GridDefault;
  if (key == SHEET_KEY_SPACE) {
    if (auto* checkbox = dynamic_cast<CGridCellCheckbox*>(cell)) {
      // The notification follows the toggle, so a listener that reads the cell finds the new
      // state.
      checkbox->Toggle();
      Notify(GRID_CELL_CHANGED, row, column);
      return SheetKeyResult::Handled;
    }
    if (dynamic_cast<CGridCellButton*>(cell)) {
      Notify(GRID_CELL_CHANGED, row, column);
      return SheetKeyResult::Handled;
    }
  }
  if (!dynamic_cast<CGridCellFltXYCrv*>(cell)) return SheetKeyResult::GridDefault;
  if (key == SHEET_KEY_F5) return SheetKeyResult::OpenModeList;
  if (key == SHEET_KEY_F6) {
    Notify(GRID_CELL_CHANGED, row, column);
    return SheetKeyResult::Handled;
  }
  return SheetKeyResult::GridDefault;
}
