/*
 * Lets the mouse open a style picker once per accepted click: OnClickDown sets m_inClick, Edit
 * clears it.
 */
#include "uikit/sheet/StyleCells.h"

bool GridPickerCell::Edit(int key) {
  if (key == GRID_KEY_MOUSE && !m_inClick) return false;
  m_inClick = false;
  return true;
}

CellClickAction GridPickerCell::OnClickDown(int, int, int, int, const GridButtonMetrics&) {
  if (IsDisabled() || IsFixed() || !HasValue()) return {};
  m_inClick = true;
  return {CellClick::OpenEditor, {}};
}
